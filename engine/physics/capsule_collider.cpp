/*
 * Turns radius, height and direction into a Bullet capsule, world bounds and a nearest-point
 * answer. All three start from the same scaled radius and half segment, so they describe the same
 * solid. Edits go through the base class, which replaces the shape.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/core/value_types.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/physics/bullet_world.h"

namespace Engine {

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& t) {
    DescribeCenter(t);
    t.Field("radius", &CapsuleCollider::_radius).SerializeField();
    t.Field("height", &CapsuleCollider::_height).SerializeField();
    t.Field("direction", &CapsuleCollider::_direction).SerializeField();
}

void CapsuleCollider::set_direction(int value) {
    if (value < 0 || value > 2) {
        Debug::LogError("CapsuleCollider direction must be 0, 1 or 2 on '" + name() + "'", this);
        return;
    }
    _direction = value;
    GeometryChanged();
}

// With radius 0.5, height 2, direction Y and scale (1, 3, 2), the radius becomes 0.5 * 2 = 1 and
// half the height 3, leaving a half segment of 2. If the height is below the diameter the segment
// is 0 and the capsule is a sphere.
void CapsuleCollider::Scaled(const Vector3& scale, float& radius, float& halfSegment) const {
    // The field is serialized and can be set without set_direction, so out-of-range values count
    // as Y.
    const int d = _direction < 0 || _direction > 2 ? 1 : _direction;
    const float axisScale = scale[d];
    const float sideScale = std::max(scale[(d + 1) % 3], scale[(d + 2) % 3]);
    radius = std::fabs(_radius) * sideScale;
    const float half = 0.5f * std::fabs(_height) * axisScale;
    halfSegment = std::max(0.0f, half - radius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    float r, half;
    Scaled(scale, r, half);
    switch (_direction) {
        case 0:
            // Bullet's capsule height is the distance between the cap centres, not the total
            // length.
            return std::make_unique<btCapsuleShapeX>(r, 2 * half);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, 2 * half);
        default:
            return std::make_unique<btCapsuleShape>(r, 2 * half);
    }
}

Bounds CapsuleCollider::ComputeBounds(const Vector3& center, const Quaternion& rotation,
                                      const Vector3& scale) const {
    float r, half;
    Scaled(scale, r, half);
    Vector3 axis;
    axis[_direction < 0 || _direction > 2 ? 1 : _direction] = half;
    const Vector3 a = rotation * axis;
    Bounds b;
    b.set_center(center);
    // The segment's other end is -a, so absolute values cover both ends and r adds the caps.
    b.set_extents(Vector3(std::fabs(a.x) + r, std::fabs(a.y) + r, std::fabs(a.z) + r));
    return b;
}

bool CapsuleCollider::ClosestLocalPoint(const Vector3& scale, Vector3& local) const {
    float r, half;
    Scaled(scale, r, half);
    const int d = _direction < 0 || _direction > 2 ? 1 : _direction;
    Vector3 core;  // nearest point of the core segment
    core[d] = std::clamp(local[d], -half, half);
    const Vector3 out = local - core;
    const float length = out.magnitude();
    // Points inside stay as they are. The division is never by zero, since length exceeds a radius
    // that is not negative.
    if (length > r) local = core + out * (r / length);
    return true;
}

}  // namespace Engine
