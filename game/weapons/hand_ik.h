#pragma once
// HandIK: moves a hand's inverse-kinematics target onto a follow point (blending from where the
// target was over a quadratic in-out sync, or at once) and fades its rig constraint's weight in or
// out. It starts at its hide point with the rig on or off as configured.
#include <functional>

#include "engine/animation/two_bone_ik_constraint.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "studio/tweening/tween_handle.h"

namespace Game::Scripts::Runtime::Weapons {

class HandIK : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(HandIK, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Weapons.HandIK", "Game.Scripts")

public:
    void Awake() override;
    void Update() override { Sync(); }
    void OnDestroy() override;

    // A negative duration uses the default sync duration.
    void SetFollowPoint(const ::Engine::Ref<::Engine::Transform>& followPoint, float syncDuration = -1.0f,
                        bool isImmediate = false);
    void MarkHideState(bool isImmediate) { SetFollowPoint(_hidePoint, -1.0f, isImmediate); }
    void SetActiveRig(bool isActive, bool isImmediate, std::function<void()> onComplete = {});
    float SyncProgress() const { return _syncProgress; }

    void set_Setup(::Engine::Ref<::Engine::TwoBoneIKConstraint> rig,
                   ::Engine::Ref<::Engine::Transform> ikPoint, ::Engine::Ref<::Engine::Transform> hidePoint) {
        _rig = std::move(rig);
        _ikPoint = std::move(ikPoint);
        _hidePoint = std::move(hidePoint);
    }

private:
    void Sync();

    ::Engine::Ref<::Engine::TwoBoneIKConstraint> _rig;
    float _rigActivityChangeDuration = 0.3f;
    bool _isEnableOnStart = true;
    ::Engine::Ref<::Engine::Transform> _ikPoint;
    float _defaultSyncDuration = 0.5f;
    ::Engine::Ref<::Engine::Transform> _hidePoint;

    float _syncProgress = 0.0f;
    ::Engine::Vector3 _startLocalPosition;
    ::Engine::Quaternion _startRotationOffset = ::Engine::Quaternion::identity();
    ::Engine::Ref<::Engine::Transform> _followPoint;
    ::Tarnwick::Tweening::Runtime::TweenHandle _followTween;
    ::Tarnwick::Tweening::Runtime::TweenHandle _rigTween;
};

}  // namespace Game::Scripts::Runtime::Weapons
