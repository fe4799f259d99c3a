/*
 * Builds a complete ragdoll character for tests in one constructor. It creates the physics bones,
 * makes a twin node for each under a separate animation root, registers both sets with their
 * animators, then adds the ragdoll and character components. The character stays inactive until
 * the configure callback has run, so tests can change settings that are read on waking.
 */
#pragma once
// Test rig: a character whose physics rig is the engine's 11-bone component ragdoll and whose
// animation rig mirrors its nodes (no bodies), both mapped to humanoid bones through animators.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/component_ragdoll.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/character.h"

namespace Game::Scripts::Runtime::Characters::Testing {

struct RagdollCharacter {
    ::Engine::Ref<::Engine::GameObject> root;
    ::Engine::Ref<Character> character;
    ::Engine::Ref<ActiveRagdoll> ragdoll;
    ::Engine::Ref<::Engine::GameObject> animationRoot;
    std::map<::Engine::HumanoidBone, ::Engine::Ref<::Engine::Transform>> physicsBones, animationBones;

    // configure runs on the inactive character, before it wakes.
    explicit RagdollCharacter(const std::function<void(RagdollCharacter&)>& configure = {},
                              ::Engine::Vector3 scale = {1, 1, 1}) {
        using ::Engine::HumanoidBone;
        // Entry i describes body.bones[i], so the order must match the component ragdoll's bones.
        // The loop uses the bone type alone; the names are there for the reader.
        static const std::pair<const char*, HumanoidBone> kMap[] = {
            {"hips", HumanoidBone::Hips},
            {"spine", HumanoidBone::Spine},
            {"head", HumanoidBone::Head},
            {"upperArmL", HumanoidBone::LeftUpperArm},
            {"upperArmR", HumanoidBone::RightUpperArm},
            {"lowerArmL", HumanoidBone::LeftLowerArm},
            {"lowerArmR", HumanoidBone::RightLowerArm},
            {"upperLegL", HumanoidBone::LeftUpperLeg},
            {"upperLegR", HumanoidBone::RightUpperLeg},
            {"lowerLegL", HumanoidBone::LeftLowerLeg},
            {"lowerLegR", HumanoidBone::RightLowerLeg},
        };
        root = ::Engine::GameObject::Create("hero");
        // Inactive from the start, so that added components do not wake one by one before their
        // settings are complete.
        root->SetActive(false);
        root->transform()->set_localScale(scale);
        auto physicsRoot = ::Engine::GameObject::Create("physics", root->transform().Get());
        ::Engine::Testing::ComponentRagdoll body(::Engine::Vector3::zero());
        body.bones[0]->transform()->SetParent(physicsRoot->transform());
        auto physicsAnimator = physicsRoot->AddComponent<::Engine::Animator>();

        // Created without a parent, so neither the hero's scale nor its inactive state reaches the
        // animation rig.
        animationRoot = ::Engine::GameObject::Create("animation");
        auto animator = animationRoot->AddComponent<::Engine::Animator>();
        // Maps a physics node to its animation twin. Seeded with the two roots, it lets a bone
        // find the twin of its parent; at() throws if that parent has not been visited, so parents
        // must come before children in the bone list.
        std::map<::Engine::Transform*, ::Engine::Ref<::Engine::Transform>> mirror;
        mirror[physicsRoot->transform().Get()] = animationRoot->transform();
        for (std::size_t i = 0; i < body.bones.size(); ++i) {
            ::Engine::Ref<::Engine::Transform> node = body.bones[i]->transform();
            auto copy = ::Engine::GameObject::Create(node->name(), mirror.at(node->parent().Get()).Get());
            copy->transform()->set_localPosition(node->localPosition());
            copy->transform()->set_localRotation(node->localRotation());
            mirror[node.Get()] = copy->transform();
            const HumanoidBone type = kMap[i].second;
            physicsAnimator->SetBoneTransform(type, node);
            animator->SetBoneTransform(type, copy->transform());
            physicsBones[type] = node;
            animationBones[type] = copy->transform();
        }

        ragdoll = root->AddComponent<ActiveRagdoll>();
        ragdoll->set_physicsRigRoot(physicsRoot);
        ragdoll->set_animationRigRoot(animationRoot);
        ragdoll->physicsRigSettings().AttachBoneComponents = true;
        // PhysicsMimic passes over the hips, so a joint there would not be driven towards the
        // animation.
        ragdoll->physicsRigSettings().PhysicsMimicingIgnoreList = {HumanoidBone::Hips};
        character = root->AddComponent<Character>();
        if (configure) configure(*this);
        root->SetActive(true);
    }

    ::Engine::Ref<::Engine::ConfigurableJoint> Joint(::Engine::HumanoidBone bone) const {
        // at() throws for a bone outside the mapped ones.
        return physicsBones.at(bone)->GetComponent<::Engine::ConfigurableJoint>();
    }
};

}  // namespace Game::Scripts::Runtime::Characters::Testing
