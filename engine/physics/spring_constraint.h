#pragma once
// Soft distance constraint for ropes: no force while the anchors' distance lies in
// [minDistance − tolerance, maxDistance + tolerance]; outside, spring × excess (measured
// from that band) plus damping along the line, applied as an implicit impulse before the solve.
#include <btBulletDynamicsCommon.h>

namespace Engine {

class SpringConstraint {
public:
    // `connected` may be null: the far anchor is then a world point.
    SpringConstraint(btRigidBody* body, btRigidBody* connected);

    btRigidBody* Body() const { return _body; }
    btRigidBody* Connected() const { return _connected; }

    void SetAnchors(const btVector3& onBody, const btVector3& onConnected) {
        _anchorBody = onBody;
        _anchorConnected = onConnected;
    }
    void SetSpring(btScalar spring, btScalar damper) {
        _spring = spring;
        _damper = damper;
    }
    void SetLimits(btScalar minDistance, btScalar maxDistance, btScalar tolerance) {
        _min = minDistance;
        _max = maxDistance;
        _tolerance = tolerance;
    }

    btVector3 WorldAnchorBody() const;
    btVector3 WorldAnchorConnected() const;
    btScalar Distance() const { return (WorldAnchorConnected() - WorldAnchorBody()).length(); }

    // Applies this step's impulse; returns the linear impulse given to the body (world).
    btVector3 Apply(btScalar h);
    const btVector3& LastImpulse() const { return _lastImpulse; }

private:
    btRigidBody* _body;
    btRigidBody* _connected;
    btVector3 _anchorBody{0, 0, 0}, _anchorConnected{0, 0, 0};
    btScalar _spring = 10, _damper = btScalar(0.2);
    btScalar _min = 0, _max = 0, _tolerance = btScalar(0.025);
    btVector3 _lastImpulse{0, 0, 0};
};

}  // namespace Engine
