/*
 * Checks the drag factors and the throw solver against hand-picked numbers and a separate flight
 * formula. Reachable targets are flown with the returned velocity and time and must land on the
 * target, while unresolvable ones must clear both outputs and log one error. Gravity and the
 * captured log are shared state, so the throw tests set gravity before solving, and the failure
 * test also clears the log before each throw.
 */
#include "studio/extensions/rigidbody_ext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/debug.h"
#include "engine/physics/physics.h"
#include "studio/core/extension_messages.h"

namespace Tarnwick::Core::Runtime {
namespace {

using Engine::Debug;
using Engine::LogType;
using Engine::Vector3;
using ::testing::ElementsAre;
using ::testing::StartsWith;

TEST(RigidbodyExtTest, CompensateDragDividesByTheStepFactor) {
    struct Case {
        float drag, deltaTime;
        Vector3 expected;
    };
    // Mixed signs and sizes show that the scaling keeps the direction and acts on each component.
    const Vector3 desired(2, -4, 8);
    const Case cases[] = {
        {0.0f, 0.02f, desired},
        {5.0f, 0.1f, Vector3(4, -8, 16)},  // k = 0.5
        {10.0f, 0.1f, desired},            // k = 0: unchanged
        {20.0f, 0.1f, desired},            // k < 0: unchanged
    };
    for (const Case& c : cases)
        EXPECT_TRUE(RigidbodyExt::CompensateDrag(desired, c.drag, c.deltaTime).Equals(c.expected)) << c.drag;
    EXPECT_EQ(RigidbodyExt::CompensateDragByTime(desired, 0.0f, 3.0f), desired);
    // 0.5 * 2 is exactly 1, so both sides scale by the same exp(1).
    EXPECT_EQ(RigidbodyExt::CompensateDragByTime(desired, 0.5f, 2.0f), desired * std::exp(1.0f));
}

// The ballistic point after time t under gravity g.
Vector3 Flight(Vector3 from, Vector3 velocity, Vector3 g, float t) {
    // Adds the whole gravity vector instead of assuming a vertical pull. With gravity -9.81 on y
    // and t = 2, the body falls 19.62 below its straight-line path.
    return from + velocity * t + g * (0.5f * t * t);
}

TEST(RigidbodyExtTest, ThrowVelocityReachesTheTarget) {
    struct Case {
        Vector3 from, to, gravity;
    };
    // The targets lie above and below the start, and one has no horizontal distance, which leaves
    // the launch purely vertical. The last case changes gravity to show that the solver reads it
    // at each call.
    const Case cases[] = {
        {Vector3(0, 0, 0), Vector3(10, 2, 0), Vector3(0, -9.81f, 0)},
        {Vector3(1, 1, 1), Vector3(-3, 6, 8), Vector3(0, -9.81f, 0)},
        {Vector3(0, 5, 0), Vector3(4, 0, 3), Vector3(0, -9.81f, 0)},
        {Vector3(0, 0, 0), Vector3(10, -100, 0), Vector3(0, -9.81f, 0)},  // drop below half the distance
        {Vector3(0, 0, 0), Vector3(0, 10, 0), Vector3(0, -9.81f, 0)},     // straight up
        {Vector3(2, 0, -2), Vector3(7, 3, -9), Vector3(0, -20.0f, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to.ToString());
        Engine::Physics::set_gravity(c.gravity);
        float previous = 0.0f;
        // The outer values -0.5 and 2 must still hit the target: they alter the launch speed,
        // while the blend between the two flight times is clamped.
        for (float arc : {-0.5f, 0.0f, 0.5f, 1.0f, 2.0f}) {
            Vector3 v;
            float t = -1.0f;
            ASSERT_TRUE(RigidbodyExt::TryGetThrowVelocity(c.from, c.to, arc, v, t)) << arc;
            // The tolerance grows with distance because float error does: about 0.001 for a very
            // near target, and about 0.1 for the 100-unit drop.
            EXPECT_LT(Vector3::Distance(Flight(c.from, v, c.gravity, t), c.to),
                      1e-3f * (1 + (c.to - c.from).magnitude()))
                << arc;
            if (arc >= 0.0f && arc <= 1.0f) {
                // previous starts at 0, so the first comparison also proves that the flat arc has
                // a positive flight time.
                EXPECT_GT(t, previous) << arc;  // higher arcs fly longer
                previous = t;
            }
        }
    }
    EXPECT_TRUE(Debug::CapturedMessages(LogType::Error).empty());
}

TEST(RigidbodyExtTest, UnresolvableThrowsFailWithZeroVelocity) {
    struct Case {
        const char* what;
        Vector3 from, to, gravity;
    };
    // Each case breaks a different step: equal heights or points make t0 zero, a height of 1e20
    // overflows b * b, and zero gravity makes t0 infinite, so that 0 * infinity gives NaN.
    const Case cases[] = {
        {"same height", Vector3(0, 1, 0), Vector3(5, 1, 0), Vector3(0, -9.81f, 0)},
        {"same point", Vector3(3, 3, 3), Vector3(3, 3, 3), Vector3(0, -9.81f, 0)},
        {"far above reach", Vector3(0, 0, 0), Vector3(1, 1e20f, 0), Vector3(0, -9.81f, 0)},
        {"no gravity", Vector3(0, 0, 0), Vector3(5, 2, 0), Vector3(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Debug::ClearCaptured();
        Engine::Physics::set_gravity(c.gravity);
        // Non-zero starting values prove that a failure overwrites both outputs instead of leaving
        // them as they were.
        Vector3 v(1, 2, 3);
        float t = 7.0f;
        EXPECT_FALSE(RigidbodyExt::TryGetThrowVelocity(c.from, c.to, 0.5f, v, t));
        EXPECT_TRUE(v.Equals(Vector3::zero()));
        EXPECT_EQ(t, 0.0f);
        // ElementsAre with one matcher also requires exactly one error per failed throw, so the
        // log has to be cleared in each round.
        EXPECT_THAT(Debug::CapturedMessages(LogType::Error),
                    ElementsAre(StartsWith("Unable to reach the target. b = ")));
    }
    // The same-height throw: t0 is 0, so every value is NaN.
    Debug::ClearCaptured();
    Engine::Physics::set_gravity(Vector3(0, -9.81f, 0));
    Vector3 v;
    float t = 0;
    // horizontal is 5 / 0, which is infinity, but vy is 0 / 0; that NaN spreads through minSpeed
    // and speed into b and the discriminant.
    RigidbodyExt::TryGetThrowVelocity(Vector3(0, 0, 0), Vector3(5, 0, 0), 0.0f, v, t);
    EXPECT_THAT(Debug::CapturedMessages(LogType::Error),
                ElementsAre(Engine::Format(ExtensionText::UnableToReachTarget, "NaN", "NaN", "NaN", "NaN")));
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
