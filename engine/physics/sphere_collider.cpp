/*
 * Turns a stored radius and the object's scale into a Bullet sphere, world bounds and
 * closest-point answers. All three derive the effective radius by the same expression, which must
 * stay identical or queries would disagree with the simulated shape.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/core/value_types.h"
#include "engine/physics/bullet_world.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
    DescribeCenter(t);
    t.Field("radius", &SphereCollider::_radius).SerializeField();
}

namespace {
float SphereScale(const Vector3& s) {
    return std::max({s.x, s.y, s.z});
}
}  // namespace

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(std::fabs(_radius) * SphereScale(scale));
}

// The rotation is unused because turning a sphere about its centre leaves its bounds unchanged.
Bounds SphereCollider::ComputeBounds(const Vector3& center, const Quaternion&, const Vector3& scale) const {
    const float r = std::fabs(_radius) * SphereScale(scale);
    Bounds b;
    b.set_center(center);
    b.set_extents(Vector3(r, r, r));
    return b;
}

bool SphereCollider::ClosestLocalPoint(const Vector3& scale, Vector3& local) const {
    const float r = std::fabs(_radius) * SphereScale(scale);
    const float d = local.magnitude();
    // Points inside stay put. With radius 0.5, (0, 0, 2) is scaled by 0.25 to (0, 0, 0.5).
    if (d > r) local = local * (r / d);
    return true;
}

}  // namespace Engine
