#pragma once
// BoxCollider: a box of `size` about `center` (node space); scales per axis with the node.
#include "engine/physics/centered_collider.h"

namespace Engine {

class BoxCollider : public CenteredCollider {
    ENGINE_TYPE(BoxCollider, Collider, "Engine.BoxCollider", "Engine")

public:
    Vector3 size() const { return _size; }
    void set_size(Vector3 value) { SetGeometry(_size, value); }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Bounds ComputeBounds(const Vector3& center, const Quaternion& rotation,
                         const Vector3& scale) const override;
    bool ClosestLocalPoint(const Vector3& scale, Vector3& local) const override;

private:
    Vector3 _size = Vector3::one();
};

}  // namespace Engine
