// Collider::ClosestPoint: the shape's own geometry, in the node's frame about the world centre.
#include "engine/core/debug.h"
#include "engine/physics/collider.h"

namespace Engine {

bool Collider::ClosestLocalPoint(const Vector3&, Vector3&) const {
    return false;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    if (!_live) return position;
    const Vector3 center = WorldCenter();
    const Quaternion rotation = WorldRotation();
    const Vector3 local = Quaternion::Inverse(rotation) * (position - center);
    Vector3 nearest = local;
    if (!ClosestLocalPoint(AbsScale(), nearest)) {
        Debug::LogWarning(ColliderText::ClosestPointUnsupported, this);
        return position;
    }
    // Inside: the point itself, without the round trip through the rotation.
    if (nearest.x == local.x && nearest.y == local.y && nearest.z == local.z) return position;
    return center + rotation * nearest;
}

}  // namespace Engine
