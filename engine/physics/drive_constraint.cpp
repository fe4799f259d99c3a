/*
 * Turns the gap between a body's rotation and its goal into one angular impulse per step. Apply
 * builds the rotation error, the predicted relative spin and the inverse inertia, brings all three
 * into the drive frame and solves a 3×3 system there. The result is capped, turned back to world
 * space and given to the body, with its opposite going to the connected body. PredictedSpin reads
 * _lastStep, so Apply has to store the step length before calling it.
 */
#include "engine/physics/drive_constraint.h"

#include <algorithm>
#include <cmath>

namespace Engine {

DriveConstraint::DriveConstraint(btRigidBody* body, btRigidBody* connected)
    : _body(body), _connected(connected) {}

void DriveConstraint::SetFrame(const btQuaternion& frame, bool worldSpace) {
    _frame = frame.normalized();
    _worldSpace = worldSpace;
}

void DriveConstraint::SetPivot(const btVector3& anchorOnBody, const btVector3& anchorOnConnected,
                               bool locked) {
    _anchorBody = anchorOnBody;
    _anchorConnected = anchorOnConnected;
    _pivotLocked = locked;
}

bool DriveConstraint::Active() const {
    return _split == DriveSplit::Slerp ? _slerp.Active() : (_twist.Active() || _swing.Active());
}

btQuaternion DriveConstraint::GoalWorld() const {
    if (_worldSpace || !_connected) return _goal;
    return (_connected->getWorldTransform().getRotation() * _goal).normalized();
}

btVector3 DriveConstraint::RotationVector(const btQuaternion& qIn) {
    btQuaternion q = qIn;
    // q and -q are the same rotation; w ≥ 0 keeps the angle within 180°. A 270° turn comes out as
    // 90° about the opposite axis.
    if (q.w() < 0) q = -q;
    const btVector3 v(q.x(), q.y(), q.z());
    const btScalar s = v.length();
    if (s < btScalar(1e-9)) return v * 2;  // small-angle limit
    const btScalar angle = 2 * std::atan2(s, q.w());
    return v * (angle / s);
}

void DriveConstraint::SwingTwist(const btQuaternion& qIn, btScalar& twistAngle, btVector3& swingVector) {
    btQuaternion q = qIn;
    if (q.w() < 0) q = -q;
    const btScalar n = std::sqrt(q.w() * q.w() + q.x() * q.x());
    btQuaternion twist = btQuaternion::getIdentity();
    // When w and x both vanish, the rotation is a half turn about an axis square to X and the
    // twist is undefined. It stays identity, so the whole rotation counts as swing.
    if (n > btScalar(1e-9)) twist = btQuaternion(q.x() / n, 0, 0, q.w() / n);
    twistAngle = 2 * std::atan2(twist.x(), twist.w());
    swingVector = RotationVector(q * twist.inverse());
}

btMatrix3x3 DriveConstraint::InverseInertia(const btRigidBody* b, const btVector3& anchorLocal) const {
    btMatrix3x3 zero;
    zero.setValue(0, 0, 0, 0, 0, 0, 0, 0, 0);
    // A null or immovable body has no response, so Apply can pass _connected unchecked.
    if (!b || b->getInvMass() == 0) return zero;
    btMatrix3x3 w = b->getInvInertiaTensorWorld();
    if (_pivotLocked && std::fabs(w.determinant()) > btScalar(1e-12)) {
        // The body turns about the locked pivot: parallel-axis inertia.
        const btVector3 r = b->getWorldTransform().getBasis() * anchorLocal;
        const btScalar m = 1 / b->getInvMass();
        const btScalar rr = r.length2();
        // This is |r|²·I − r·rᵀ. With r = (0, 0.4, 0) and mass 2 it adds 0.32 about X and Z and
        // nothing about Y.
        btMatrix3x3 shift(rr - r.x() * r.x(), -r.x() * r.y(), -r.x() * r.z(), -r.y() * r.x(),
                          rr - r.y() * r.y(), -r.y() * r.z(), -r.z() * r.x(), -r.z() * r.y(),
                          rr - r.z() * r.z());
        btMatrix3x3 inertia = w.inverse();
        for (int i = 0; i < 3; ++i) inertia[i] += shift[i] * m;
        w = inertia.inverse();
    }
    // Scales the rows as applyTorqueImpulse scales the spin change, so the solve expects no
    // response about an axis whose factor is 0.
    const btVector3& f = b->getAngularFactor();
    return btMatrix3x3(f.x(), 0, 0, 0, f.y(), 0, 0, 0, f.z()) * w;
}

btVector3 DriveConstraint::PredictedSpin(const btRigidBody* b, const btVector3& anchorLocal) const {
    // Spin at the end of the step from external loads alone (gravity not yet applied), so the
    // drive balances a steady load exactly instead of lagging it.
    if (b->getInvMass() == 0) return b->getAngularVelocity();
    btVector3 torque = b->getTotalTorque();
    if (_pivotLocked) {
        const btVector3 r = b->getWorldTransform().getBasis() * anchorLocal;  // centre → pivot
        const btVector3 force = b->getTotalForce() + b->getGravity() / b->getInvMass();
        // The force acts at the centre, which lies at -r from the pivot, hence the minus sign.
        // With r = (0.5, 0, 0) and force (0, -20, 0) the torque gains +10 about Z.
        torque -= r.cross(force);
    }
    return b->getAngularVelocity() + (InverseInertia(b, anchorLocal) * torque) * _lastStep;
}

namespace {
// Gains above this are solved as this (the implicit solve stays well conditioned in floats).
constexpr btScalar kGainCeiling = btScalar(1e9);

btScalar Gain(btScalar g) {
    // Negative gains become 0; infinite and NaN gains become the ceiling.
    return std::isfinite(g) ? std::min(std::max(g, btScalar(0)), kGainCeiling) : kGainCeiling;
}

// Caps the length of an impulse at maximumForce·h (no cap when infinite).
btVector3 Cap(const btVector3& impulse, btScalar maximumForce, btScalar h) {
    if (!std::isfinite(maximumForce)) return impulse;
    const btScalar limit = maximumForce * h;
    const btScalar len = impulse.length();
    // Keeps the direction: a maximumForce of 5 at h = 0.02 allows 0.1, so an impulse of length 0.4
    // is scaled by 0.25.
    return len > limit && len > 0 ? impulse * (limit / len) : impulse;
}
}  // namespace

btVector3 DriveConstraint::Apply(btScalar h) {
    // Cleared first so that LastImpulse reads zero after an early return.
    _lastImpulse.setZero();
    if (!_body || h <= 0 || !Active()) return _lastImpulse;
    const bool awake = _body->isActive() || (_connected && _connected->isActive());
    if (!awake || _body->getInvMass() == 0) return _lastImpulse;
    _lastStep = h;

    const btQuaternion current = _body->getWorldTransform().getRotation();
    const btQuaternion error = (GoalWorld() * current.inverse()).normalized();  // world
    btVector3 omega = PredictedSpin(_body, _anchorBody);
    if (_connected) omega -= PredictedSpin(_connected, _anchorConnected);

    // Work in the drive frame F: error θ, speed ω, response W, per-axis gains K and S = h·K + C.
    const btQuaternion frameWorld =
        _split == DriveSplit::Slerp ? btQuaternion::getIdentity() : (_worldSpace ? _frame : current * _frame);
    const btMatrix3x3 basis(frameWorld.normalized());
    // Each share multiplies its body's response. With two drives the body looks twice as easy to
    // turn, so a very stiff drive asks for about half the impulse.
    const btMatrix3x3 w = basis.transpose() *
                          (InverseInertia(_body, _anchorBody) * btScalar(_shareBody) +
                           InverseInertia(_connected, _anchorConnected) * btScalar(_shareConnected)) *
                          basis;
    btVector3 theta;
    const DriveGains* gains[3];
    if (_split == DriveSplit::Slerp) {
        theta = RotationVector(error);
        gains[0] = gains[1] = gains[2] = &_slerp;
    } else {
        btScalar twist;
        btVector3 swing;
        // Conjugating by the frame expresses the world error in drive axes, which makes the twist
        // a turn about the frame's own X.
        SwingTwist((frameWorld.inverse() * error * frameWorld).normalized(), twist, swing);
        theta = btVector3(twist, swing.y(), swing.z());
        gains[0] = &_twist;
        gains[1] = gains[2] = &_swing;
    }
    const btVector3 speed = basis.transpose() * omega;

    // Backward Euler: λ = h·(K·θ − S·ω₁), ω₁ = ω₀ + W·λ  →  (I + h·S·W)·λ = h·(K·θ − S·ω₀).
    btMatrix3x3 m = btMatrix3x3::getIdentity();
    btVector3 rhs;
    for (int i = 0; i < 3; ++i) {
        const bool on = gains[i]->Active();
        const btScalar k = on ? Gain(gains[i]->spring) : 0;
        // S includes h·K because the spring acts on the error left at the end of the step. Spring
        // 800, damper 40 and h = 0.02 give 16 + 40 = 56. An inactive drive leaves an identity row
        // and a zero right side, hence no impulse on that axis.
        const btScalar s = on ? Gain(h * k + Gain(gains[i]->damper)) : 0;
        rhs[i] = h * (k * theta[i] - s * speed[i]);
        m[i] += w[i] * (h * s);
    }
    btVector3 lambda = m.solve33(rhs);
    if (!std::isfinite(lambda.length2())) lambda.setZero();

    if (_split == DriveSplit::Slerp) {
        lambda = Cap(lambda, _slerp.maximumForce, h);
    } else {
        const btVector3 tw = Cap(btVector3(lambda.x(), 0, 0), _twist.maximumForce, h);
        // Y and Z share one cap on their combined length, separate from the twist cap.
        const btVector3 sw = Cap(btVector3(0, lambda.y(), lambda.z()), _swing.maximumForce, h);
        lambda = tw + sw;
    }
    const btVector3 impulse = basis * lambda;
    _body->applyTorqueImpulse(impulse);
    if (_connected) _connected->applyTorqueImpulse(-impulse);
    _lastImpulse = impulse;
    return impulse;
}

}  // namespace Engine
