/*
 * Collects what a rig needs to know about one bone from its node, and measures the bone's
 * colliders. Without a node, the joint, body and rotation keep their defaults.
 */
#include "game/characters/bone.h"

#include <utility>

namespace Game::Scripts::Runtime::Characters {

// The node is passed on as a copy, so it can still be read for its colliders in the same argument
// list, whatever the order of evaluation.
Bone::Bone(::Engine::Ref<::Engine::Transform> transform, ::Engine::HumanoidBone boneType)
    : Bone(transform, boneType,
           transform ? transform->GetComponents<::Engine::Collider>()
                     : std::vector<::Engine::Ref<::Engine::Collider>>{}) {}

Bone::Bone(::Engine::Ref<::Engine::Transform> transform, ::Engine::HumanoidBone boneType,
           std::vector<::Engine::Ref<::Engine::Collider>> colliders)
    : Transform(std::move(transform)), BoneType(boneType), Colliders(std::move(colliders)) {
    if (!Transform) return;
    Joint = Transform->GetComponent<::Engine::ConfigurableJoint>();
    Rigidbody = Transform->GetComponent<::Engine::Rigidbody>();
    InitialRotation = Transform->localRotation();
}

Bone Bone::WithChildColliders() const {
    if (!Transform) return *this;
    // The constructor runs again, so the joint, body and InitialRotation are those of the node at
    // this call, not copies of this bone's values.
    return Bone(Transform, BoneType, Transform->GetComponentsInChildren<::Engine::Collider>(false));
}

::Engine::Bounds Bone::GetBounds() const {
    ::Engine::Bounds box(Transform ? Transform->position() : ::Engine::Vector3{}, {});
    // Empty entries are skipped. The box starts at the node, so it contains that point even when
    // the colliders lie away from it.
    for (const auto& collider : Colliders)
        if (collider) box.Encapsulate(collider->bounds());
    return box;
}

}  // namespace Game::Scripts::Runtime::Characters
