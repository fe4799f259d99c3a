#pragma once
// One joint inside the world: an optional solver constraint (6-DOF locks and limits, or a
// fixed weld), an optional drive and an optional spring, with the break check over all of them.
#include <limits>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/drive_constraint.h"
#include "engine/physics/joint.h"
#include "engine/physics/spring_constraint.h"

namespace Engine {

struct JointLoad {
    btVector3 force{0, 0, 0};   // N, on the body
    btVector3 torque{0, 0, 0};  // N·m about the anchor, on the body
};

class BulletJoint {
public:
    BulletJoint(btRigidBody* body, btRigidBody* connected);
    ~BulletJoint();
    BulletJoint(const BulletJoint&) = delete;
    BulletJoint& operator=(const BulletJoint&) = delete;

    btRigidBody* Body() const { return _body; }
    btRigidBody* Connected() const { return _connected; }

    // Solver rows (owned); replaces a previous one. Feedback is switched on for the break check.
    void SetConstraint(std::unique_ptr<btTypedConstraint> constraint);
    btTypedConstraint* Constraint() const { return _constraint.get(); }
    DriveConstraint& Drive();  // made on first use
    DriveConstraint* DriveIfAny() const { return _drive.get(); }
    SpringConstraint& Spring();
    SpringConstraint* SpringIfAny() const { return _spring.get(); }

    // Anchor on the body (body-local), the point torques are measured about.
    void SetAnchor(const btVector3& anchorOnBody) { _anchor = anchorOnBody; }
    bool collideConnected = false;
    btScalar breakForce = std::numeric_limits<btScalar>::infinity();
    btScalar breakTorque = std::numeric_limits<btScalar>::infinity();

    // Before the solve: clears feedback and applies the drive and spring impulses.
    void PreStep(btScalar h);
    // After the solve: the reaction on the body over the step.
    JointLoad Measure(btScalar h) const;
    // Breaks when |force| > breakForce or |torque| > breakTorque; reports the magnitude that broke it.
    bool Exceeds(btScalar h, btScalar& magnitude) const;

    bool inWorld = false;  // set by the world

private:
    btRigidBody* _body;
    btRigidBody* _connected;
    std::unique_ptr<btTypedConstraint> _constraint;
    btJointFeedback _feedback;
    std::unique_ptr<DriveConstraint> _drive;
    std::unique_ptr<SpringConstraint> _spring;
    btVector3 _anchor{0, 0, 0};
};

// Solver rows, drive and spring of a joint between the two bodies; the frames are in the bodies'
// simulation frames. `connected` is null for the world.
struct Joint::BuildContext {
    btRigidBody* body = nullptr;
    btRigidBody* connected = nullptr;
    btVector3 anchorOnBody{0, 0, 0};                           // body frame
    btVector3 anchorOnConnected{0, 0, 0};                      // connected frame, or world
    btQuaternion startRelative = btQuaternion::getIdentity();  // connected⁻¹ · body at capture
    btQuaternion startWorld = btQuaternion::getIdentity();     // body world rotation at capture
    btQuaternion connectedStartWorld = btQuaternion::getIdentity();
};

}  // namespace Engine
