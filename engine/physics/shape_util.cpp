/*
 * Derives the numbers colliders need from their dimensions: a collision margin, the world bounds
 * of a turned box, and a volume. The functions keep no state and can be called in any order.
 */
#include "engine/physics/shape_util.h"

#include <algorithm>
#include <cmath>

namespace Engine::ShapeUtil {

btScalar MarginFor(btScalar halfSize) {
    // A half size of 0.1 gives 0.025; from 0.16 upward the cap of 0.04 holds. Negative sizes count
    // as zero.
    return std::min(btScalar(0.04), std::max(halfSize, btScalar(0)) * btScalar(0.25));
}

Bounds RotatedBox(const Vector3& center, const Quaternion& rotation, const Vector3& half) {
    const Vector3 ax = rotation * Vector3(half.x, 0, 0);
    const Vector3 ay = rotation * Vector3(0, half.y, 0);
    const Vector3 az = rotation * Vector3(0, 0, half.z);
    // Each turned half axis adds its absolute reach along every world axis. Half extents (1, 2, 3)
    // turned 90° about Z give (2, 1, 3).
    const Vector3 ext(std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                      std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                      std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z));
    Bounds b;
    b.set_center(center);
    b.set_extents(ext);
    return b;
}

btScalar Volume(const btCollisionShape* shape) {
    if (!shape) return 0;
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            return 8 * h.x() * h.y() * h.z();
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius();
            return btScalar(4.0 / 3.0) * SIMD_PI * r * r * r;
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto* c = static_cast<const btCapsuleShape*>(shape);
            // getHalfHeight covers the cylindrical part alone; the two caps add up to one full
            // sphere.
            const btScalar r = c->getRadius(), len = 2 * c->getHalfHeight();
            return SIMD_PI * r * r * len + btScalar(4.0 / 3.0) * SIMD_PI * r * r * r;
        }
        default: {
            btTransform id;
            id.setIdentity();
            btVector3 lo, hi;
            shape->getAabb(id, lo, hi);
            const btVector3 d = hi - lo;
            // Inverted bounds could make the product negative, so it is clamped to zero.
            return std::max(btScalar(0), d.x() * d.y() * d.z());
        }
    }
}

}  // namespace Engine::ShapeUtil
