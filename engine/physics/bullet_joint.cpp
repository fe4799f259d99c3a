/*
 * Combines a Bullet constraint, a drive and a spring into one joint whose load can be measured. In
 * each step PreStep runs first, then the solver, then Exceeds or Measure with the same h, because
 * impulses are turned into forces by dividing by h.
 */
#include "engine/physics/bullet_joint.h"

#include <cmath>

namespace Engine {

// The bodies are borrowed and must outlive the joint's use of them; Measure dereferences body.
BulletJoint::BulletJoint(btRigidBody* body, btRigidBody* connected) : _body(body), _connected(connected) {}

BulletJoint::~BulletJoint() = default;

void BulletJoint::SetConstraint(std::unique_ptr<btTypedConstraint> constraint) {
    _constraint = std::move(constraint);
    if (_constraint) {
        // Bullet keeps this pointer and writes through it during the solve, so the joint must stay
        // at its address while the constraint is in use.
        _constraint->setJointFeedback(&_feedback);
        _constraint->enableFeedback(true);
    }
}

DriveConstraint& BulletJoint::Drive() {
    if (!_drive) _drive = std::make_unique<DriveConstraint>(_body, _connected);
    return *_drive;
}

SpringConstraint& BulletJoint::Spring() {
    if (!_spring) _spring = std::make_unique<SpringConstraint>(_body, _connected);
    return *_spring;
}

void BulletJoint::PreStep(btScalar h) {
    _feedback = btJointFeedback();
    if (_drive) _drive->Apply(h);
    if (_spring) _spring->Apply(h);
}

JointLoad BulletJoint::Measure(btScalar h) const {
    JointLoad load;
    if (h <= 0) return load;
    if (_constraint) {
        // Bullet reports the torque about the centre of mass; move it to the anchor.
        const bool isA = &_constraint->getRigidBodyA() == _body;
        const btVector3 f = isA ? _feedback.m_appliedForceBodyA : _feedback.m_appliedForceBodyB;
        const btVector3 t = isA ? _feedback.m_appliedTorqueBodyA : _feedback.m_appliedTorqueBodyB;
        const btVector3 r = _body->getWorldTransform().getBasis() * _anchor;
        load.force += f;
        // For a box held 1 m to the side, r = (-1, 0, 0) and f = (0, 19.62, 0), so r x f = (0, 0,
        // -19.62). With no torque about the centre at rest, the anchor carries +19.62 about z.
        load.torque += t - r.cross(f);
    }
    if (_drive) load.torque += _drive->LastImpulse() / h;
    if (_spring) load.force += _spring->LastImpulse() / h;
    return load;
}

bool BulletJoint::Exceeds(btScalar h, btScalar& magnitude) const {
    // An infinite limit is not tested, and with both infinite the load isn't measured at all.
    const bool checkForce = std::isfinite(breakForce), checkTorque = std::isfinite(breakTorque);
    if (!checkForce && !checkTorque) return false;
    const JointLoad load = Measure(h);
    const btScalar f = load.force.length(), t = load.torque.length();
    // Force goes first, so when both limits are passed the force is reported. If nothing breaks,
    // magnitude keeps its old value.
    if (checkForce && f > breakForce) {
        magnitude = f;
        return true;
    }
    if (checkTorque && t > breakTorque) {
        magnitude = t;
        return true;
    }
    return false;
}

}  // namespace Engine
