/*
 * Turns character state into animator parameters and swaps single clips through an override
 * controller. Init looks up the animator, hashes the parameter names and records which clips the
 * controller owns; LateInit then subscribes to the damage event, and OnDestroy undoes that.
 * Without an animator the setters do nothing and the state getters return false, whereas the clip
 * override calls throw for a clip the controller does not contain.
 */
#include "game/characters/animations_controller.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/damagable_character.h"

namespace Game::Scripts::Runtime::Characters {

using ::Engine::Ref;

void ClipOverride::Describe(::Engine::TypeBuilder<ClipOverride>& t) {
    t.Field("OverrideClip", &ClipOverride::_overrideClip).Public();
    t.Field("OverrideSpeed", &ClipOverride::_overrideSpeed).Public();
    t.Field("Speed", &ClipOverride::_speed).Public();
    t.Field("SpeedHash", &ClipOverride::_speedHash).Public();
}

// Adds no fields of its own to the description.
void ImplicitClipOverride::Describe(::Engine::TypeBuilder<ImplicitClipOverride>&) {}

void ExplicitClipOverride::Describe(::Engine::TypeBuilder<ExplicitClipOverride>& t) {
    t.Field("_originalClip", &ExplicitClipOverride::_originalClip).SerializeField();
    t.Field("_speedParamName", &ExplicitClipOverride::_speedParamName).SerializeField();
}

void AnimationsController::Describe(::Engine::TypeBuilder<AnimationsController>& t) {
    t.Field("_controller", &AnimationsController::_controller).SerializeField();
    t.Field("_isMovingBool", &AnimationsController::_isMovingBool).SerializeField();
    t.Field("_speedFloat", &AnimationsController::_speedFloat).SerializeField();
    t.Field("_deathBool", &AnimationsController::_deathBool).SerializeField();
    t.Field("_attackTrigger", &AnimationsController::_attackTrigger).SerializeField();
    t.Field("_leftArmBool", &AnimationsController::_leftArmBool).SerializeField();
    t.Field("_hitTrigger", &AnimationsController::_hitTrigger).SerializeField();
    t.Field("_hitOnDamage", &AnimationsController::_hitOnDamage).SerializeField();
}

// Walks from the ragdoll to its animation rig and returns an empty reference if either is absent.
Ref<::Engine::Animator> AnimationsController::Animator() const {
    const Ref<ActiveRagdoll> ragdoll = Ragdoll();
    if (!ragdoll || !ragdoll->AnimationRig()) return {};
    return ragdoll->AnimationRig()->Animator();
}

void AnimationsController::Init() {
    // Has to stay above the using line: here the name means the member function, while after it
    // the same name means the engine's class, whose StringToHash is called.
    _animator = Animator();
    using ::Engine::Animator;
    _isMovingHash = Animator::StringToHash(_isMovingBool);
    _speedHash = Animator::StringToHash(_speedFloat);
    _deathHash = Animator::StringToHash(_deathBool);
    _attackHash = Animator::StringToHash(_attackTrigger);
    _leftArmHash = Animator::StringToHash(_leftArmBool);
    _hitHash = Animator::StringToHash(_hitTrigger);
    // Emptied before the early return, so without a controller the set stays empty and CheckClip
    // rejects every clip.
    _controllerClips.clear();
    if (!_controller) return;
    for (const Ref<::Engine::AnimationClip>& clip : _controller->animationClips())
        _controllerClips.insert(clip.Identity());
    _overrideController = ::Engine::ConfigAsset::CreateInstance<::Engine::AnimatorOverrideController>();
    _overrideController->set_runtimeAnimatorController(_controller);  // every clip maps to itself
    _overrideController->set_name(OverrideControllerName);
    // From here on the animator plays through the override controller, so later changes to its
    // clip table take effect without assigning it again.
    if (_animator) _animator->set_runtimeAnimatorController(_overrideController);
}

void AnimationsController::LateInit() {
    _damagable = Sibling<DamagableCharacter>();
    // The damage component is required, so start-up fails here instead of leaving hits without a
    // reaction.
    if (!_damagable)
        throw ::Engine::InvalidOperationException("AnimationsController needs a DamagableCharacter");
    _damagable->Damaged.Add(this, &AnimationsController::OnDamaged);
}

void AnimationsController::OnDestroy() {
    // The guard covers a module destroyed before LateInit found the component, when there is no
    // subscription to remove.
    if (_damagable) _damagable->Damaged.Remove(this, &AnimationsController::OnDamaged);
    _damagable = {};
    CharacterModule::OnDestroy();
}

void AnimationsController::OnDamaged(const DamageResult& result) {
    // A hit that dealt no damage, with an amount of 0, plays nothing even when the option is on.
    if (_hitOnDamage && result.DealtDamageAmount > 0.0f) PlayHitAnimation();
}

bool AnimationsController::IsMoving() const {
    return _animator && _animator->GetBool(_isMovingHash);
}
void AnimationsController::set_IsMoving(bool value) {
    if (_animator) _animator->SetBool(_isMovingHash, value);
}
bool AnimationsController::IsDead() const {
    return _animator && _animator->GetBool(_deathHash);
}
void AnimationsController::set_IsDead(bool value) {
    if (_animator) _animator->SetBool(_deathHash, value);
}

void AnimationsController::Attack(bool isLeftHand) {
    if (!_animator) return;
    // The arm is chosen before the trigger fires, so the transition it starts already sees the
    // right side.
    _animator->SetBool(_leftArmHash, isLeftHand);
    _animator->SetTrigger(_attackHash);
}

void AnimationsController::PlayHitAnimation() {
    if (_animator) _animator->SetTrigger(_hitHash);
}

void AnimationsController::SetCustomBool(const std::string& key, bool state) {
    // Custom parameters are addressed by name on each call; only the configured ones have hashes
    // prepared by Init.
    if (_animator) _animator->SetBool(key, state);
}

void AnimationsController::SetCustomTrigger(const std::string& key) {
    if (_animator) _animator->SetTrigger(key);
}

// Compares with the clips of the configured controller and not with the current overrides, so a
// clip that is already overridden can be overridden again under its original.
void AnimationsController::CheckClip(const IClipOverride& clip) const {
    const Ref<::Engine::AnimationClip> original = clip.OriginalClip();
    if (!original || _controllerClips.count(original.Identity()) == 0) {
        const std::string clipName = original ? original->name() : std::string("None");
        const std::string controllerName = _controller ? _controller->name() : std::string("None");
        throw ::Engine::InvalidOperationException(
            ::Engine::Format(ForeignClipMessage, clipName, controllerName));
    }
}

void AnimationsController::SetClipOverride(const IClipOverride& clip) {
    // This must come first: before Init, or without a controller, the clip set is empty, so the
    // call throws before the override controller that was never created is used.
    CheckClip(clip);
    _overrideController->Set(clip.OriginalClip(), clip.OverrideClip());
    // The speed is an animator parameter and not part of the clip table, so it is written
    // separately and only when the override asks for it.
    if (clip.OverrideSpeed() && _animator) _animator->SetFloat(clip.SpeedHash(), clip.Speed());
}

void AnimationsController::ResetClipOverride(const IClipOverride& clip) {
    CheckClip(clip);
    // Mapping the clip to itself is the state in which Init left it, so the original plays again.
    _overrideController->Set(clip.OriginalClip(), clip.OriginalClip());
}

}  // namespace Game::Scripts::Runtime::Characters
