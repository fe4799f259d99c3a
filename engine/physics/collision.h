#pragma once
// What a collision callback receives: the other side of a collider pair and its contacts, seen
// from the receiving collider. Normals point from the other collider towards this one.
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace Engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;  // negative while penetrating
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

class Collision {
public:
    // The other collider, its body and the other side's object (its body's, else its own).
    Ref<Collider> collider() const { return _collider; }
    Ref<Rigidbody> rigidbody() const { return _rigidbody; }
    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;
    // The other side's velocity minus this side's, before the step.
    Vector3 relativeVelocity() const { return _relativeVelocity; }
    // Total impulse on this side over the step.
    Vector3 impulse() const { return _impulse; }
    int contactCount() const { return static_cast<int>(_contacts.size()); }
    // Throws ArgumentOutOfRangeException outside 0..contactCount-1.
    ContactPoint GetContact(int index) const;
    const std::vector<ContactPoint>& contacts() const { return _contacts; }

    // --- engine internals ---
    Ref<Collider> _collider;
    Ref<Rigidbody> _rigidbody;
    Vector3 _relativeVelocity;
    Vector3 _impulse;
    std::vector<ContactPoint> _contacts;
};

}  // namespace Engine
