#pragma once
// Bone: one humanoid bone of a rig: its node, its colliders, and the joint, rigid body and local
// rotation found on the node when the Bone was made.
#include <vector>

#include "engine/core/math/bounds.h"
#include "engine/core/math/humanoid_bone.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"

namespace Game::Scripts::Runtime::Characters {

struct Bone {
    Bone() = default;
    // The colliders on the node itself.
    Bone(::Engine::Ref<::Engine::Transform> transform, ::Engine::HumanoidBone boneType);
    Bone(::Engine::Ref<::Engine::Transform> transform, ::Engine::HumanoidBone boneType,
         std::vector<::Engine::Ref<::Engine::Collider>> colliders);

    // The same bone with the active colliders of the node and its whole subtree.
    Bone WithChildColliders() const;
    // A zero-size box at the node's position, grown to enclose each collider's world bounds.
    ::Engine::Bounds GetBounds() const;

    ::Engine::Ref<::Engine::Transform> Transform;
    ::Engine::HumanoidBone BoneType = ::Engine::HumanoidBone::Hips;
    std::vector<::Engine::Ref<::Engine::Collider>> Colliders;
    ::Engine::Ref<::Engine::ConfigurableJoint> Joint;
    ::Engine::Ref<::Engine::Rigidbody> Rigidbody;
    ::Engine::Quaternion InitialRotation;
};

}  // namespace Game::Scripts::Runtime::Characters
