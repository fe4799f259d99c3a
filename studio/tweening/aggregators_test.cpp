/*
 * Checks that rotations are kept as angles from 0 up to but not including 360, that values taken
 * from transforms stay live, and that empty getters are refused. It also covers the uniform scale
 * and the two forms of a colour.
 */
#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"
#include "studio/tweening/color_aggregator.h"
#include "studio/tweening/module_test_support.h"
#include "studio/tweening/position_aggregator.h"
#include "studio/tweening/rotation_aggregator.h"
#include "studio/tweening/scale_aggregator.h"
#include "studio/tweening/tweening_messages.h"

namespace Tarnwick::Tweening::Runtime {
namespace {

using ::Engine::Quaternion;
using ::Engine::Vector3;
using Testing::ExpectVec;
using Aggregators = Testing::ModulesTest;

TEST_F(Aggregators, RotationFromQuaternionStoresAnglesInRangeAndRoundTrips) {
    // Includes angles below 0 and above 360, which have to be brought into range: -30, for
    // example, is the same turn as 330.
    for (Vector3 euler :
         {Vector3(-30, 0, 0), Vector3(10, -90, 370), Vector3(0, 0, 0), Vector3(45, 200, -10)}) {
        const Quaternion q = Quaternion::Euler(euler);
        RotationAggregator a(q);
        const Vector3 v = a.VectorValue();
        for (float c : {v.x, v.y, v.z}) {
            EXPECT_GE(c, 0.0f);
            EXPECT_LT(c, 360.0f);
        }
        // A quaternion and its negative are the same rotation, so a dot product of -1 is as good
        // as 1.
        EXPECT_NEAR(std::abs(Quaternion::Dot(a.QuaternionValue(), q)), 1.0f, 1e-5f);
    }
}

TEST_F(Aggregators, GettersAreReadAtEveryUseAndMayNotBeEmpty) {
    auto t = MakeTransform("t", {1, 2, 3});
    PositionAggregator p = t;  // world position, read anew
    // Moved after the aggregator was made; a value copied at creation would still read 1, 2, 3.
    t->set_position({4, 5, 6});
    ExpectVec(p.Value(), {4, 5, 6});
    RotationAggregator r = RotationAggregator::FromTransformLocal(t);
    t->set_localEulerAngles({0, 90, 0});
    ExpectVec(r.VectorValue(), {0, 90, 0}, 1e-3f);

    try {
        PositionAggregator bad{PositionGetter()};
        // Reached only when the constructor did not throw.
        FAIL();
    } catch (const ::Engine::NullReferenceException& e) {
        EXPECT_STREQ(e.what(), Messages::DynamicGetterNull);
    }
    EXPECT_THROW(RotationAggregator{RotationGetter()}, ::Engine::NullReferenceException);
}

TEST_F(Aggregators, ScaleAndColourForms) {
    ExpectVec(ScaleAggregator(2.0f).Value(), {2, 2, 2});
    ColorAggregator plain(::Engine::Color::red());
    EXPECT_EQ(plain.GetGradientIfPossible(), nullptr);
    ColorAggregator ramp{::Engine::Gradient()};
    ASSERT_NE(ramp.GetGradientIfPossible(), nullptr);
    // The gradient form leaves the plain colour at zero in its four channels.
    EXPECT_TRUE(ramp.color().Equals(::Engine::Color(0, 0, 0, 0)));
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
