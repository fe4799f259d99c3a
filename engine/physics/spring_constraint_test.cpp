/*
 * Runs the spring constraint inside a simulated scene and checks settled distances, forces and
 * velocities. One test hangs balls from a fixed world point; the other links two free bodies,
 * first within the band and then below its minimum.
 */
#include "engine/physics/spring_constraint.h"

#include <gtest/gtest.h>

#include "engine/physics/bullet_test_scene.h"

namespace Engine {
namespace {

using Testing::BulletScene;

TEST(SpringConstraint, RopeHoldsItsLoadOutsideTheSlackBand) {
    struct Case {
        btScalar spring, damper, mass, maxDistance;
        btScalar expected;  // settled distance: max + tolerance + m·g/k
    };
    const Case cases[] = {
        {100, 5, 1, 1, 1.025f + 9.81f / 100},
        {1e5f, 10, 0.1f, 2, 2.025f + 0.981f / 1e5f},  // stiff and light: still stable
        {50, 8, 2, 0.5f, 0.525f + 19.62f / 50},
    };
    for (const Case& c : cases) {
        BulletScene scene;
        // The ball starts exactly maxDistance below the anchor at height 3, inside the tolerance,
        // so it must fall a little before the rope takes load.
        auto& ball = scene.Add(BulletScene::Sphere(0.1f), btVector3(0, 3 - c.maxDistance, 0), c.mass);
        // Apply skips sleeping bodies, so the ball is kept awake until it has settled.
        ball.body->setActivationState(DISABLE_DEACTIVATION);
        BulletJoint& rope = scene.Joint(ball.body, nullptr);
        rope.Spring().SetAnchors(btVector3(0, 0, 0), btVector3(0, 3, 0));
        rope.Spring().SetSpring(c.spring, c.damper);
        rope.Spring().SetLimits(0, c.maxDistance, 0.025f);
        scene.world.AddJoint(&rope);
        scene.Run(500);
        EXPECT_NEAR(rope.Spring().Distance(), c.expected, 0.002f) << c.spring;
        // At rest the rope carries the ball's weight, checked to within 1%.
        EXPECT_NEAR(rope.Measure(0.02f).force.length(), c.mass * 9.81f, 0.01f * c.mass * 9.81f) << c.spring;
    }
}

TEST(SpringConstraint, NoForceInsideTheBandAndPushBelowMinimum) {
    BulletScene scene;
    // Without gravity, the bodies have no outside load to set them moving while the link is slack.
    scene.world.SetGravity(btVector3(0, 0, 0));
    auto& a = scene.Add(BulletScene::Sphere(0.1f), btVector3(0, 0, 0), 1);
    auto& b = scene.Add(BulletScene::Sphere(0.1f), btVector3(1, 0, 0), 1);
    BulletJoint& link = scene.Joint(a.body, b.body);
    link.Spring().SetSpring(200, 2);
    link.Spring().SetLimits(0.5f, 2, 0.025f);
    scene.world.AddJoint(&link);
    scene.Run(20);
    // Exact zero is intended: a distance of 1 lies within 0.475 to 2.025, where Apply returns
    // before touching either body.
    EXPECT_EQ(a.body->getLinearVelocity().length(), 0);
    EXPECT_EQ(link.Spring().LastImpulse().length(), 0);
    // Moving b to 0.2 leaves the link 0.275 short of the band's lower edge.
    b.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.2f, 0, 0)));
    scene.world.Step(0.02f);
    EXPECT_LT(a.body->getLinearVelocity().x(), 0);  // pushed apart
    EXPECT_GT(b.body->getLinearVelocity().x(), 0);
    scene.Run(200);
    // The bound sits just under the edge at 0.475, where the push ends.
    EXPECT_GE(link.Spring().Distance(), 0.47f);
}

}  // namespace
}  // namespace Engine
