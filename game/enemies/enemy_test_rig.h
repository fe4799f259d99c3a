/*
 * Builds a running enemy for tests in one constructor call: an animator controller is put together
 * in memory, the character modules are added to a ragdoll's root in a fixed order, the engine
 * steps one frame, and the animator is picked up last. A callback lets a test add its own modules
 * after the built-in ones. The two probes play the other side of an interface and keep what they
 * were given in public fields, which a test reads afterwards.
 */
#pragma once
// Test rig: an enemy on the engine's component ragdoll with a health module and an animations
// controller whose animator knows the combat, boss and shield parameters; stand-ins for a
// damagable target and the boss health bar.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/frame_loop.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/animations_controller.h"
#include "game/characters/boss_health_bar.h"
#include "game/characters/character_kinematic_ragdoll.h"
#include "game/characters/damagable_character.h"
#include "game/characters/damage_result.h"
#include "game/characters/ragdoll_test_rig.h"

namespace Game::Scripts::Runtime::Characters::Testing {

// Only the name is set, so no animation asset has to be loaded.
inline ::Engine::Ref<::Engine::AnimationClip> MakeClip(const std::string& name) {
    auto clip = ::Engine::ConfigAsset::CreateInstance<::Engine::AnimationClip>();
    clip->set_name(name);
    return clip;
}

struct EnemyRig {
    using Configure = std::function<void(RagdollCharacter&)>;

    // With kinematic false, neither a root Rigidbody nor a CharacterKinematicRagdoll is added and
    // the kinematic member stays empty, so a test that reads it has to pass true.
    explicit EnemyRig(const Configure& configure = {}, bool kinematic = false) {
        using ::Engine::AnimatorControllerParameterType;
        idle = MakeClip("Idle");
        walk = MakeClip("Walk");
        controller = ::Engine::ConfigAsset::CreateInstance<::Engine::RuntimeAnimatorController>();
        for (const char* name : {"IsMoving", "IsDead", "LeftArm", "Taunt"})
            controller->parameters.push_back({name, AnimatorControllerParameterType::Bool, 0, 0, false});
        controller->parameters.push_back({"Speed", AnimatorControllerParameterType::Float, 0, 0, false});
        for (const char* name : {"Attack", "Hit", "TearRope"})
            controller->parameters.push_back({name, AnimatorControllerParameterType::Trigger, 0, 0, false});
        // The states share their clips with the idle and walk members, which gives tests the very
        // clips the animator holds.
        controller->states = {{"Idle", 1, 1, {}, idle, {}}, {"Walk", 1, 1, {}, walk, {}}};
        // body is assigned only once make_unique returns, so configure has to work through its
        // argument c.
        body = std::make_unique<RagdollCharacter>([&](RagdollCharacter& c) {
            if (kinematic) c.root->AddComponent<::Engine::Rigidbody>();
            damagable = c.root->AddComponent<DamagableCharacter>();
            animations = c.root->AddComponent<AnimationsController>();
            animations->set_Controller(controller);
            if (kinematic) this->kinematic = c.root->AddComponent<CharacterKinematicRagdoll>();
            // Runs after the modules above are added, so the test's own modules can find them as
            // siblings.
            if (configure) configure(c);
        });
        ::Engine::Step(0.02);
        // Taken after the step, when the modules have had a frame to start.
        animator = animations->Animator();
    }

    ::Engine::Ref<::Engine::GameObject> Bone(::Engine::HumanoidBone bone) const {
        return body->physicsBones.at(bone)->gameObject();
    }

    ::Engine::Ref<::Engine::AnimationClip> idle, walk;
    ::Engine::Ref<::Engine::RuntimeAnimatorController> controller;
    std::unique_ptr<RagdollCharacter> body;
    ::Engine::Ref<DamagableCharacter> damagable;
    ::Engine::Ref<AnimationsController> animations;
    ::Engine::Ref<CharacterKinematicRagdoll> kinematic;
    ::Engine::Ref<::Engine::Animator> animator;
};

// A damagable that records the damage it takes and always accepts it.
class TargetProbe : public ::Engine::ScriptBehaviour, public IDamagable {
    ENGINE_TYPE_PLAIN(TargetProbe, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Characters.Testing.TargetProbe", "Tests")

public:
    bool Dead() const override { return false; }
    ::Engine::Ref<Team> GetTeam() const override { return {}; }
    ::Engine::Vector3 GetDamagablePosition() const override { return transform()->position(); }
    DamageResult TakeDamage(const Damage& damage) override {
        // Hits stay in order of arrival, the newest last.
        hits.push_back(damage);
        return DamageResult::Success(damage, false, this);
    }
    ::Engine::Ref<IDamagable> GetDamagable() override { return this; }

    std::vector<Damage> hits;
};

// A boss health bar that records what it follows.
class HealthBarProbe : public ::Engine::ScriptBehaviour, public IBossHealthBar {
    ENGINE_TYPE_PLAIN(HealthBarProbe, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Characters.Testing.HealthBarProbe", "Tests")

public:
    void SetLinkedValue(::Tarnwick::MVVM::Runtime::IReadOnlyProperty<float>& health,
                        float maxHealth) override {
        // Only the address is kept, so the property has to outlive any use of linked.
        linked = &health;
        max = maxHealth;
    }
    // max keeps its last value; a null linked alone says that nothing is followed.
    void ClearLinkedValue() override { linked = nullptr; }

    ::Tarnwick::MVVM::Runtime::IReadOnlyProperty<float>* linked = nullptr;
    float max = 0.0f;
};

}  // namespace Game::Scripts::Runtime::Characters::Testing
