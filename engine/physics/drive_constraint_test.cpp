/*
 * Checks the drive inside small Bullet scenes and its rotation maths on plain quaternions. The
 * Bone rig pins a box to a parent or to the world at a fixed point and leaves its rotation to the
 * drive. The tests set gains and a goal, step the scene, then compare the bone's rotation with
 * that goal through AngleBetween. They cover settling in both splits and spaces, the swing and
 * twist split, torque caps with overflowing gains, and very stiff springs at a 0.02 step.
 */
#include "engine/physics/drive_constraint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/bullet_test_scene.h"

namespace Engine {
namespace {

using Testing::BulletScene;

btScalar AngleBetween(const btQuaternion& a, const btQuaternion& b) {
    // The shortest arc lies between 0 and π, so two quaternions of opposite sign that mean the
    // same rotation compare as equal.
    return DriveConstraint::RotationVector(a.inverse() * b).length();
}

btQuaternion Euler(btScalar yDeg, btScalar xDeg, btScalar zDeg) {
    const btScalar k = SIMD_PI / 180;
    // The rightmost factor acts first: Z, then X, then Y. The parameters come in the order y, x,
    // z, so Euler(0, 60, 0) turns about X.
    return btQuaternion(btVector3(0, 1, 0), yDeg * k) * btQuaternion(btVector3(1, 0, 0), xDeg * k) *
           btQuaternion(btVector3(0, 0, 1), zDeg * k);
}

// A bone (box) hanging from a pivot on its parent, its linear motion locked by a 6-DOF row set.
struct Bone {
    BulletScene scene;
    // Stays null when the bone hangs from the world; Relative() relies on that to choose its
    // reference.
    BulletScene::Thing* parent = nullptr;
    BulletScene::Thing* bone = nullptr;
    BulletJoint* joint = nullptr;

