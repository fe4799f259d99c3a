#pragma once
// Character controllers of special enemies.
//   GliderCharacterController: seats the rider on a Glider with glider poses and throws grenades at
//   the player's shoot spot from time to time (the glider pauses for the throw). A hit that would
//   ragdoll the rider, or a rope joining two shot points attached to the glider, drops the rider
//   once: the glider falls free and the rider lands, gets up after _fallTime (unless dead) and
//   fights on the ground like any close-combat enemy.
//   ShieldCharacterController: while the shield is on, only the shield can be hit or roped (the
//   body's colliders are off), damage does not ragdoll the bearer and it takes shield poses. The
//   shield torn off (or death) makes the body hittable again, once.
//   KinematicRagdollSectionActor, GliderSectionActor: pass the section's wake-up and sleep to the
//   kinematic ragdoll and the glider.
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "game/characters/animations_controller.h"
#include "game/characters/character_kinematic_ragdoll.h"
#include "game/characters/character_module.h"
#include "game/characters/damagable_character.h"
#include "game/enemies/character_combat.h"
#include "game/section-actors/section_actor.h"
#include "game/weapons/audio_simulator.h"
#include "game/weapons/equipment.h"
#include "game/weapons/glider.h"
#include "game/weapons/grenade.h"
#include "studio/core/optional.h"

namespace Game::Scripts::Runtime::Characters {

class GliderCharacterController : public CharacterModule, public Level::ISectionActor {
    ENGINE_TYPE(GliderCharacterController, CharacterModule,
                "Game.Scripts.Runtime.Characters.GliderCharacterController", "Game.Scripts")

public:
    static constexpr const char* NoGrenadeThrowerMessage =
        "GliderCharacterController: none of the rider's weapons throws grenades";
    static constexpr const char* NoShootSpotMessage =
        "GliderCharacterController: there is no player shoot spot to throw at";

    void Init() override;
    void LateInit() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnActorActivated() override;
    void OnActorDeactivated() override;

    std::vector<ExplicitClipOverride*> EnumerateOverrides() {
        return {&_attackOverride, &_idleOverride, &_walkOverride};
    }
    bool OnGlider() const { return _onGlider; }
    const ::Engine::Ref<Weapons::GrenadeThrower>& GrenadeThrower() const { return _grenadeThrower; }
    void TryDisableGliderSetup();

    void set_Glider(::Engine::Ref<Weapons::Glider> value) { _glider = std::move(value); }
    void set_FallTime(float value) { _fallTime = value; }
    void set_AttackTimes(::Engine::Vector2 activation, ::Engine::Vector2 between) {
        _activationAttackTime = activation;
        _attackTime = between;
    }

private:
    ::Engine::Routine AttackRoutine(float delay);
    void StartAttackRoutine(::Engine::Vector2 range);
    void OnAttack();
    void OnGliderRope(const std::shared_ptr<Ropes::RopeConnection>&) { TryDisableGliderSetup(); }
    void GetUp();

    ExplicitClipOverride _attackOverride;
    ExplicitClipOverride _idleOverride;
    ExplicitClipOverride _walkOverride;
    ExplicitClipOverride _fallOverride;
    ::Engine::Ref<Weapons::Glider> _glider;
    float _fallTime = 1.0f;
    ::Tarnwick::Core::Runtime::Optional<Level::AudioEventReference> _gliderDetachSound;
    ::Engine::Vector2 _activationAttackTime{1.0f, 2.0f};
    ::Engine::Vector2 _attackTime{5.0f, 10.0f};

    ::Engine::Ref<CharacterCombatReciever> _reciever;
    ::Engine::Ref<CharacterCombat> _combat;
    ::Engine::Ref<CharacterKinematicRagdoll> _kinematicRagdoll;
    ::Engine::Ref<DamagableCharacter> _damagable;
    bool _onGlider = true;
    ::Engine::Ref<Weapons::GrenadeThrower> _grenadeThrower;
    ::Engine::RoutineHandle _attackRoutine;
    ::Engine::RoutineHandle _getUpRoutine;
    ::Engine::EventToken _ropeToken = 0;
};

class ShieldCharacterController : public CharacterModule, public Level::ISectionActor {
    ENGINE_TYPE(ShieldCharacterController, CharacterModule,
                "Game.Scripts.Runtime.Characters.ShieldCharacterController", "Game.Scripts")

public:
    void Init() override;
    void LateInit() override;
    void OnDestroy() override;

    std::vector<ExplicitClipOverride*> EnumerateOverrides() {
        return {&_attackOverride, &_idleOverride, &_walkOverride, &_hitOverride};
    }
    bool ShieldActive() const { return _shieldActive; }
    void set_Shield(::Engine::Ref<Weapons::ShieldEquipment> value) { _shield = std::move(value); }

private:
    void SetBodyCollidersActive(bool active);
    void DisableShieldSetup(bool dead);

    ExplicitClipOverride _walkOverride;
    ExplicitClipOverride _attackOverride;
    ExplicitClipOverride _idleOverride;
    ExplicitClipOverride _hitOverride;
    ::Engine::Ref<Weapons::ShieldEquipment> _shield;

    bool _shieldActive = true;
    ::Engine::Ref<CharacterCombat> _combat;
    ::Engine::Ref<CharacterKinematicRagdoll> _kinematicRagdoll;
    ::Engine::Ref<DamagableCharacter> _damagable;
    ::Engine::Ref<Weapons::DetachableEquipment> _equipment;
    ::Engine::EventToken _diedToken = 0;
    ::Engine::EventToken _detachedToken = 0;
};

class KinematicRagdollSectionActor : public CharacterModule, public Level::ISectionActor {
    ENGINE_TYPE(KinematicRagdollSectionActor, CharacterModule,
                "Game.Scripts.Runtime.Characters.KinematicRagdollSectionActor", "Game.Scripts")

public:
    void Init() override { _kinematicRagdoll = Sibling<CharacterKinematicRagdoll>(); }
    void OnActorActivated() override {
        if (_kinematicRagdoll) _kinematicRagdoll->OnActorActivated();
    }
    void OnActorDeactivated() override {
        if (_kinematicRagdoll) _kinematicRagdoll->OnActorDeactivated();
    }

private:
    ::Engine::Ref<CharacterKinematicRagdoll> _kinematicRagdoll;
};

class GliderSectionActor : public ::Engine::ScriptBehaviour, public Level::ISectionActor {
    ENGINE_TYPE(GliderSectionActor, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Characters.GliderSectionActor", "Game.Scripts")

public:
    void Awake() override { _glider = GetComponent<Weapons::Glider>(); }
    void OnActorActivated() override {
        if (_glider) _glider->OnActorActivated();
    }
    void OnActorDeactivated() override {
        if (_glider) _glider->OnActorDeactivated();
    }

private:
    ::Engine::Ref<Weapons::Glider> _glider;
};

}  // namespace Game::Scripts::Runtime::Characters
