/*
 * Holds a 2 kg box from a fixed world point and checks when the joint breaks and what load it
 * reports. Held builds the scene for one of three rigs, and the tests then step the world and read
 * its list of breaks. Expected values come from statics: the force equals the weight, and the
 * torque is the weight times the sideways distance to the anchor.
 */
#include "engine/physics/bullet_joint.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/bullet_test_scene.h"

namespace Engine {
namespace {

using Testing::BulletScene;
const btScalar kInf = std::numeric_limits<btScalar>::infinity();

// Hanging puts the box 1 m below the anchor, so its weight causes no torque there. Cantilever puts
// it 1 m to the side, held by locked angles. DrivenCantilever has the same layout, but the angles
// are free and the drive has to carry the torque.
enum class Rig { Hanging, Cantilever, DrivenCantilever };

// A 2 kg box held by a joint to the world at `anchor` (world); gravity gives it weight 19.62 N.
struct Held {
    BulletScene scene;
    BulletScene::Thing* box;
    BulletJoint* joint;

    Held(Rig rig, btScalar breakForce, btScalar breakTorque) {
        const btVector3 anchor(0, 3, 0);
        const btVector3 com = rig == Rig::Hanging ? btVector3(0, 2, 0) : btVector3(1, 3, 0);
        box = &scene.Add(BulletScene::Box(btVector3(0.2f, 0.2f, 0.2f)), com, 2);
        // Keeps the box awake at rest, so the joint is still being solved when the load is
        // measured after the last step.
        box->body->setActivationState(DISABLE_DEACTIVATION);
        joint = &scene.Joint(box->body, nullptr);
        // The box starts unrotated, so the world offset is also the offset in its own frame: (0,
        // 1, 0) when hanging, (-1, 0, 0) otherwise.
        const btTransform inBox(btQuaternion::getIdentity(), anchor - com);
        auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*box->body, inBox);
        c->setLinearLowerLimit(btVector3(0, 0, 0));
        c->setLinearUpperLimit(btVector3(0, 0, 0));
        if (rig == Rig::DrivenCantilever) {
            // In this constraint a lower limit above the upper one leaves the axis free, while
            // equal limits lock it.
            c->setAngularLowerLimit(btVector3(1, 1, 1));
            c->setAngularUpperLimit(btVector3(-1, -1, -1));
            joint->Drive().SetSplit(DriveSplit::Slerp);
            joint->Drive().SetSlerp({20000, 200, kInf});
            joint->Drive().SetPivot(anchor - com, btVector3(0, 0, 0), true);
        } else {
            c->setAngularLowerLimit(btVector3(0, 0, 0));
            c->setAngularUpperLimit(btVector3(0, 0, 0));
        }
        joint->SetConstraint(std::move(c));
        joint->SetAnchor(anchor - com);
        joint->breakForce = breakForce;
        joint->breakTorque = breakTorque;
        scene.world.AddJoint(joint);
    }
};

TEST(BulletJoint, BreakForceAndBreakTorqueAreCheckedSeparatelyOverTheWholeJoint) {
    struct Case {
        const char* name;
        Rig rig;
        btScalar breakForce, breakTorque;
        bool breaks;
        btScalar limit;  // the limit that breaks it
    };
    // 19.62 N. With the 1 m arm it is also the expected torque in N·m, so one number serves both
    // checks. Limits of 15 lie below it and limits of 40 above.
    const btScalar weight = 2 * 9.81f;
    const Case cases[] = {
        {"hanging, force over", Rig::Hanging, 15, kInf, true, 15},
        {"hanging, force under", Rig::Hanging, 40, kInf, false, 0},
        {"hanging, no torque", Rig::Hanging, kInf, 1, false, 0},
        {"cantilever, torque over", Rig::Cantilever, kInf, 15, true, 15},
        {"cantilever, torque under", Rig::Cantilever, 40, 40, false, 0},
        {"driven, drive torque over", Rig::DrivenCantilever, kInf, 15, true, 15},
        {"driven, drive torque under", Rig::DrivenCantilever, 40, 40, false, 0},
    };
    for (const Case& c : cases) {
        Held held(c.rig, c.breakForce, c.breakTorque);
        int breaks = 0;
        btScalar magnitude = 0;
        // 200 steps of 0.02 s make 4 s, enough for the load to settle or for a freed box to drop
        // far below 0.
        for (int i = 0; i < 200; ++i) {
            held.scene.world.Step(0.02f);
            for (const JointBreak& b : held.scene.world.Breaks()) {
                EXPECT_EQ(b.joint, held.joint);
                magnitude = b.magnitude;
                ++breaks;
            }
        }
        // Exactly one break is expected, so a broken joint must not be reported again on later
        // steps.
        EXPECT_EQ(breaks, c.breaks ? 1 : 0) << c.name;
        EXPECT_EQ(held.joint->inWorld, !c.breaks) << c.name;
        if (c.breaks) {
            // The load builds up over the first steps: it breaks on the first step over the limit.
            EXPECT_GT(magnitude, c.limit) << c.name;
            // At most 29.43, which catches a torque not moved to the anchor or a spike in the
            // impulses.
            EXPECT_LT(magnitude, weight * 1.5f) << c.name;
            EXPECT_LT(held.box->body->getCenterOfMassPosition().y(), 0) << c.name << ": falls once free";
        } else {
            // Held boxes rest near y = 2 or y = 3, so 1.5 separates them clearly from falling
            // ones.
            EXPECT_GT(held.box->body->getCenterOfMassPosition().y(), 1.5f) << c.name;
            const JointLoad load = held.joint->Measure(0.02f);
            EXPECT_NEAR(load.force.length(), weight, 0.2f) << c.name;
            EXPECT_NEAR(load.torque.length(), c.rig == Rig::Hanging ? 0 : weight, 0.2f) << c.name;
        }
    }
}

TEST(BulletJoint, RemovalIsImmediateAndRepeatable) {
    Held held(Rig::Hanging, kInf, kInf);
    held.scene.Run(5);
    held.scene.world.RemoveJoint(held.joint);
    // The second removal of the same joint must change nothing.
    held.scene.world.RemoveJoint(held.joint);
    EXPECT_FALSE(held.joint->inWorld);
    held.scene.Run(50);
    // The box started at y = 2, so being below 0 shows that the constraint no longer acts.
    EXPECT_LT(held.box->body->getCenterOfMassPosition().y(), 0);
}

}  // namespace
}  // namespace Engine
