/*
 * Declares five modules that react to the DamagableCharacter beside them, held in a Ref that stays
 * empty until Init. References and tuning values arrive through serialized fields or the set_
 * functions, and belong in place before Init, which already shows the first face and fills the
 * bar. After that the events drive the private handlers, and the state they keep, such as the last
 * effect time or the active face, belongs to one instance.
 */
#pragma once
// What a character's health events look like, each module optional and driven only by events:
//   CharacterFeedbacks: a pooled effect at each hit; at death one above the body, turned to the
//   player, at most once per _powerfulDamageMinInterval of game time.
//   CharacterEmotes: one face at a time: angry, hurt for _damagedEyesLifetime after a hit or a rope
//   (each restarts it), dead.
//   CharacterHealthBar: a bar over the body that shows after each health change for _aliveTime and
//   fades in and out; hidden at start, gone at death.
//   CharacterRopeFeedbacks: the rope skin's small mesh where a rope bites, scaled per bone.
//   CharacterKeyDrop: a chance of a key where the character died.
#include <limits>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "engine/ui/canvas_group.h"
#include "game/characters/character_module.h"
#include "game/characters/damagable_character.h"
#include "game/characters/rig_config.h"
#include "game/level/key_drop_point.h"
#include "game/rope/rope.h"
#include "studio/core/optional.h"
#include "studio/mvvm/progress_bar_applicator.h"
#include "studio/pooling/pool_object_reference.h"
#include "studio/pooling/poolable_particle.h"
#include "studio/tweening/timer.h"

namespace Game::Scripts::Runtime::Characters {

class CharacterFeedbacks : public CharacterModule {
    ENGINE_TYPE(CharacterFeedbacks, CharacterModule, "Game.Scripts.Runtime.Characters.CharacterFeedbacks",
                "Game.Scripts")

public:
    using ParticlePool =
        ::Tarnwick::Pooling::Runtime::PoolObjectReference<::Tarnwick::Pooling::Runtime::PoolableParticle>;

    void Init() override;
    void OnDestroy() override;
    // Tells only whether the effect is switched on; the interval may still suppress a call to
    // PlayPowerfulDamageFX.
    bool powerfulDamageEnabled() const { return _powerfulDamageFX.Enabled; }
    // Nothing when off or too soon after the last one.
    void PlayPowerfulDamageFX();

    // Wrapping the pool in an Optional also switches the effect on, as it does in
    // set_PowerfulDamageFx.
    void set_DamageFx(ParticlePool pool) {
        _damageFx = ::Tarnwick::Core::Runtime::Optional<ParticlePool>(std::move(pool));
    }
    void set_PowerfulDamageFx(ParticlePool pool) {
        _powerfulDamageFX = ::Tarnwick::Core::Runtime::Optional<ParticlePool>(std::move(pool));
    }

private:
    void OnDamaged(const DamageResult& result);
    void OnDied(const DamageResult& result);

    ::Tarnwick::Core::Runtime::Optional<ParticlePool> _damageFx;
    ::Tarnwick::Core::Runtime::Optional<ParticlePool> _powerfulDamageFX;
    // In game seconds. The offset below is added in world axes to the top of the body, so by
    // default the effect sits one unit above it.
    float _powerfulDamageMinInterval = 0.5f;
    ::Engine::Vector3 _powerfulFXOffset{0, 1, 0};
    ::Engine::Ref<DamagableCharacter> _damagable;
    // Not 0, which would hold back an effect in the first half second of game time.
    float _lastPowerfulTime = std::numeric_limits<float>::lowest();
};

class CharacterEmotes : public CharacterModule {
    ENGINE_TYPE(CharacterEmotes, CharacterModule, "Game.Scripts.Runtime.Characters.CharacterEmotes",
                "Game.Scripts")

public:
    void Init() override;
    void OnDestroy() override;
    // The face last passed to Show; null before Init, or when that face was not set.
    const ::Engine::Ref<::Engine::GameObject>& ActiveEmote() const { return _activeEmote; }

    // Called after Init, this changes nothing on screen until the next Show, which then no longer
    // reaches the faces that were replaced.
    void set_Faces(::Engine::Ref<::Engine::GameObject> angry, ::Engine::Ref<::Engine::GameObject> dead,
                   ::Engine::Ref<::Engine::GameObject> damaged) {
        _angry = std::move(angry);
        _dead = std::move(dead);
        _damaged = std::move(damaged);
    }

private:
    void Show(const ::Engine::Ref<::Engine::GameObject>& face);
    void ShowHurt();
    void OnDamaged(const DamageResult& result);
    // Rope, bone and point are ignored: a connection shows the same face for the same time as a
    // hit that was survived.
    void OnRopeConnected(const ::Engine::Ref<Ropes::Rope>&, const ::Engine::Ref<BoneComponent>&,
                         const Ropes::ConnectedPoint&) {
        ShowHurt();
    }

