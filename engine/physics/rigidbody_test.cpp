/*
 * Checks simulated bodies against results worked out by hand: boxes are created, pushed or moved,
 * advanced by a number of steps and compared with a formula. Gravity is switched off where it
 * would blur the quantity under test. Several tests also look at the state between a call and the
 * following step, since pushes and moves must not show before it. Loops over cases destroy their
 * box each time, because the next one is made in the same world.
 */
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/debug.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_test_util.h"

namespace Engine {
namespace {

using Testing::MakeBox;
using Testing::MakeFloor;
using Testing::Steps;

// The step length in seconds. The expected values are computed from it, so it has to match the
// step that Steps advances by.
constexpr float kH = 0.02f;

// Ten steps are 0.2 s, so the formula gives a drop of 0.196 and a speed of 1.962. Integrating step
// by step, speed first, drops 9.81 · 0.0004 · 55 = 0.216 instead, hence the wide tolerance on
// height and the narrow one on speed.
TEST(Rigidbody, FallsAndWritesItsPoseBackToTheTransform) {
    auto go = MakeBox("box", Vector3(0, 10, 0), Vector3::one(), true);
    Steps(10);
    const float t = 10 * kH;
    EXPECT_NEAR(go->transform()->position().y, 10 - 0.5f * 9.81f * t * t, 0.05f);
    EXPECT_NEAR(go->GetComponent<Rigidbody>()->velocity().y, -9.81f * t, 1e-3f);
    auto body = go->GetComponent<Rigidbody>();
    // With gravity off and the velocity cleared the box must hang still; any gravity left in the
    // body would show within the five steps.
    body->set_useGravity(false);
    body->set_velocity(Vector3::zero());
    const float y = go->transform()->position().y;
    Steps(5);
    EXPECT_NEAR(go->transform()->position().y, y, 1e-5f);
}

// In 0.2 s the parent covers 0.2 along x and the child 0.4 along z. Were the child written before
// its parent, the parent's move would carry it along to x = 3.2. Both fall equally, so their
// heights must agree.
TEST(Rigidbody, DynamicBodiesNestedInEachOtherAreWrittenParentsFirst) {
    auto parent = MakeBox("parent", Vector3(0, 5, 0), Vector3::one(), true);
    auto child = MakeBox("child", Vector3(3, 5, 0), Vector3::one(), true);
    child->transform()->SetParent(parent->transform());
    parent->GetComponent<Rigidbody>()->set_velocity(Vector3(1, 0, 0));
    child->GetComponent<Rigidbody>()->set_velocity(Vector3(0, 0, 2));
    Steps(10);
    // Each follows its own simulation, whatever the nesting.
    EXPECT_NEAR(parent->transform()->position().x, 0.2f, 1e-3f);
    EXPECT_NEAR(child->transform()->position().x, 3.0f, 1e-3f);
    EXPECT_NEAR(child->transform()->position().z, 0.4f, 1e-3f);
    EXPECT_NEAR(child->transform()->position().y, parent->transform()->position().y, 1e-4f);
}

struct ForceCase {
    ForceMode mode;
    float expectedDeltaV;  // for a push of 10 on mass 2 over one step
};

// For mass 2 and a step of 0.02 the expected changes are 0.1, 0.2, 5 and 10.
TEST(Rigidbody, ForceModesChangeVelocityByTheirRuleOnTheNextStep) {
    const ForceCase cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * kH},
        {ForceMode::Acceleration, 10.0f * kH},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const ForceCase& c : cases) {
        auto go = MakeBox("box", Vector3(0, 0, 0), Vector3::one(), true, 2.0f);
        auto body = go->GetComponent<Rigidbody>();
        body->set_useGravity(false);
        body->AddForce(Vector3(10, 0, 0), c.mode);
        EXPECT_FLOAT_EQ(body->velocity().x, 0.0f) << ToString(c.mode);  // not before the step
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedDeltaV, 1e-4f) << ToString(c.mode);
        // The next case puts its box at the same spot, where a leftover one would collide with it.
        Object::DestroyImmediate(go);
    }
}

