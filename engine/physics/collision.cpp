/*
 * Resolves the other side of a collision to an object and gives checked access to its contacts.
 */
#include "engine/physics/collision.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

Ref<GameObject> Collision::gameObject() const {
    // The body wins over the collider, so a hit on a child collider reports the object that
    // carries the body. With neither set, the result is a null Ref.
    if (_rigidbody) return _rigidbody->gameObject();
    if (_collider) return _collider->gameObject();
    return {};
}

Ref<Transform> Collision::transform() const {
    if (_rigidbody) return _rigidbody->transform();
    if (_collider) return _collider->transform();
    return {};
}

ContactPoint Collision::GetContact(int index) const {
    // Negative values are rejected before the cast to size_t, which would turn -1 into a huge
    // index.
    if (index < 0 || index >= contactCount())
        throw ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.",
            "index");
    return _contacts[static_cast<size_t>(index)];
}

}  // namespace Engine
