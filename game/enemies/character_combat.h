#pragma once
// Close combat of non-player characters.
//   CharacterFollower: turns the character towards its target (the player, taken at start or when
//   the section wakes the character) and measures the distance to it each frame.
//   CharacterCombat: two hands that may hold spawned weapons. While AttackCloseToTarget is on and
//   the target is within the attack radius it asks every eligible hand for an attack animation each
//   frame; the clip's strike event kills whatever damagable the target's own object provides, if the
//   target is still in range and the character alive.
//   WeaponHolderPoint: marks where a hand's weapon goes under a hand bone of the physics rig.
#include <limits>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"
#include "game/characters/character_combat_reciever.h"
#include "game/characters/character_module.h"
#include "game/characters/damagable_character.h"
#include "game/section-actors/section_actor.h"
#include "game/weapons/weapon_item_component.h"

namespace Game::Scripts::Runtime::Characters {

class WeaponHolderPoint : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(WeaponHolderPoint, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Characters.WeaponHolderPoint", "Game.Scripts")
};

class CharacterFollower : public CharacterModule, public Level::ISectionActor {
    ENGINE_TYPE(CharacterFollower, CharacterModule, "Game.Scripts.Runtime.Characters.CharacterFollower",
                "Game.Scripts")

public:
    void Init() override;
    void Update() override;
    void OnActorActivated() override;

    const ::Engine::Ref<::Engine::Transform>& Target() const { return _target; }
    // Infinity without a target or before the first measurement.
    float DistanceToTarget() const;

    void set_Target(::Engine::Ref<::Engine::Transform> value) { _target = std::move(value); }
    void set_FillWithPlayerAtStart(bool value) { _fillWithPlayerAtStart = value; }
    void set_FillWithPlayerAtActorActivated(bool value) { _fillWithPlayerAtActorActivated = value; }

private:
    void TakePlayer();

    ::Engine::Ref<::Engine::Transform> _target;
    bool _fillWithPlayerAtStart = false;
    bool _fillWithPlayerAtActorActivated = true;
    ::Engine::Ref<DamagableCharacter> _damagable;
    float _distanceToTarget = std::numeric_limits<float>::infinity();
};

class CharacterCombat : public CharacterModule {
    ENGINE_TYPE(CharacterCombat, CharacterModule, "Game.Scripts.Runtime.Characters.CharacterCombat",
                "Game.Scripts")

public:
    using Reciever = CharacterCombatReciever;

    struct HandConfig {
        ENGINE_RECORD(HandConfig, void, "Game.Scripts.Runtime.Characters.CharacterCombat+HandConfig",
                      "Game.Scripts")
        bool spawnWeapon = false;
        ::Engine::Ref<Weapons::WeaponItemComponent> defaultWeapon;
        bool attackWithoutWeapon = false;
    };

    enum class HandType : int { Left = 0, Right = 1 };

    struct Hand {
        HandConfig Config;
        HandType Type = HandType::Left;
        ::Engine::Ref<::Engine::Transform> Holder;
        ::Engine::Ref<Weapons::WeaponItemComponent> Weapon;
    };

    void Init() override;
    void Update() override;
    void OnDestroy() override;

    std::vector<Hand*> EnumerateHands() { return {&_leftHand, &_rightHand}; }
    std::vector<::Engine::Ref<Weapons::WeaponItemComponent>> EnumerateWeapons() const;
    // ArgumentOutOfRangeException for any other value.
    Hand& TypeToHand(HandType type);
    bool TryAttack();
    void Attack(HandType type);
    void SpawnWeapon(const ::Engine::Ref<Weapons::WeaponItemComponent>& weapon, Hand& hand);
    void RemoveWeapon(Hand& hand);

    bool AttackCloseToTarget() const { return _attackCloseToTarget; }
    void set_AttackCloseToTarget(bool value) { _attackCloseToTarget = value; }
    float AttackRadius() const { return _attackRadius; }
    void set_AttackRadius(float value) { _attackRadius = value; }
    void set_HandConfigs(HandConfig left, HandConfig right) {
        _leftHandConfig = std::move(left);
        _rightHandConfig = std::move(right);
    }
    Hand& LeftHand() { return _leftHand; }
    Hand& RightHand() { return _rightHand; }

private:
    void OnAttack();
    bool TargetInRange() const;
    bool IsDead() const { return _damagable && _damagable->Dead(); }
    ::Engine::Ref<::Engine::Transform> FindHolder(::Engine::HumanoidBone bone) const;

    HandConfig _leftHandConfig;
    HandConfig _rightHandConfig;
    bool _attackCloseToTarget = false;
    float _attackRadius = 0.5f;

    Hand _leftHand;
    Hand _rightHand;
    ::Engine::Ref<CharacterFollower> _follower;
    ::Engine::Ref<DamagableCharacter> _damagable;
    ::Engine::Ref<Reciever> _reciever;
};

}  // namespace Game::Scripts::Runtime::Characters
