#include "engine/physics/box_collider.h"

#include "engine/core/value_types.h"

#include <algorithm>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/shape_util.h"

namespace Engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    t.Field("center", &BoxCollider::_center).SerializeField();
    t.Field("size", &BoxCollider::_size).SerializeField();
}

void BoxCollider::set_center(Vector3 value) {
    if (!PhysicsConvert::Finite(value)) return;
    _center = value;
    GeometryChanged();
}

void BoxCollider::set_size(Vector3 value) {
    if (!PhysicsConvert::Finite(value)) return;
    _size = value;
    GeometryChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    const Vector3 s = ShapeUtil::Abs(_size);
    const btVector3 half(0.5f * s.x * scale.x, 0.5f * s.y * scale.y, 0.5f * s.z * scale.z);
    auto box = std::make_unique<btBoxShape>(half);
    box->setMargin(ShapeUtil::MarginFor(std::min({half.x(), half.y(), half.z()})));
    return box;
}

Bounds BoxCollider::ComputeBounds(const Vector3& center, const Quaternion& rotation, const Vector3& scale) const {
    const Vector3 s = ShapeUtil::Abs(_size);
    return ShapeUtil::RotatedBox(center, rotation, Vector3(0.5f * s.x * scale.x, 0.5f * s.y * scale.y, 0.5f * s.z * scale.z));
}

}  // namespace Engine