    ::Engine::Ref<::Engine::GameObject> _angry;
    ::Engine::Ref<::Engine::GameObject> _dead;
    ::Engine::Ref<::Engine::GameObject> _damaged;
    // Read once, when Init creates the timer.
    float _damagedEyesLifetime = 1.0f;
    ::Engine::Ref<DamagableCharacter> _damagable;
    ::Engine::Ref<::Engine::GameObject> _activeEmote;
    // Null until Init, hence the checks before each use.
    std::shared_ptr<::Tarnwick::Tweening::Runtime::Timer> _damagedTimer;
};

class CharacterHealthBar : public CharacterModule {
    ENGINE_TYPE(CharacterHealthBar, CharacterModule, "Game.Scripts.Runtime.Characters.CharacterHealthBar",
                "Game.Scripts")

public:
    void Init() override;
    void Update() override;
    void OnDestroy() override;

    // Either may be null. Without the bar only the fade runs; without the group the bar still
    // moves and fills, but its opacity is left alone.
    void set_Bar(::Engine::Ref<::Tarnwick::MVVM::Runtime::ProgressBarApplicator> bar,
                 ::Engine::Ref<::Engine::CanvasGroup> group) {
        _progressBarApplicator = std::move(bar);
        _canvasGroup = std::move(group);
    }

private:
    void OnHealthChanged(const float&, const float&);

    ::Engine::Ref<::Tarnwick::MVVM::Runtime::ProgressBarApplicator> _progressBarApplicator;
    ::Engine::Ref<::Engine::CanvasGroup> _canvasGroup;
    // Counted from the latest change: changes at 0 and 1.5 s keep the bar's target at 1 until 3.5
    // s.
    float _aliveTime = 2.0f;
    // A rate per second, not a duration, so a higher value fades faster.
    float _floatFadeSpeed = 3.0f;
    ::Engine::Ref<DamagableCharacter> _damagable;
    // The tokens below use 0 for "not subscribed", and OnDestroy skips those.
    float _lastChangeTime = std::numeric_limits<float>::lowest();
    ::Engine::EventToken _healthToken = 0;
    ::Engine::EventToken _diedToken = 0;
};

class CharacterRopeFeedbacks : public CharacterModule {
    ENGINE_TYPE(CharacterRopeFeedbacks, CharacterModule,
                "Game.Scripts.Runtime.Characters.CharacterRopeFeedbacks", "Game.Scripts")

public:
    // One scale per bone, where the default serves bones that no override names. With a default of
    // 1.0 and an override of 0.5 for the head, the spine gets 1.0 and the head 0.5.
    class AnchorPointsConfig : public RigConfig<float> {
        ENGINE_RECORD_POLY(AnchorPointsConfig, RigConfig<float>,
                           "Game.Scripts.Runtime.Characters.CharacterRopeFeedbacks+AnchorPointsConfig",
                           "Game.Scripts")

        AnchorPointsConfig() : Super(1.0f, {}) {}
        AnchorPointsConfig(float defaultScale, std::vector<Override> overrides)
            : Super(defaultScale, std::move(overrides)) {}
        // The scale found for a bone is used as it is, with no adjustment by bone.
        float ProcessConfig(float value, ::Engine::HumanoidBone) const override { return value; }
    };

    void Init() override;
    void OnDestroy() override;
    void set_AnchorScales(AnchorPointsConfig config) { _anchorScales = std::move(config); }

private:
    void OnRopeConnected(const ::Engine::Ref<Ropes::Rope>& rope, const ::Engine::Ref<BoneComponent>& bone,
                         const Ropes::ConnectedPoint& point);

    // When false, a connection leaves no mark, whatever the skin offers.
    bool _spawnRopeAnchorPoint = true;
    AnchorPointsConfig _anchorScales;
    ::Engine::Ref<DamagableCharacter> _damagable;
};

// Chooses the moment and the place only; whether a key really appears is left to TryDrop on the
// KeyDropPoint of the same object.
class CharacterKeyDrop : public CharacterModule {
    ENGINE_TYPE(CharacterKeyDrop, CharacterModule, "Game.Scripts.Runtime.Characters.CharacterKeyDrop",
                "Game.Scripts")

public:
    static constexpr const char* NoDamagableMessage =
        "CharacterKeyDrop: the character has no DamagableCharacter";

    void Init() override;
    void OnDestroy() override;

private:
    void OnDied(const DamageResult& result);

    ::Engine::Ref<DamagableCharacter> _damagable;
    ::Engine::Ref<Level::KeyDropPoint> _keyDropPoint;
};

}  // namespace Game::Scripts::Runtime::Characters
