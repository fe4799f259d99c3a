#pragma once
// Player: the character module that makes a character the player's. One live player at a time
// (Instance; a second live one throws at creation, a destroyed one no longer counts). Damage fails
// while invincible or dead, and from an attacker without a team, towards a player without one, or
// from an ally; otherwise it is subtracted (health may go below 0): reaching 0 or below kills and
// raises sDied before sDamaged. Each frame the player eases towards TargetPosition horizontally
// (height at once) and TargetRotation. Transitions stop shooting while they run and drive the jump.
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/characters/character_module.h"
#include "game/characters/damage.h"
#include "game/characters/damage_result.h"
#include "game/characters/idamagable.h"
#include "game/characters/team.h"
#include "game/section-actors/section_actor.h"
#include "game/weapons/audio_simulator.h"
#include "studio/core/optional.h"
#include "studio/mvvm/local_property.h"

namespace Game::Scripts::Runtime::Weapons {

class PlayerWeaponController;

// What a walk between sections tells the player: its timed events (1 jump started, 2 jump ending,
// 3 jump ended) and whether it defines one of a type.
class ITransitionEvents {
    ENGINE_INTERFACE(ITransitionEvents, "Game.Scripts.Runtime.Weapons.ITransitionEvents", "Game.Scripts")

public:
    enum EventType : int { Undefined = 0, JumpStarted = 1, JumpEnding = 2, JumpEnded = 3 };
    virtual ~ITransitionEvents() = default;
    virtual bool HasEvent(int type) const = 0;
    virtual ::Engine::EventSink<int>& EventReached() = 0;
};

class Player : public Characters::CharacterModule,
               public Characters::IDamagable,
               public Level::ISectionActor {
    ENGINE_TYPE(Player, Characters::CharacterModule, "Game.Scripts.Runtime.Player.Player", "Game.Scripts")

public:
    static constexpr const char* SecondPlayerMessage = "A player already exists";
    static constexpr const char* MissingJumpEventsMessage =
        "Transition path has no jump start or jump ending event";

    static ::Tarnwick::MVVM::Runtime::IReadOnlyProperty<::Engine::Ref<Player>>& Instance();
    static ::Tarnwick::MVVM::Runtime::LocalProperty<bool>& Invincible();
    static ::Engine::EventSink<>& sDied();
    static ::Engine::EventSink<>& sRevived();
    static ::Engine::EventSink<>& sReviveRejected();
    static ::Engine::EventSink<const Characters::DamageResult&>& sDamaged();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnDisable() override;
    void Init() override;

    // A section's volume and fight change nothing of the player itself.
    void OnSectionEnter(Level::LevelSection&) override {}
    void OnSectionExit(Level::LevelSection&) override {}
    void OnActorActivated() override {}
    void OnActorDeactivated() override {}

    bool Dead() const override { return _dead; }
    ::Engine::Ref<Characters::Team> GetTeam() const override { return _team; }
    ::Engine::Vector3 GetDamagablePosition() const override { return transform()->position(); }
    Characters::DamageResult TakeDamage(const Characters::Damage& damage) override;
    ::Engine::Ref<Characters::IDamagable> GetDamagable() override { return this; }

    void Revive();
    void RejectRevive();
    bool CanBeRevived() const { return _reviveCount < _maxReviveCount; }
    Characters::DamageResult DeathDamageResult() const { return _deathDamageResult; }
    const ::Engine::Ref<::Engine::Transform>& ShootSpot() const { return _shootSpot; }
    float Health() const { return _health; }
    const ::Engine::Ref<PlayerWeaponController>& WeaponController() const { return _weaponController; }

    void OnTransitionStarted(ITransitionEvents& path);
    void OnTransitionUpdate(float) {}
    void OnTransitionEnded();
    void UpdateTranslation(float positionT, float rotationT);
    void UpdateTranslation(float delta) {
        UpdateTranslation(_positionLerpSpeed * delta, _rotationLerpSpeed * delta);
    }
    void UpdateTranslation() { UpdateTranslation(1.0f, 1.0f); }
    void StartJump();
    void EndJump();
    void CompleteJump();

    ::Engine::Vector3 TargetPosition;
    ::Engine::Quaternion TargetRotation = ::Engine::Quaternion::identity();

    void set_Team(::Engine::Ref<Characters::Team> team) { _team = std::move(team); }
    void set_MaxHealth(float value) { _maxHealth = value; }

private:
    void LeaveTransition();
    void StopFootsteps();

    int _maxReviveCount = 1;
    float _maxHealth = 100.0f;
    ::Engine::Ref<Characters::Team> _team;
    ::Engine::Ref<::Engine::Transform> _shootSpot;
    float _positionLerpSpeed = 5.0f;
    float _rotationLerpSpeed = 5.0f;
    ::Tarnwick::Core::Runtime::Optional<Level::AudioSimulator> _footstepsSoundSimulator;
    ::Tarnwick::Core::Runtime::Optional<Level::AudioEventReference> _jumpSound;
    ::Tarnwick::Core::Runtime::Optional<Level::AudioEventReference> _landedSound;

    ::Engine::Ref<PlayerWeaponController> _weaponController;
    bool _dead = false;
    Characters::DamageResult _deathDamageResult;
    int _reviveCount = 0;
    float _health = 0.0f;
    ::Engine::RoutineHandle _footstepsRoutine;
    ITransitionEvents* _transition = nullptr;
    ::Engine::EventToken _transitionToken = 0;
};

}  // namespace Game::Scripts::Runtime::Weapons
