/*
 * Applies position, rotation and scale modules to test transforms through pushed tweens and
 * compares the results with values worked out by hand. The tweens last 1 second with a linear
 * ease, so within one loop the ticked time equals the progress. Relative targets, locked axes,
 * local space and pooled copies are covered.
 */
#include <gtest/gtest.h>

#include "studio/tweening/easing.h"
#include "studio/tweening/module_test_support.h"
#include "studio/tweening/position_module.h"
#include "studio/tweening/rotation_module.h"
#include "studio/tweening/scale_module.h"
#include "studio/tweening/tween_handle.h"

namespace Tarnwick::Tweening::Runtime {
namespace {

using ::Engine::Quaternion;
using ::Engine::Space;
using ::Engine::Vector3;
using Testing::ExpectVec;
using TransformModules = Testing::ModulesTest;

TEST_F(TransformModules, RelativeOffsetAccumulatesOverRepeatLoops) {
    auto t = MakeTransform("t", {1, 0, 0});
    TweenHandle h = Tween::Create(1.0f);
    h.SetLoopType(LoopType::Repeat)
        .SetMaxLoopCount(3)
        .AddModule(PositionModule::Get(t, Vector3(0, 1, 0), Space::World, false, true));
    h.Push();
    // Between loops EndLoop activates a relative module again, so each offset starts from the
    // value reached: y goes 1, 2, 3 while x stays 1. The third end is the last loop, which
    // finishes the tween.
    for (int i = 0; i < 3; ++i) Tick(1.0f);
    ExpectVec(t->position(), {1, 3, 0});
    EXPECT_FALSE(h.IsAlive());
}

TEST_F(TransformModules, FollowsAMovingDestinationAndKeepsLockedAxes) {
    auto mover = MakeTransform("mover");
    auto goal = MakeTransform("goal", {10, 10, 10});
    TweenHandle h = Tween::Create(1.0f);
    h.AddModule(PositionModule::Get(mover, PositionAggregator::FromTransform(goal), Space::World, false,
                                    false, Axis::Y));
    h.Push();
    Tick(0.5f);
    // Halfway from 0 to 10 gives 5 on x and z, while the locked y keeps its 0.
    ExpectVec(mover->position(), {5, 0, 5});
    goal->set_position({20, 10, -20});
    mover->set_position({5, 7, 5});  // someone else moves the locked axis
    Tick(0.5f);
    // At progress 1 the result is the goal's current x and z, not those it had at the push, and y
    // keeps the 7 written from outside.
    ExpectVec(mover->position(), {20, 7, -20});
}

TEST_F(TransformModules, LocalSpaceWritesLocalPosition) {
    auto parent = MakeTransform("parent", {100, 0, 0});
    auto child = ::Engine::GameObject::Create("child", parent.Get())->transform();
    TweenHandle h = Tween::Create(1.0f);
    h.AddModule(PositionModule::Get(child, Vector3(0, 0, 4), Space::Self));
    h.Push();
    Tick(0.25f);
    // A quarter of the way to 4 is 1 in the parent's space; the world position adds the parent's
    // 100 on x.
    ExpectVec(child->localPosition(), {0, 0, 1});
    ExpectVec(child->position(), {100, 0, 1});
}

TEST_F(TransformModules, RotationAbsoluteAndRelative) {
    // Absolute cases run from 10 to 90 degrees, so halfway is 50. Relative cases add the scaled
    // offset: 10 + 135 = 145 halfway and 10 + 270 = 280 at the end. An offset above 180 shows that
    // the turn does not take the shorter way round, which would pass through -35 instead.
    struct Case {
        bool relative;
        bool slerp;
        Vector3 target;  // destination, or offset when relative
        float progress;
        Vector3 expected;
    };
    // The target starts at 10 degrees about y.
    for (Case c :
         {Case{false, true, {0, 90, 0}, 0.5f, {0, 50, 0}}, Case{false, false, {0, 90, 0}, 1.0f, {0, 90, 0}},
          Case{true, false, {0, 270, 0}, 0.5f, {0, 145, 0}},
          Case{true, false, {0, 270, 0}, 1.0f, {0, 280, 0}}}) {
        auto t = MakeTransform();
        t->set_eulerAngles({0, 10, 0});
        TweenHandle h = Tween::Create(1.0f);
        h.AddModule(RotationModule::Get(t, c.target, Space::World, c.slerp, c.relative));
        h.Push();
        Tick(c.progress);
        // A quaternion and its negation describe the same rotation, so the absolute value of the
        // dot product is compared with 1.
        EXPECT_NEAR(std::abs(Quaternion::Dot(t->rotation(), Quaternion::Euler(c.expected))), 1.0f, 1e-4f)
            << c.relative << c.slerp << c.progress;
    }
}

TEST_F(TransformModules, ScaleRelativeAndLockedAxis) {
    auto t = MakeTransform();
    t->set_localScale({1, 2, 3});
    TweenHandle h = Tween::Create(1.0f);
    h.AddModule(ScaleModule::Get(t->gameObject(), ScaleAggregator(1.0f), true, Axis::Z));
    h.Push();
    Tick(1.0f);
    // The offset of 1 turns x from 1 to 2 and y from 2 to 3; the locked z stays 3.
    ExpectVec(t->localScale(), {2, 3, 3});
}

TEST_F(TransformModules, PooledCopyDropsAGetterAggregator) {
    auto mover = MakeTransform("mover");
    auto goal = MakeTransform("goal", {10, 0, 0});
    auto original = PositionModule::Get(mover, PositionAggregator::FromTransform(goal));
    auto copy = original->CopyPooled();
    TweenHandle h = Tween::Create(1.0f);
    h.AddModule(copy);  // rebuilt from its fixed vector (zero) at activation
    h.Push();
    mover->set_position({4, 0, 0});
    Tick(1.0f);
    // A copy that still followed the goal would end at x = 10. At progress 1 the destination alone
    // counts, so the move to 4 does not show.
    ExpectVec(mover->position(), {0, 0, 0});
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
