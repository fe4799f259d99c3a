#include "engine/physics/sphere_collider.h"

#include "engine/core/value_types.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_convert.h"

namespace Engine {

void SphereCollider::Describe(TypeBuilder<SphereCollider>& t) {
    t.Field("center", &SphereCollider::_center).SerializeField();
    t.Field("radius", &SphereCollider::_radius).SerializeField();
}

void SphereCollider::set_center(Vector3 value) {
    if (!PhysicsConvert::Finite(value)) return;
    _center = value;
    GeometryChanged();
}

void SphereCollider::set_radius(float value) {
    if (!std::isfinite(value)) return;
    _radius = value;
    GeometryChanged();
}

namespace {
float SphereScale(const Vector3& s) { return std::max({s.x, s.y, s.z}); }
}  // namespace

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(std::fabs(_radius) * SphereScale(scale));
}

Bounds SphereCollider::ComputeBounds(const Vector3& center, const Quaternion&, const Vector3& scale) const {
    const float r = std::fabs(_radius) * SphereScale(scale);
    Bounds b;
    b.set_center(center);
    b.set_extents(Vector3(r, r, r));
    return b;
}

}  // namespace Engine
