#pragma once
// AnimationsController: the character module that owns the animator parameters of the animation
// rig: a moving flag, a speed, a dead flag, an attack trigger with a left-arm flag and a hit trigger
// (played on damage when asked). At Init it wraps the configured controller in an override
// controller whose clips map to themselves, so other modules can swap single clips at run time.
#include <memory>
#include <set>
#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "game/characters/animation_events_receiver.h"
#include "game/characters/character_module.h"

namespace Game::Scripts::Runtime::Characters {

struct DamageResult;

class IClipOverride {
public:
    virtual ~IClipOverride() = default;
    virtual ::Engine::Ref<::Engine::AnimationClip> OriginalClip() const = 0;
    virtual ::Engine::Ref<::Engine::AnimationClip> OverrideClip() const = 0;
    virtual bool OverrideSpeed() const = 0;
    virtual int SpeedHash() const = 0;
    virtual float Speed() const = 0;
};

struct ClipOverride : IClipOverride {
    ENGINE_RECORD_POLY(ClipOverride, void, "Game.Scripts.Runtime.Characters.ClipOverride", "Game.Scripts")

    ::Engine::Ref<::Engine::AnimationClip> OriginalClip() const override { return {}; }
    ::Engine::Ref<::Engine::AnimationClip> OverrideClip() const override { return _overrideClip; }
    bool OverrideSpeed() const override { return _overrideSpeed; }
    int SpeedHash() const override { return _speedHash; }
    float Speed() const override { return _speed; }

    ::Engine::Ref<::Engine::AnimationClip> _overrideClip;
    bool _overrideSpeed = false;
    float _speed = 1.0f;
    int _speedHash = 0;
};

// The original clip is given by code.
struct ImplicitClipOverride : ClipOverride {
    ENGINE_RECORD_POLY(ImplicitClipOverride, ClipOverride,
                       "Game.Scripts.Runtime.Characters.ImplicitClipOverride", "Game.Scripts")
    void Init(::Engine::Ref<::Engine::AnimationClip> originalClip, int speedHash) {
        _originalClip = std::move(originalClip);
        _speedHash = speedHash;
    }
    ::Engine::Ref<::Engine::AnimationClip> OriginalClip() const override { return _originalClip; }

private:
    ::Engine::Ref<::Engine::AnimationClip> _originalClip;
};

// The original clip and the speed parameter's name are configured.
struct ExplicitClipOverride : ClipOverride {
    ENGINE_RECORD_POLY(ExplicitClipOverride, ClipOverride,
                       "Game.Scripts.Runtime.Characters.ExplicitClipOverride", "Game.Scripts")
    void Init() { _speedHash = ::Engine::Animator::StringToHash(_speedParamName); }
    ::Engine::Ref<::Engine::AnimationClip> OriginalClip() const override { return _originalClip; }

    ::Engine::Ref<::Engine::AnimationClip> _originalClip;
    std::string _speedParamName;
};

class AnimationsController : public CharacterModule {
    ENGINE_TYPE(AnimationsController, CharacterModule, "Game.Scripts.Runtime.Characters.AnimationsController",
                "Game.Scripts")

public:
    static constexpr const char* OverrideControllerName = "CharacterOverrideController";
    // {0} the override's clip, {1} the controller.
    static constexpr const char* ForeignClipMessage =
        "Clip override of \"{0}\" can't be applied: controller \"{1}\" does not use that clip";

    void Init() override;
    void LateInit() override;
    void OnDestroy() override;

    // The animation rig's animator (from the owner's ragdoll), or nothing.
    ::Engine::Ref<::Engine::Animator> Animator() const;
    const ::Engine::Ref<::Engine::AnimatorOverrideController>& OverrideController() const {
        return _overrideController;
    }

    bool IsMoving() const;
    void set_IsMoving(bool value);
    bool IsDead() const;
    void set_IsDead(bool value);
    int SpeedFloatHash() const { return _speedHash; }
    void Attack(bool isLeftHand);
    void PlayHitAnimation();
    void SetCustomBool(const std::string& key, bool state);
    void SetCustomTrigger(const std::string& key);
    // InvalidOperationException when the original clip is not one of the controller's.
    void SetClipOverride(const IClipOverride& clip);
    void ResetClipOverride(const IClipOverride& clip);

    template <class T>
    ::Engine::Ref<T> CreateOrGetEventsReceiver() const {
        return AnimationEventsReceiver::CreateOrGet<T>(Animator());
    }

    void set_Controller(::Engine::Ref<::Engine::RuntimeAnimatorController> value) {
        _controller = std::move(value);
    }
    void set_HitOnDamage(bool value) { _hitOnDamage = value; }

private:
    void CheckClip(const IClipOverride& clip) const;
    void OnDamaged(const DamageResult& result);

    ::Engine::Ref<::Engine::RuntimeAnimatorController> _controller;
    std::string _isMovingBool = "IsMoving";
    std::string _speedFloat = "Speed";
    std::string _deathBool = "IsDead";
    std::string _attackTrigger = "Attack";
    std::string _leftArmBool = "LeftArm";
    std::string _hitTrigger = "Hit";
    bool _hitOnDamage = false;

    ::Engine::Ref<::Engine::Animator> _animator;
    ::Engine::Ref<::Engine::AnimatorOverrideController> _overrideController;
    std::set<const ::Engine::ObjectLife*> _controllerClips;
    int _isMovingHash = 0, _speedHash = 0, _deathHash = 0, _attackHash = 0, _leftArmHash = 0, _hitHash = 0;
    ::Engine::Ref<class DamagableCharacter> _damagable;
};

}  // namespace Game::Scripts::Runtime::Characters
