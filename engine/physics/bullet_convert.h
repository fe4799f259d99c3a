/*
 * Translates vectors and rotations between the engine and Bullet, and tests values for NaN and
 * infinity. Vectors are copied member by member, while rotations are normalised on the way into
 * Bullet but not on the way back.
 */
#pragma once
// Conversions between the engine's math types and Bullet's, and finiteness checks for values
// that must never reach the solver.
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"

namespace Engine::PhysicsConvert {

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
// The casts matter when Bullet is built with double precision, where btScalar is wider than float.
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}
// Zero quaternions (the default value) count as the identity.
inline btQuaternion ToBt(const Quaternion& q) {
    const btQuaternion b(q.x, q.y, q.z, q.w);
    const btScalar len2 = b.length2();
    // Written as a negated comparison so that a NaN length also yields the identity. A quaternion
    // (0, 0, 0, 2) has squared length 4 and is divided by 2, giving (0, 0, 0, 1).
    if (!(len2 > btScalar(1e-10))) return btQuaternion::getIdentity();
    return b / std::sqrt(len2);
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
                      static_cast<float>(q.w()));
}

inline bool Finite(float f) {
    return std::isfinite(f);
}
inline bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
inline bool Finite(const btVector3& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}
// The basis is tested through the quaternion computed from it, since btTransform stores a matrix.
inline bool Finite(const btTransform& t) {
    const btQuaternion q = t.getRotation();
    return Finite(t.getOrigin()) && std::isfinite(q.x()) && std::isfinite(q.y()) && std::isfinite(q.z()) &&
           std::isfinite(q.w());
}

}  // namespace Engine::PhysicsConvert
