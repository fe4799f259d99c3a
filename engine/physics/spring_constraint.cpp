/*
 * Computes one impulse per step that draws two anchors back towards an allowed distance band.
 * Apply finds the signed excess over the band, predicts how fast the anchors separate, and divides
 * by a term built from both bodies' response to an impulse. The result goes to the bodies with
 * opposite signs and is kept for LastImpulse.
 */
#include "engine/physics/spring_constraint.h"

#include <cmath>

namespace Engine {

SpringConstraint::SpringConstraint(btRigidBody* body, btRigidBody* connected)
    : _body(body), _connected(connected) {}

btVector3 SpringConstraint::WorldAnchorBody() const {
    return _body->getWorldTransform() * _anchorBody;
}

btVector3 SpringConstraint::WorldAnchorConnected() const {
    return _connected ? _connected->getWorldTransform() * _anchorConnected : _anchorConnected;
}

namespace {
btScalar LinearResponse(const btRigidBody* b, const btVector3& r, const btVector3& n) {
    // A missing or immovable body yields nothing, so the other end takes up all the motion.
    if (!b || b->getInvMass() == 0) return 0;
    const btVector3 rn = r.cross(n);
    return b->getInvMass() + rn.dot((b->getInvInertiaTensorWorld() * rn) * b->getAngularFactor());
}
// Velocity at the end of the step from external loads alone (gravity not yet applied).
btVector3 PointVelocity(const btRigidBody* b, const btVector3& r, btScalar h) {
    if (!b) return btVector3(0, 0, 0);
    btVector3 v = b->getVelocityInLocalPoint(r);
    if (b->getInvMass() != 0)
        v += (b->getGravity() + b->getTotalForce() * b->getInvMass()) * b->getLinearFactor() * h;
    return v;
}
}  // namespace

btVector3 SpringConstraint::Apply(btScalar h) {
    // Cleared first, so each early return also reports zero for this step.
    _lastImpulse.setZero();
    if (!_body || h <= 0) return _lastImpulse;
    const bool awake = _body->isActive() || (_connected && _connected->isActive());
    if (!awake) return _lastImpulse;

    const btVector3 pa = WorldAnchorBody(), pb = WorldAnchorConnected();
    const btVector3 d = pb - pa;
    const btScalar len = d.length();
    // Coinciding anchors give no direction to act along.
    if (len < btScalar(1e-6)) return _lastImpulse;
    // The sign carries the direction: with limits 0.5 to 2 and tolerance 0.025, length 2.1 gives
    // 0.075 (pull) and 0.2 gives -0.275 (push).
    btScalar excess = 0;
    if (len > _max + _tolerance)
        excess = len - (_max + _tolerance);
    else if (len < _min - _tolerance)
        excess = len - (_min - _tolerance);
    if (excess == 0) return _lastImpulse;

    const btVector3 n = d / len;
    const btVector3 ra = pa - _body->getCenterOfMassPosition();
    const btVector3 rb = _connected ? pb - _connected->getCenterOfMassPosition() : btVector3(0, 0, 0);
    const btScalar separating = n.dot(PointVelocity(_connected, rb, h) - PointVelocity(_body, ra, h));
    const btScalar response = LinearResponse(_body, ra, n) + LinearResponse(_connected, rb, n);
    // Backward Euler along the line; positive pulls the anchors together.
    const btScalar stiff = h * _spring + _damper;
    // The divisor keeps stiff springs stable. With h 0.02, spring 100, damper 5, response 1,
    // excess 0.1 and no separating speed, stiff is 7 and lambda is 0.2 / 1.14, about 0.175.
    btScalar lambda = h * (_spring * excess + stiff * separating) / (1 + h * response * stiff);
    if (!std::isfinite(lambda)) return _lastImpulse;
    const btVector3 impulse = n * lambda;
    _body->applyImpulse(impulse, ra);
    if (_connected) _connected->applyImpulse(-impulse, rb);
    _lastImpulse = impulse;
    return impulse;
}

}  // namespace Engine