    Bone(const btQuaternion& parentRot, bool worldParent) {
        // Without gravity the drive has no steady load to hold, so the checks see its own
        // response.
        scene.world.SetGravity(btVector3(0, 0, 0));
        bone = &scene.Add(BulletScene::Box(btVector3(0.1f, 0.4f, 0.1f)), btVector3(0, 1.6f, 0), 2, true,
                          false, parentRot);
        btRigidBody* connected = nullptr;
        if (!worldParent) {
            parent = &scene.Add(BulletScene::Box(btVector3(0.2f, 0.2f, 0.2f)), btVector3(0, 2.2f, 0), 0, true,
                                false, parentRot);
            connected = parent->body;
        }
        joint = &scene.Joint(bone->body, connected);
        // Pivot at the bone's top, expressed in each body's frame.
        const btVector3 pivotWorld(0, 2.0f, 0);
        // The inverse transform takes the world pivot into the bone's space: for an unrotated bone
        // centred at y = 1.6 it is (0, 0.4, 0).
        btTransform inBone(btQuaternion::getIdentity(),
                           bone->body->getWorldTransform().inverse() * pivotWorld);
        std::unique_ptr<btGeneric6DofSpring2Constraint> c;
        if (connected) {
            btTransform inParent(btQuaternion::getIdentity(),
                                 connected->getWorldTransform().inverse() * pivotWorld);
            // Together with the inversion below, this gives parent⁻¹ · bone. The joint frame then
            // has the same world orientation seen from either body, so the constraint starts with
            // no angular offset.
            inParent.setRotation(bone->body->getWorldTransform().getRotation().inverse() *
                                 connected->getWorldTransform().getRotation());
            inParent.setRotation(inParent.getRotation().inverse());
            c = std::make_unique<btGeneric6DofSpring2Constraint>(*connected, *bone->body, inParent, inBone);
        } else {
            c = std::make_unique<btGeneric6DofSpring2Constraint>(*bone->body, inBone);
        }
        // Equal limits lock the linear axes, while a lower limit above the upper one frees an axis
        // in Bullet. Rotation is thus left to the drive. The limits are set before the constraint
        // is moved into the joint.
        c->setLinearLowerLimit(btVector3(0, 0, 0));
        c->setLinearUpperLimit(btVector3(0, 0, 0));
        c->setAngularLowerLimit(btVector3(1, 1, 1));
        c->setAngularUpperLimit(btVector3(-1, -1, -1));
        joint->SetConstraint(std::move(c));
        joint->SetAnchor(inBone.getOrigin());
        // Must agree with the linear lock above: the flag makes the drive use the inertia about
        // the pivot.
        joint->Drive().SetPivot(inBone.getOrigin(), btVector3(0, 0, 0), true);
        scene.world.AddJoint(joint);
    }
    btQuaternion Relative() const {
        const btQuaternion b = bone->body->getWorldTransform().getRotation();
        // The same quantity that SetGoal takes, so the result can be compared with the goal
        // directly.
        return parent ? parent->body->getWorldTransform().getRotation().inverse() * b : b;
    }
};

struct SettleCase {
    DriveSplit split;
    // Also picks the rig without a parent, since the goal is then a world rotation.
    bool worldSpace;
    // Passed to both parent and bone, so their relative rotation starts at identity.
    btQuaternion parentRot;
    btQuaternion goal;
    btQuaternion frame;
};

TEST(DriveConstraint, SettlesAtGoalInEveryModeAndSpace) {
    const SettleCase cases[] = {
        {DriveSplit::Slerp, false, btQuaternion::getIdentity(), Euler(0, 60, 0), btQuaternion::getIdentity()},
        {DriveSplit::Slerp, false, Euler(45, 0, 30), Euler(120, -40, 10), btQuaternion::getIdentity()},
        {DriveSplit::XYAndZ, false, Euler(0, 0, 90), Euler(30, 70, -20), Euler(0, 90, 0)},
        {DriveSplit::XYAndZ, false, btQuaternion::getIdentity(), Euler(0, 170, 0),
         btQuaternion::getIdentity()},
        {DriveSplit::Slerp, true, btQuaternion::getIdentity(), Euler(90, 0, 0), btQuaternion::getIdentity()},
        {DriveSplit::XYAndZ, true, btQuaternion::getIdentity(), Euler(90, 20, 0), Euler(10, 0, 0)},
    };
    for (const SettleCase& c : cases) {
        Bone rig(c.parentRot, c.worldSpace);
        DriveConstraint& d = rig.joint->Drive();
        d.SetFrame(c.frame, c.worldSpace);
        d.SetSplit(c.split);
        const DriveGains g{800, 40, std::numeric_limits<btScalar>::infinity()};
        // All three sets get the same gains, so the split alone decides which of them are used.
        d.SetSlerp(g);
        d.SetTwist(g);
        d.SetSwing(g);
        d.SetGoal(c.goal);
        rig.scene.Run(250);
        EXPECT_LT(AngleBetween(rig.Relative(), c.goal), 0.01f)
            << "split " << int(c.split) << " world " << c.worldSpace;
        // A small angle alone could be a bone swinging through the goal; low spin shows that it
        // has come to rest.
        EXPECT_LT(rig.bone->body->getAngularVelocity().length(), 0.01f);
    }
}

TEST(DriveConstraint, SwingTwistRecomposes) {
    // The last entry is the identity with its sign flipped, which must give zero twist and zero
    // swing. Euler(179, 10, 5) lies close to a half turn.
    const btQuaternion qs[] = {Euler(0, 0, 0),     Euler(30, 0, 0),   Euler(0, 80, 0),
                               Euler(20, 50, -70), Euler(179, 10, 5), btQuaternion(0, 0, 0, -1)};
    for (const btQuaternion& q : qs) {
        btScalar twist;
        btVector3 swing;
        DriveConstraint::SwingTwist(q, twist, swing);
        EXPECT_NEAR(swing.x(), 0, 1e-4f);
        // A zero swing has no axis to normalize, so it maps to the identity.
        const btQuaternion swingQ = swing.length() > 0 ? btQuaternion(swing.normalized(), swing.length())
                                                       : btQuaternion::getIdentity();
        // Swing goes on the left because the twist acts first.
        const btQuaternion back = swingQ * btQuaternion(btVector3(1, 0, 0), twist);
        EXPECT_LT(AngleBetween(back, q), 1e-3f);
    }
}

TEST(DriveConstraint, MaximumForceCapsTheTorqueAndInfinityStaysFinite) {
    struct Case {
        DriveGains gains;
        btScalar cap;  // expected bound on |torque|; +inf when unlimited
    };
    // Gains that overflow are solved as very large ones: slow under a huge damper, never NaN.
    const btScalar inf = std::numeric_limits<btScalar>::infinity();
    // Finite but above the gain ceiling, while big * 2 overflows to infinity; both end up solved
    // at the ceiling.
    const btScalar big = std::numeric_limits<btScalar>::max();
    const Case cases[] = {
        {{1000, 10, 5}, 5},     {{1000, 10, inf}, inf},         {{big, 10, inf}, inf},
        {{inf, inf, inf}, inf}, {{big * 2, big, big * 2}, inf},
    };
    for (const Case& c : cases) {
        for (DriveSplit split : {DriveSplit::Slerp, DriveSplit::XYAndZ}) {
            Bone rig(btQuaternion::getIdentity(), false);
            DriveConstraint& d = rig.joint->Drive();
            d.SetSplit(split);
            d.SetSlerp(c.gains);
            d.SetTwist(c.gains);
            d.SetSwing(c.gains);
            d.SetGoal(Euler(40, 90, 0));
            for (int i = 0; i < 50; ++i) {
                rig.scene.world.Step(0.02f);
                // Impulse over step length gives the mean torque. Twist and swing are at right
                // angles, so two caps of 5 reach at most about 7.07 together, inside the bound of
                // 10.
                const btVector3 torque = d.LastImpulse() / 0.02f;
                ASSERT_TRUE(std::isfinite(torque.length()));
                // Twist and swing are capped separately: at most twice the cap together.
                EXPECT_LE(torque.length(), c.cap * (split == DriveSplit::Slerp ? 1.0f : 2.0f) * 1.001f);
                ASSERT_TRUE(std::isfinite(rig.bone->body->getAngularVelocity().length()));
            }
            // Only the uncapped cases with a light damper have to arrive within the 50 steps; a
            // capped or hugely damped drive may still be on its way.
            if (std::isinf(c.cap) && c.gains.damper == 10) {
                EXPECT_LT(AngleBetween(rig.Relative(), Euler(40, 90, 0)), 0.02f);
            }
        }
    }
}

TEST(DriveConstraint, StiffDrivesAreStableAt50Hz) {
    // A free light body (drive alone) and a pinned bone, each far stiffer than an explicit
    // spring could take at this step.
    for (const btScalar spring : {btScalar(1e4), btScalar(1e6), btScalar(1e8)}) {
        BulletScene scene;
        scene.world.SetGravity(btVector3(0, 0, 0));
        auto& free = scene.Add(BulletScene::Box(btVector3(0.1f, 0.4f, 0.1f)), btVector3(0, 1.6f, 0), 1);
        // With inertia 1e-5 even the softest spring gives h²·K/I = 0.0004 × 1e4 / 1e-5 = 4e5,
        // while an undamped explicit spring diverges above 4.
        free.body->setMassProps(0.01f, btVector3(1e-5f, 1e-5f, 1e-5f));
        // Refreshes the world inverse inertia that the drive reads.
        free.body->updateInertiaTensor();
        BulletJoint& joint = scene.Joint(free.body, nullptr);
        // Needed because the default split is XYAndZ, whose gains are zero here and would leave
        // the drive inactive.
        joint.Drive().SetSplit(DriveSplit::Slerp);
        joint.Drive().SetSlerp({spring, 100, std::numeric_limits<btScalar>::infinity()});
        joint.Drive().SetGoal(Euler(0, 0, 45));
        scene.world.AddJoint(&joint);

        Bone rig(btQuaternion::getIdentity(), false);
        rig.joint->Drive().SetSplit(DriveSplit::Slerp);
        rig.joint->Drive().SetSlerp({spring, 100, std::numeric_limits<btScalar>::infinity()});
        rig.joint->Drive().SetGoal(Euler(0, 0, 45));
        // At spring 1e4 a step closes about h·K / (h·K + C) = 200 / 300 of the free body's error,
        // and stiffer springs close more, so 100 steps leave ample room.
        for (int i = 0; i < 100; ++i) {
            scene.world.Step(0.02f);
            rig.scene.world.Step(0.02f);
        }
        EXPECT_LT(AngleBetween(free.body->getWorldTransform().getRotation(), Euler(0, 0, 45)), 0.01f)
            << spring;
        EXPECT_LT(free.body->getAngularVelocity().length(), 0.1f) << spring;
        EXPECT_LT(AngleBetween(rig.Relative(), Euler(0, 0, 45)), 0.01f) << spring;
        EXPECT_LT(rig.bone->body->getAngularVelocity().length(), 0.1f) << spring;
    }
}

}  // namespace
}  // namespace Engine
