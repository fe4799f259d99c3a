#pragma once
// Boss: the module of a boss enemy. Woken by its section it links the boss health bar, taunts for
// _tauntDuration without walking, then walks. Damage knocks it back and stuns it (no walking for
// _stunDuration; each hit restarts the stun) instead of turning it into a ragdoll; death does. A
// rope joining two shot points stops its walking until torn off, _destroyRopeDelay seconds after it
// was attached; a rope tying the boss to itself is torn off too but does not stop it.
#include <map>
#include <set>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type.h"
#include "game/characters/bone_component.h"
#include "game/characters/boss_health_bar.h"
#include "game/characters/character_kinematic_ragdoll.h"
#include "game/characters/character_module.h"
#include "game/characters/damagable_character.h"
#include "game/rope/rope.h"
#include "game/section-actors/section_actor.h"
#include "game/weapons/audio_simulator.h"
#include "studio/core/optional.h"
#include "studio/mvvm/component_reference.h"

namespace Game::Scripts::Runtime::Characters {

class Boss : public CharacterModule, public Level::ISectionActor {
    ENGINE_TYPE(Boss, CharacterModule, "Game.Scripts.Runtime.Characters.Boss", "Game.Scripts")

public:
    void Init() override {}
    void LateInit() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnActorActivated() override;
    void OnActorDeactivated() override;

    bool Taunting() const { return _tauntRoutine.IsRunning(); }
    bool Stunned() const { return _stunRoutine.IsRunning(); }
    bool HoldsRope(const ::Engine::Ref<Ropes::Rope>& rope) const;
    bool TearOffPending(const ::Engine::Ref<Ropes::Rope>& rope) const;

    void set_HealthBar(::Engine::Ref<IBossHealthBar> bar) { _healthBar.SetDirectReference(std::move(bar)); }
    void set_Durations(float taunt, float stun, float destroyRope) {
        _tauntDuration = taunt;
        _stunDuration = stun;
        _destroyRopeDelay = destroyRope;
    }

private:
    using RopeKey = const ::Engine::ObjectLife*;

    void OnDamaged(const DamageResult& result);
    void OnDied(const DamageResult& result);
    void OnRopeConnected(const ::Engine::Ref<Ropes::Rope>& rope, const ::Engine::Ref<BoneComponent>& bone,
                         const Ropes::ConnectedPoint& point);
    void OnRopeDisconnected(const ::Engine::Ref<Ropes::Rope>& rope, const ::Engine::Ref<BoneComponent>& bone,
                            const Ropes::ConnectedPoint& point);
    void OnBoneBreaked(const ::Engine::Ref<BoneComponent>& bone, float force);
    void Forget(const ::Engine::Ref<Ropes::Rope>& rope);
    void CancelTearOff(const ::Engine::Ref<Ropes::Rope>& rope);
    void UpdateWalking();
    void StopStun();
    void ClearHealthBar();
    void SetMoving(bool moving);
    bool Dead() const { return _damagable && _damagable->Dead(); }

    std::string _tauntAnimationBool = "Taunt";
    float _tauntDuration = 1.0f;
    ::Tarnwick::Core::Runtime::Optional<Level::AudioEventReference> _tauntSound;
    float _stunDuration = 2.0f;
    float _knockbackForce = 1.0f;
    float _knockbackUpForce = 1.0f;
    float _destroyRopeDelay = 2.0f;
    std::string _destroyRopeAnimationTrigger = "TearRope";
    ::Tarnwick::MVVM::Runtime::ComponentReference<IBossHealthBar> _healthBar;

    ::Engine::Ref<DamagableCharacter> _damagable;
    ::Engine::Ref<CharacterKinematicRagdoll> _kinematicRagdoll;
    ::Engine::Ref<RigController> _rig;
    ::Engine::RoutineHandle _stunRoutine;
    ::Engine::RoutineHandle _tauntRoutine;
    std::vector<::Engine::Ref<Ropes::Rope>> _ropes;
    std::map<RopeKey, ::Engine::Ref<Ropes::Rope>> _ropeByBone;  // keyed by the bone component
    std::map<RopeKey, ::Engine::RoutineHandle> _destroyRequests;
    ::Engine::Ref<IBossHealthBar> _linkedBar;
};

}  // namespace Game::Scripts::Runtime::Characters
