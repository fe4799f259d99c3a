#pragma once
// The Bullet-valued part of a Rigidbody, kept out of rigidbody.h so that users of bodies do not
// compile Bullet's headers. Only the physics library includes this.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/rigidbody.h"

namespace Engine {

struct Rigidbody::State {
    btVector3 com{0, 0, 0};  // centre of mass in the node's rotated frame
    btVector3 inertia{1, 1, 1};
    btVector3 force{0, 0, 0}, torque{0, 0, 0}, deltaV{0, 0, 0}, deltaW{0, 0, 0};
    btVector3 preStepVelocity{0, 0, 0};
};

}  // namespace Engine
