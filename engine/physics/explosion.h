#pragma once
// Explosion push on a body, applied at its centre of mass in the caller's force mode:
// nothing beyond the radius (radius > 0); magnitude force × (1 − d / radius), or force when the
// radius is not positive; direction from the explosion lowered by upwardsModifier towards the
// centre, or straight up when they coincide.
#include <btBulletDynamicsCommon.h>

namespace Engine {

// false when the body is out of reach; otherwise the push vector.
bool ExplosionPush(const btVector3& centerOfMass, btScalar force, const btVector3& position, btScalar radius,
                   btScalar upwardsModifier, btVector3& push);

}  // namespace Engine
