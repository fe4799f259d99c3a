/*
 * Derives half extents from the size and the node's scale, and uses them for the solver shape, the
 * bounds and the closest point. The three methods repeat the same formula and must change
 * together, or queries and contacts would disagree about where the box ends.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/value_types.h"

#include <algorithm>

#include "engine/physics/shape_util.h"

namespace Engine {

void BoxCollider::Describe(TypeBuilder<BoxCollider>& t) {
    DescribeCenter(t);
    t.Field("size", &BoxCollider::_size).SerializeField();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    const Vector3 s = ShapeUtil::Abs(_size);
    // Size (2, -4, 1) at scale (1, 1, 2) gives half extents (1, 2, 1).
    const btVector3 half(0.5f * s.x * scale.x, 0.5f * s.y * scale.y, 0.5f * s.z * scale.z);
    auto box = std::make_unique<btBoxShape>(half);
    // The margin follows the thinnest side; btBoxShape keeps its outer size when the margin
    // changes.
    box->setMargin(ShapeUtil::MarginFor(std::min({half.x(), half.y(), half.z()})));
    return box;
}

Bounds BoxCollider::ComputeBounds(const Vector3& center, const Quaternion& rotation,
                                  const Vector3& scale) const {
    const Vector3 s = ShapeUtil::Abs(_size);
    return ShapeUtil::RotatedBox(center, rotation,
                                 Vector3(0.5f * s.x * scale.x, 0.5f * s.y * scale.y, 0.5f * s.z * scale.z));
}

bool BoxCollider::ClosestLocalPoint(const Vector3& scale, Vector3& local) const {
    const Vector3 s = ShapeUtil::Abs(_size);
    const Vector3 half(0.5f * s.x * scale.x, 0.5f * s.y * scale.y, 0.5f * s.z * scale.z);
    // Clamps per axis: with half extents (1, 1, 1), (3, 0.5, -2) becomes (1, 0.5, -1). A point
    // inside stays where it is.
    local = Vector3::Max(-half, Vector3::Min(half, local));
    return true;
}

}  // namespace Engine
