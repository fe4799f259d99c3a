#pragma once
// BoxCollider: a box of `size` about `center` (node space); scales per axis with the node.
#include "engine/physics/collider.h"

namespace Engine {

class BoxCollider : public Collider {
    ENGINE_TYPE(BoxCollider, Collider, "Engine.BoxCollider", "Engine")

public:
    Vector3 center() const { return _center; }
    void set_center(Vector3 value);
    Vector3 size() const { return _size; }
    void set_size(Vector3 value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Bounds ComputeBounds(const Vector3& center, const Quaternion& rotation, const Vector3& scale) const override;
    Vector3 LocalCenter() const override { return _center; }

private:
    Vector3 _center = Vector3::zero();
    Vector3 _size = Vector3::one();
};

}  // namespace Engine
