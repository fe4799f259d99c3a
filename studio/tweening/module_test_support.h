#pragma once
// Test support for modules and runners: the engines plus the blackboard's slot list, and helpers
// to make scene objects and compare vectors.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "studio/tweening/blackboard.h"
#include "studio/tweening/tweening_test_support.h"

namespace Tarnwick::Tweening::Runtime::Testing {

class ModulesTest : public EnginesTest {
protected:
    void SetUp() override {
        EnginesTest::SetUp();
        Blackboard::CacheFields();
    }
    static ::Engine::Ref<::Engine::Transform> MakeTransform(
        const char* name = "target", ::Engine::Vector3 position = ::Engine::Vector3::zero()) {
        auto t = ::Engine::GameObject::Create(name)->transform();
        t->set_position(position);
        return t;
    }
};

inline void ExpectVec(::Engine::Vector3 actual, ::Engine::Vector3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace Tarnwick::Tweening::Runtime::Testing
