#pragma once
// CapsuleCollider: `height` is the total length along axis `direction` (0 X, 1 Y, 2 Z), caps
// included. The axis scale component scales the height, the larger of the other two the radius.
#include "engine/physics/centered_collider.h"

namespace Engine {

class CapsuleCollider : public CenteredCollider {
    ENGINE_TYPE(CapsuleCollider, Collider, "Engine.CapsuleCollider", "Engine")

public:
    float radius() const { return _radius; }
    void set_radius(float value) { SetGeometry(_radius, value); }
    float height() const { return _height; }
    void set_height(float value) { SetGeometry(_height, value); }
    int direction() const { return _direction; }
    // 0, 1 or 2; other values are refused with an error.
    void set_direction(int value);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Bounds ComputeBounds(const Vector3& center, const Quaternion& rotation,
                         const Vector3& scale) const override;
    bool ClosestLocalPoint(const Vector3& scale, Vector3& local) const override;

private:
    // Scaled radius and half length of the core segment.
    void Scaled(const Vector3& scale, float& radius, float& halfSegment) const;

    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace Engine
