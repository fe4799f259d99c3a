#pragma once
// SphereCollider: a sphere of `radius` about `center`; takes the largest absolute scale component.
#include "engine/physics/collider.h"

namespace Engine {

class SphereCollider : public Collider {
    ENGINE_TYPE(SphereCollider, Collider, "Engine.SphereCollider", "Engine")

public:
    Vector3 center() const { return _center; }
    void set_center(Vector3 value);
    float radius() const { return _radius; }
    void set_radius(float value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Bounds ComputeBounds(const Vector3& center, const Quaternion& rotation, const Vector3& scale) const override;
    Vector3 LocalCenter() const override { return _center; }

private:
    Vector3 _center = Vector3::zero();
    float _radius = 0.5f;
};

}  // namespace Engine