// A unit cube of mass 6 has inertia 6 · (1 + 1) / 12 = 1, so an impulse of 2 gives 2 rad/s and the
// velocity change brings it to 3, well below the default limit of 7.
TEST(Rigidbody, TorqueModesUseTheInertiaTensor) {
    auto go = MakeBox("box", Vector3::zero(), Vector3(1, 1, 1), true, 6.0f);
    auto body = go->GetComponent<Rigidbody>();
    body->set_useGravity(false);
    // The default angular drag of 0.05 would take a little off the spin at each step and miss the
    // tolerance.
    body->set_angularDrag(0);
    const float inertia = body->inertiaTensor().y;  // box: m(a² + b²)/12 = 1
    EXPECT_NEAR(inertia, 1.0f, 1e-4f);
    body->AddTorque(Vector3(0, 2, 0), ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(body->angularVelocity().y, 2.0f / inertia, 1e-4f);
    body->AddRelativeTorque(Vector3(0, 1, 0), ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(body->angularVelocity().y, 2.0f / inertia + 1.0f, 1e-4f);
    // Mass rescales the inertia.
    body->set_mass(12.0f);
    EXPECT_NEAR(body->inertiaTensor().y, 2.0f, 1e-4f);
}

// Each step keeps 1 - 5 · 0.02 = 0.9 of the speed, so three steps leave 10 · 0.729 = 7.29.
TEST(Rigidbody, DragScalesVelocityByOneMinusDragTimesStep) {
    auto go = MakeBox("box", Vector3::zero(), Vector3::one(), true);
    auto body = go->GetComponent<Rigidbody>();
    body->set_useGravity(false);
    body->set_drag(5.0f);
    body->set_velocity(Vector3(10, 0, 0));
    Steps(3);
    EXPECT_NEAR(body->velocity().x, 10.0f * std::pow(1 - 5.0f * kH, 3.0f), 1e-3f);
}

// Gravity stays on, so the unchanged height shows the freeze on y at work. The free x axis covers
// about 5 · 0.2 = 1, and the push about z must not turn the box.
TEST(Rigidbody, ConstraintsFreezeWorldAxes) {
    auto go = MakeBox("box", Vector3(0, 5, 0), Vector3::one(), true);
    auto body = go->GetComponent<Rigidbody>();
    body->set_constraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body->AddForce(Vector3(5, 0, 0), ForceMode::VelocityChange);
    body->AddTorque(Vector3(0, 0, 5), ForceMode::VelocityChange);
    Steps(10);
    EXPECT_NEAR(go->transform()->position().y, 5.0f, 1e-5f);
    EXPECT_GT(go->transform()->position().x, 0.5f);
    EXPECT_TRUE(go->transform()->rotation() == Quaternion::identity());
}

// Both kinds of body keep their transform until the step and then reach the target in a single
// one. The kinematic body also reports the speed that covers the distance: 3 / 0.02 = 150.
TEST(Rigidbody, MovesApplyAtTheNextStep) {
    auto dyn = MakeBox("dynamic", Vector3::zero(), Vector3::one(), true);
    dyn->GetComponent<Rigidbody>()->set_useGravity(false);
    auto kin = MakeBox("kinematic", Vector3(5, 0, 0), Vector3::one(), true);
    kin->GetComponent<Rigidbody>()->set_isKinematic(true);
    dyn->GetComponent<Rigidbody>()->MovePosition(Vector3(0, 3, 0));
    kin->GetComponent<Rigidbody>()->MovePosition(Vector3(5, 3, 0));
    kin->GetComponent<Rigidbody>()->MoveRotation(Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(dyn->transform()->position().y, 0.0f, 1e-6f);
    EXPECT_NEAR(kin->transform()->position().y, 0.0f, 1e-6f);
    Steps(1);
    EXPECT_NEAR(dyn->transform()->position().y, 3.0f, 1e-5f);
    EXPECT_NEAR(kin->transform()->position().y, 3.0f, 1e-5f);
    EXPECT_TRUE(kin->transform()->rotation() == Quaternion::Euler(0, 90, 0));
    // The kinematic move gave the body the speed of the move.
    EXPECT_NEAR(kin->GetComponent<Rigidbody>()->velocity().y, 3.0f / kH, 1e-2f);
}

TEST(Rigidbody, TransformWritesTeleportAndKinematicBodiesFollowTheirParents) {
    auto dyn = MakeBox("dynamic", Vector3::zero(), Vector3::one(), true);
    dyn->GetComponent<Rigidbody>()->set_useGravity(false);
    dyn->GetComponent<Rigidbody>()->set_velocity(Vector3(1, 0, 0));
    Steps(1);
    // Writing the transform of a dynamic body replaces its pose but not its motion, which the
    // velocity check below confirms.
    dyn->transform()->set_position(Vector3(0, 7, 0));
    Steps(1);
    EXPECT_NEAR(dyn->transform()->position().y, 7.0f, 1e-5f);
    EXPECT_NEAR(dyn->GetComponent<Rigidbody>()->velocity().x, 1.0f, 1e-5f);  // velocity kept

    auto holder = GameObject::Create("holder");
    auto kin = MakeBox("kinematic", Vector3(0, 0, 4), Vector3::one(), true);
    kin->GetComponent<Rigidbody>()->set_isKinematic(true);
    kin->transform()->SetParent(holder->transform());
    // Only the parent is moved here; the kinematic child must follow to x = 10 in the simulation
    // as well as in the hierarchy.
    holder->transform()->set_position(Vector3(10, 0, 0));
    Steps(1);
    EXPECT_NEAR(kin->GetComponent<Rigidbody>()->position().x, 10.0f, 1e-5f);
    // The ray starts above the new place and points down, so it hits only if the collision shape
    // moved with the body.
    EXPECT_TRUE(Physics::Raycast(Vector3(10, 5, 4), Vector3::down(), 10.0f));
}

// The box is tilted so that a mistake in carrying the rotation through the switch would show. Five
// steps drop it by about 0.06, far above the floor, so no contact disturbs the pose.
TEST(Rigidbody, KinematicSwitchKeepsThePose) {
    MakeFloor();
    auto go = MakeBox("box", Vector3(0, 3, 0), Vector3::one(), true);
    go->transform()->set_rotation(Quaternion::Euler(0, 30, 10));
    auto body = go->GetComponent<Rigidbody>();
    Steps(5);
    const Vector3 p = go->transform()->position();
    const Quaternion r = go->transform()->rotation();
    body->set_isKinematic(true);
    // A body that was still dynamic would fall visibly in these ten steps.
    Steps(10);
    EXPECT_TRUE(go->transform()->position() == p);
    EXPECT_TRUE(go->transform()->rotation() == r);
    EXPECT_TRUE(body->velocity() == Vector3::zero());
    body->set_isKinematic(false);
    // Checked before stepping, since the switch itself must not move the body.
    EXPECT_TRUE(body->position() == p);
    Steps(1);
    EXPECT_LT(go->transform()->position().y, p.y);  // falls again from where it was
    // One step from rest falls about 9.81 · 0.0004 = 0.004; the bound rules out a jump to some
    // other pose.
    EXPECT_GT(go->transform()->position().y, p.y - 0.05f);
}

struct ExplosionCase {
    Vector3 body;
    float radius;
    float upwards;
    Vector3 expected;  // velocity change for force 10 (VelocityChange)
};

// At distance 2 of radius 4 the factor is 1 - 2/4, giving 5. In the fourth case the distance 3 of
// radius 6 halves the force to 5, and the centre lowered to (0, -3, 0) turns the direction to (1,
// 1, 0) / √2, so each component is 3.5355. The lowering affects the direction but not the falloff.
TEST(Rigidbody, ExplosionFalloffAndDirection) {
    const ExplosionCase cases[] = {
        {{2, 0, 0}, 4, 0, {5, 0, 0}},                    // half way: half the force
        {{5, 0, 0}, 4, 0, {0, 0, 0}},                    // out of reach
        {{0, 0, 3}, 0, 0, {0, 0, 10}},                   // no radius: full force
        {{3, 0, 0}, 6, 3, {3.5355339f, 3.5355339f, 0}},  // lowered centre lifts the push
        {{0, 0, 0}, 2, 0, {0, 10, 0}},                   // at the centre: straight up
    };
    for (const ExplosionCase& c : cases) {
        auto go = MakeBox("box", c.body, Vector3::one(), true);
        auto body = go->GetComponent<Rigidbody>();
        body->set_useGravity(false);
        body->AddExplosionForce(10, Vector3::zero(), c.radius, c.upwards, ForceMode::VelocityChange);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expected.x, 1e-3f) << c.body.ToString();
        EXPECT_NEAR(body->velocity().y, c.expected.y, 1e-3f) << c.body.ToString();
        EXPECT_NEAR(body->velocity().z, c.expected.z, 1e-3f) << c.body.ToString();
        Object::DestroyImmediate(go);
    }
}

// Each bad call must log exactly one error that names the object and must leave position, velocity
// and mass as they were.
TEST(Rigidbody, NonFiniteInputIsRefusedWithAnErrorAndTheStateKept) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto go = MakeBox("crate", Vector3(0, 2, 0), Vector3::one(), true);
    Ref<Rigidbody> body = go->GetComponent<Rigidbody>();
    body->set_useGravity(false);
    body->set_velocity(Vector3(1, 0, 0));
    const std::function<void()> bad[] = {
        [&] { body->set_velocity(Vector3(nan, 0, 0)); },
        [&] { body->set_angularVelocity(Vector3(0, inf, 0)); },
        [&] { body->AddForce(Vector3(0, nan, 0)); },
        [&] { body->AddTorque(Vector3(inf, 0, 0), ForceMode::Impulse); },
        [&] { body->AddForceAtPosition(Vector3(1, 0, 0), Vector3(nan, 0, 0)); },
        [&] { body->AddExplosionForce(nan, Vector3::zero(), 5); },
        [&] { body->MovePosition(Vector3(inf, 0, 0)); },
        [&] { body->MoveRotation(Quaternion(nan, 0, 0, 1)); },
        [&] { body->set_position(Vector3(0, nan, 0)); },
        [&] { body->set_mass(nan); },
        [&] {
            // The transform accepts this write by itself, so the error is expected only when the
            // step reads the pose; the body has to stay at its last finite place.
            go->transform()->set_position(Vector3(nan, 0, 0));
            Steps(1);
        },
    };
    for (size_t i = 0; i < std::size(bad); ++i) {
        // Clearing first makes the count below belong to this case alone.
        Debug::ClearCaptured();
        bad[i]();
        const auto errors = Debug::CapturedMessages(LogType::Error);
        // Has to be an ASSERT, since the next check reads errors[0].
        ASSERT_EQ(errors.size(), 1u) << "case " << i;
        EXPECT_NE(errors[0].find("'crate'"), std::string::npos) << errors[0];
    }
    // Further steps would spread a NaN that had slipped into the body, so the state is checked
    // after them.
    Steps(2);
    EXPECT_TRUE(PhysicsConvert::Finite(body->position()));
    EXPECT_NEAR(body->position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-5f);
    // The refused set_mass must not have touched the stored mass.
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);
}

// An awake box would fall about 0.02 in three steps, so the unchanged height proves that it slept.
TEST(Rigidbody, SleepWakeAndAngularSpeedCap) {
    auto go = MakeBox("box", Vector3(0, 5, 0), Vector3::one(), true);
    auto body = go->GetComponent<Rigidbody>();
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    Steps(3);
    EXPECT_NEAR(go->transform()->position().y, 5.0f, 1e-6f);
    body->AddForce(Vector3(0, 1, 0));  // any write wakes
    // Waking takes effect at the call and does not wait for a step.
    EXPECT_FALSE(body->IsSleeping());
    body->set_useGravity(false);
    body->set_maxAngularVelocity(3.0f);
    // The push goes through the gathered torque and not through set_angularVelocity, so the limit
    // of 3 has to be applied during the step itself.
    body->AddTorque(Vector3(0, 100, 0), ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(body->angularVelocity().magnitude(), 3.0f, 1e-4f);
}

}  // namespace
}  // namespace Engine
