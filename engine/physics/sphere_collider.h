#pragma once
// SphereCollider: a sphere of `radius` about `center`; takes the largest absolute scale component.
#include "engine/physics/centered_collider.h"

namespace Engine {

class SphereCollider : public CenteredCollider {
    ENGINE_TYPE(SphereCollider, Collider, "Engine.SphereCollider", "Engine")

public:
    float radius() const { return _radius; }
    void set_radius(float value) { SetGeometry(_radius, value); }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Bounds ComputeBounds(const Vector3& center, const Quaternion& rotation,
                         const Vector3& scale) const override;
    bool ClosestLocalPoint(const Vector3& scale, Vector3& local) const override;

private:
    float _radius = 0.5f;
};

}  // namespace Engine
