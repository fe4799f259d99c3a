#pragma once
// One query hit: the collider, its body, and where and how far along the query it was met.
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace Engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's attached body

    // The body's transform, else the collider's.
    Ref<Transform> transform() const;
};

}  // namespace Engine
