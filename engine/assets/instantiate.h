#pragma once
// Instantiate: clones of scene objects, components and assets through their serialized fields.
//
// - A GameObject is cloned with its whole subtree; a component clones its whole object and returns
//   the clone's matching component. Serialized fields are copied (records and polymorphic values as
//   new copies, sharing kept); references to objects inside the copied tree point to the copies,
//   others are kept. Non-serialized state takes construction defaults. The clone is named
//   name + "(Clone)".
// - Without a parent the clone is a root of the active scene with the original's world pose; with a
//   parent it is the parent's last child, in the parent's scene, with the original's local pose; with
//   a position and rotation those are its world pose.
// - Clones get OnAfterDeserialize, then (when active) Awake for all and OnEnable for all inside the
//   call; Start comes later.
// - An asset (configuration, data or text) is copied into a new asset owned by the registry, enabled.
// A null or destroyed original throws ArgumentException.
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace Engine {

Ref<Object> Instantiate(const Object* original);
Ref<Object> Instantiate(const Object* original, Transform* parent);
Ref<Object> Instantiate(const Object* original, Vector3 position, Quaternion rotation);
Ref<Object> Instantiate(const Object* original, Vector3 position, Quaternion rotation, Transform* parent);

template <class T>
Ref<T> Instantiate(const Ref<T>& original) {
    return RefCast<T>(Instantiate(original.GetObject()));
}
template <class T, class P>
Ref<T> Instantiate(const Ref<T>& original, const Ref<P>& parent) {
    return RefCast<T>(Instantiate(original.GetObject(), static_cast<Transform*>(parent.Get())));
}
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation) {
    return RefCast<T>(Instantiate(original.GetObject(), position, rotation));
}
template <class T, class P>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation, const Ref<P>& parent) {
    return RefCast<T>(
        Instantiate(original.GetObject(), position, rotation, static_cast<Transform*>(parent.Get())));
}

}  // namespace Engine
