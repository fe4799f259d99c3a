#pragma once
// Helpers shared by the collider shapes: margins, rotated boxes, volumes.
#include <btBulletCollisionCommon.h>

#include "engine/core/math/bounds.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"

namespace Engine::ShapeUtil {

// Collision margin for a shape whose smallest half size is `halfSize`: Bullet's default, or less
// for thin shapes so the margin never eats the geometry.
btScalar MarginFor(btScalar halfSize);

// World box of a box of half extents `half` at `center` turned by `rotation`.
Bounds RotatedBox(const Vector3& center, const Quaternion& rotation, const Vector3& half);

// Volume of a collider shape (the box of its bounds for meshes and hulls).
btScalar Volume(const btCollisionShape* shape);

inline Vector3 Abs(const Vector3& v) {
    return Vector3(v.x < 0 ? -v.x : v.x, v.y < 0 ? -v.y : v.y, v.z < 0 ? -v.z : v.z);
}

}  // namespace Engine::ShapeUtil
