#include "engine/physics/fixed_joint.h"
#include "engine/physics/bullet_world.h"

namespace Engine {

void FixedJoint::Configure(BulletJoint& joint, const BuildContext& c) {
    // The weld keeps the relative pose of the moment the joint is made.
    const btTransform inBody(btQuaternion::getIdentity(), c.anchorOnBody);
    const btTransform bodyWorld = c.body->getWorldTransform();
    const btTransform connectedWorld =
        c.connected ? c.connected->getWorldTransform() : btTransform::getIdentity();
    const btTransform inConnected = connectedWorld.inverse() * bodyWorld * inBody;
    btRigidBody& a = c.connected ? *c.connected : btTypedConstraint::getFixedBody();
    joint.SetConstraint(std::make_unique<btFixedConstraint>(a, *c.body, inConnected, inBody));
}

}  // namespace Engine
