#pragma once
// A collider whose shape sits at `center` in node space (box, sphere, capsule).
#include "engine/physics/collider.h"

namespace Engine {

class CenteredCollider : public Collider {
public:
    Vector3 center() const { return _center; }
    // A non-finite value is ignored.
    void set_center(Vector3 value) { SetGeometry(_center, value); }

protected:
    Vector3 LocalCenter() const override { return _center; }
    // Adds the serialized "center" field; each kind calls it first in its Describe.
    template <class T>
    static void DescribeCenter(TypeBuilder<T>& t) {
        t.Field("center", &CenteredCollider::_center).SerializeField();
    }

private:
    Vector3 _center = Vector3::zero();
};

}  // namespace Engine
