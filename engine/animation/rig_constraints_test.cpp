/*
 * Checks that the five weights of the two rig constraints start at 1, then runs one table of
 * inputs through all their setters and compares what the getters return.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/multi_parent_constraint.h"
#include "engine/animation/two_bone_ik_constraint.h"
#include "engine/core/game_object.h"

namespace Engine {
namespace {

TEST(RigConstraints, StartFullyWeightedAndKeepEveryWeightWithinZeroToOne) {
    auto object = GameObject::Create("foot");
    auto ik = object->AddComponent<TwoBoneIKConstraint>();
    auto follow = object->AddComponent<MultiParentConstraint>();
    EXPECT_EQ(ik->weight(), 1.0f);
    EXPECT_EQ(follow->weight(), 1.0f);
    EXPECT_EQ(ik->data().targetPositionWeight(), 1.0f);
    EXPECT_EQ(ik->data().targetRotationWeight(), 1.0f);
    EXPECT_EQ(ik->data().hintWeight(), 1.0f);

    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Pairs an input with the value that must be kept: one inside the range, both bounds, one
    // beyond each bound, then the non-finite ones. Positive infinity must give 0, not the upper
    // bound.
    const struct {
        float in;
        float kept;
    } cases[] = {
        {0.25f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f},  {-0.5f, 0.0f},
        {3.0f, 1.0f},   {kInf, 0.0f}, {-kInf, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        // Puts the input into a failure message, since all cases share the same expectations.
        SCOPED_TRACE(c.in);
        ik->set_weight(c.in);
        follow->set_weight(c.in);
        ik->data().set_targetPositionWeight(c.in);
        ik->data().set_targetRotationWeight(c.in);
        ik->data().set_hintWeight(c.in);
        EXPECT_EQ(ik->weight(), c.kept);
        EXPECT_EQ(follow->weight(), c.kept);
        EXPECT_EQ(ik->data().targetPositionWeight(), c.kept);
        EXPECT_EQ(ik->data().targetRotationWeight(), c.kept);
        EXPECT_EQ(ik->data().hintWeight(), c.kept);
    }
}

}  // namespace
}  // namespace Engine
