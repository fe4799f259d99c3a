/*
 * Takes the push's strength from the true distance to the explosion and its direction from the
 * lowered point, so upwardsModifier tilts the push without changing its size.
 */
#include "engine/physics/explosion.h"

namespace Engine {

bool ExplosionPush(const btVector3& centerOfMass, btScalar force, const btVector3& position, btScalar radius,
                   btScalar upwardsModifier, btVector3& push) {
    // Cleared before the range check, so an unreached body gets a zero push.
    push.setZero();
    const btScalar distance = (centerOfMass - position).length();
    if (radius > 0 && distance > radius) return false;
    const btScalar magnitude = radius > 0 ? force * (1 - distance / radius) : force;
    const btVector3 up(0, 1, 0);
    const btVector3 from = position - up * upwardsModifier;
    btVector3 dir = centerOfMass - from;
    const btScalar len = dir.length();
    dir = len > btScalar(1e-6) ? dir / len : up;
    push = dir * magnitude;
    return true;
}

}  // namespace Engine
