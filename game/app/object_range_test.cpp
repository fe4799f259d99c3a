// Level objects in a scene from content, run through the engine's frames and physics.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/asset_database.h"
#include "engine/assets/scene_file.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scenes/scene_manager.h"
#include "game/app/game_libraries.h"
#include "game/level/box.h"
#include "game/level/hazards.h"
#include "game/level/lever.h"
#include "game/rope/connection_point.h"
#include "game/rope/rope_test_util.h"
#include "studio/tweening/tween_engines.h"

namespace Game::Scripts::Runtime {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;

// At this step StepFrames(100) covers 2 seconds of play and StepFrames(30) covers 0.6.
constexpr double kDt = 0.02;

class ObjectRangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Engine::Statics::ResetAll();
        // The libraries are registered before the scene is instantiated, since its objects carry
        // game components such as Box and ActivateLever.
        RegisterGameLibraries();
        ::Tarnwick::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        const char* dir = std::getenv("TW_SOURCE_DIR");
        ::Engine::AssetDatabase::SetContentRoot(std::string(dir ? dir : ".") + "/content");
        ::Engine::SceneFile::Instantiate("scenes/ObjectRange", ::Engine::SceneManager::GetActiveScene());
        ::Engine::Step(kDt);
    }
    void TearDown() override {
        // Anything captured above plain Log level, warnings included, fails the test. The entries
        // are read before the statics are reset.
        for (const auto& entry : ::Engine::Debug::Captured())
            if (entry.type != ::Engine::LogType::Log) ADD_FAILURE() << entry.message;
        ::Engine::Statics::ResetAll();
    }
    // Searches root objects only, so a nested object is reached through its parent, as the gate's
    // moving part is. The first match wins, and no match gives an empty Ref.
    static Ref<GameObject> Find(const std::string& name) {
        for (const auto& root : ::Engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->name() == name) return root;
        return {};
    }
};

TEST_F(ObjectRangeTest, TheCrateLosesAFragmentWhenItLandsAndTheFanSpins) {
    auto box = Find("Crate")->GetComponent<Level::Box>();
    // The frame stepped in SetUp must leave both fragments on; the counts below are measured from
    // here.
    ASSERT_EQ(box->AttachedFragments().size(), 2u);
    ::Engine::StepFrames(100, kDt);
    EXPECT_EQ(box->AttachedFragments().size(), 1u);
    EXPECT_EQ(box->DetachedFragments().size(), 1u);
    auto rotor = Find("Fan")->GetComponent<::Engine::Rigidbody>();
    // The magnitude ignores the axis and direction of the spin.
    EXPECT_GT(rotor->angularVelocity().magnitude(), 1.0f);
}

TEST_F(ObjectRangeTest, ARopeJoiningTheLeverToThePostOpensTheGate) {
    auto lever = Find("Lever")->GetComponent<Level::ActivateLever>();
    auto part = Find("Gate")->transform()->GetChild(0);
    Ropes::Testing::RopeRig ropes(3);
    auto rope = ropes.pool->Get();
    ::Engine::RaycastHit leverHit, postHit;
    // Both rays leave from z = -3 in opposite directions, forward to the lever and back to the
    // post. They are asserted because the hits become the two ends of the rope.
    ASSERT_TRUE(::Engine::Physics::Raycast(Vector3(0, 1, -3), Vector3::forward(), leverHit, 10.0f));
    ASSERT_TRUE(::Engine::Physics::Raycast(Vector3(0, 1.2f, -3), Vector3::back(), postHit, 10.0f));
    rope->MakeConnection(Ropes::ConnectionPoint::FromHit(postHit, 0.0f),
                         Ropes::ConnectionPoint::FromHit(leverHit, 0.0f), true);
    EXPECT_TRUE(lever->Activated());
    ::Engine::StepFrames(30, kDt);
    // After 0.6 seconds the part must be between 0.5 and 3 up, which rules out a gate that jumps
    // straight open; after 1.2 seconds it must rest at 3.
    EXPECT_GT(part->localPosition().y, 0.5f);
    EXPECT_LT(part->localPosition().y, 3.0f);  // still moving
    ::Engine::StepFrames(30, kDt);
    EXPECT_NEAR(part->localPosition().y, 3.0f, 1e-3f);
    EXPECT_FALSE(lever->Activated());  // sprung back once the gate arrived
}

}  // namespace
}  // namespace Game::Scripts::Runtime
