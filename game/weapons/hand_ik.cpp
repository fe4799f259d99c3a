/*
 * A change of follow point records where the IK point is now, and a tween then moves only
 * _syncProgress from 0 to 1. Sync, run from each Update, turns that progress into a pose between
 * the recorded start and the follow point. The rig weight fades on a second tween of its own, so
 * position and weight can change independently.
 */
#include "game/weapons/hand_ik.h"

#include <algorithm>

#include "studio/tweening/easing.h"
#include "studio/tweening/tween_constructor.h"

namespace Game::Scripts::Runtime::Weapons {

using ::Engine::Quaternion;
using ::Engine::Ref;
using ::Tarnwick::Tweening::Runtime::Easing;
using ::Tarnwick::Tweening::Runtime::TweenConstructor;

void HandIK::Describe(::Engine::TypeBuilder<HandIK>& t) {
    t.Field("_rig", &HandIK::_rig).SerializeField();
    t.Field("_rigActivityChangeDuration", &HandIK::_rigActivityChangeDuration).SerializeField();
    t.Field("_isEnableOnStart", &HandIK::_isEnableOnStart).SerializeField();
    t.Field("_ikPoint", &HandIK::_ikPoint).SerializeField();
    t.Field("_defaultSyncDuration", &HandIK::_defaultSyncDuration).SerializeField();
    t.Field("_hidePoint", &HandIK::_hidePoint).SerializeField();
}

void HandIK::Awake() {
    SetFollowPoint(_hidePoint, _defaultSyncDuration, true);
    SetActiveRig(_isEnableOnStart, true);
}

// The follow tween's callback captures this, so it must not outlive the component.
void HandIK::OnDestroy() {
    _followTween.StopIfAlive();
    _rigTween.StopIfAlive();
}

void HandIK::SetFollowPoint(const Ref<::Engine::Transform>& followPoint, float syncDuration,
                            bool isImmediate) {
    const float duration = syncDuration >= 0.0f ? syncDuration : _defaultSyncDuration;
    // The start is kept in this transform's space, so the blend's origin travels with the hand
    // while it moves. It has to be read before an immediate Sync overwrites the pose.
    if (_ikPoint) {
        _startLocalPosition = transform()->InverseTransformPoint(_ikPoint->position());
        _startRotationOffset = Quaternion::Inverse(_ikPoint->rotation()) * transform()->rotation();
    }
    // A running tween would go on writing _syncProgress alongside the new one.
    _followTween.StopIfAlive();
    _followPoint = followPoint;
    if (isImmediate) {
        _syncProgress = 1.0f;
        Sync();
        return;
    }
    _syncProgress = 0.0f;
    TweenConstructor tween(duration, _followTween);
    _followTween.SetEase(&Easing::Quadratic::InOut);
    _followTween.AddOnUpdate([this](float progress) { _syncProgress = progress; });
}

void HandIK::Sync() {
    if (!_ikPoint || !_followPoint) return;
    // With start x at 0, the follow point at 2 and t at 0.25, x becomes 0.5; at 1 the recorded
    // start no longer matters.
    const float t = std::clamp(_syncProgress, 0.0f, 1.0f);
    const ::Engine::Vector3 start = transform()->TransformPoint(_startLocalPosition);
    _ikPoint->set_position(start + (_followPoint->position() - start) * t);
    _ikPoint->set_rotation(
        Quaternion::Lerp(transform()->rotation() * _startRotationOffset, _followPoint->rotation(), t));
}

void HandIK::SetActiveRig(bool isActive, bool isImmediate, std::function<void()> onComplete) {
    _rigTween.StopIfAlive();
    const float target = isActive ? 1.0f : 0.0f;
    // Without a rig there is nothing to fade, so onComplete runs before this call returns.
    if (isImmediate || !_rig) {
        if (_rig) _rig->set_weight(target);
        if (onComplete) onComplete();
        return;
    }
    // Fading from the current weight avoids a jump: interrupted at 0.4 and sent to 1, it reads 0.7
    // at half progress.
    const float from = _rig->weight();
    Ref<::Engine::TwoBoneIKConstraint> rig = _rig;
    TweenConstructor tween(_rigActivityChangeDuration, _rigTween);
    _rigTween.SetEase(&Easing::Quadratic::InOut);
    _rigTween.AddOnUpdate([rig, from, target](float progress) {
        if (rig) rig->set_weight(from + (target - from) * std::clamp(progress, 0.0f, 1.0f));
    });
    if (onComplete) _rigTween.AddOnComplete([onComplete] { onComplete(); });
}

}  // namespace Game::Scripts::Runtime::Weapons
