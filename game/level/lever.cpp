/*
 * Runs a lever from rope contact to reset, and a wall that it can move. RegisterRope tells the
 * activatables to act, subscribes to their completion and plays the press tween.
 * OnActivatableCompleted counts their reports and, if the lever retracts, plays the expand tween
 * and frees the lever when that ends. Both tweens go through PlayTween, which keeps one at a time
 * in _tween. MovingWall feeds its tween's progress to SetProgress and reports back through
 * CompleteActivation.
 */
#include "game/level/lever.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/waits.h"
#include "game/level/level_sound.h"
#include "game/rope/gameplay_extensions.h"
#include "game/rope/rope.h"
#include "studio/tweening/tween.h"

namespace Game::Scripts::Runtime::Level {

using ::Engine::Ref;
using ::Engine::Vector3;
using ::Tarnwick::Tweening::Runtime::Tween;
using ::Tarnwick::Tweening::Runtime::TweenRunnerBase;
using ::Tarnwick::Tweening::Runtime::UpdateType;

void ActivateLever::Describe(::Engine::TypeBuilder<ActivateLever>& t) {
    t.Implements<Ropes::IRopeAgent>();
    t.Implements<Ropes::IRopeAgentProvider>();
    t.Implements<ISectionActor>();
    t.Field("_pressTween", &ActivateLever::_pressTween).SerializeField();
    t.Field("_expandTween", &ActivateLever::_expandTween).SerializeField();
    t.Field("_retract", &ActivateLever::_retract).SerializeField();
    t.Field("_activationFX", &ActivateLever::_activationFX).SerializeField();
    t.Field("_fxDealy", &ActivateLever::_fxDealy).SerializeField();
    t.Field("_tutorial", &ActivateLever::_tutorial).SerializeField();
    t.Field("_activationSound", &ActivateLever::_activationSound).SerializeField();
    t.Field("_activatable", &ActivateLever::_activatable).SerializeField();
    t.Field("_event", &ActivateLever::_event).SerializeField();
}

void MovingWall::Describe(::Engine::TypeBuilder<MovingWall>& t) {
    t.Field("_tweenData", &MovingWall::_tweenData).SerializeField();
    t.Field("_movingPart", &MovingWall::_movingPart).SerializeField();
    t.Field("_scalableRod", &MovingWall::_scalableRod).SerializeField();
    t.Field("_targetPosition", &MovingWall::_targetPosition).SerializeField();
    t.Field("_referenceScale", &MovingWall::_referenceScale).SerializeField();
    t.Field("_scaleMult", &MovingWall::_scaleMult).SerializeField();
    t.Field("_debugProgress", &MovingWall::_debugProgress).SerializeField();
}

void ActivateLever::PlayTween(const Ref<TweenRunnerBase>& runner) {
    if (_tween) _tween->StopIfAlive(false);
    // Cleared before the null test, so a lever without this runner ends up with no tween, which
    // Start and OnActivatableCompleted check for.
    _tween = nullptr;
    if (!runner) return;
    runner->Run();
    _tween = TweenRunnerBase::GetHandle(*runner);
}

void ActivateLever::Start() {
    PlayTween(_expandTween);
    // Completing the tween at once puts the lever in its expanded pose without a visible movement.
    if (_tween) _tween->CompleteIfAlive();
}

void ActivateLever::OnDestroy() {
    if (_tween) _tween->StopIfAlive(false);
    // Activatables are separate objects that may outlive the lever, so handlers bound to it must
    // be removed. Those already gone are skipped.
    for (const auto& [activatable, token] : _subscribed)
        if (activatable) activatable->ActivationCompleted.Remove(token);
    _subscribed.clear();
}

void ActivateLever::OnActorActivated() {
    // RegisterRope is the counterpart that hides the tutorial, whatever kind of rope arrives.
    if (_tutorial) _tutorial->Activate();
}

void ActivateLever::RegisterRope(const Ref<Ropes::Rope>& rope, const std::shared_ptr<Ropes::RopeConnection>&,
                                 const Ropes::ConnectedPoint& point, bool) {
    // Comes before the activation checks, so ropes that cannot switch the lever still leave their
    // mesh. The spawned instance is not kept.
    if (rope && rope->CurrentSkin() && rope->CurrentSkin()->SpawnStaticMeshes()) {
        Ref<Ropes::StaticRopeMesh> instance;
        Ropes::GameplayExtensions::TrySpawn(rope->CurrentSkin()->SmallStaticMesh(), point, instance);
    }
    if (_tutorial) _tutorial->Deactivate();
    // A lever in use ignores further ropes until it is released.
    if (_activated || !rope || !rope->IsFiniteConnection()) return;

    if (_activationFX) StartCoroutine(PlayFxLater());

    _activatingRope = rope;
    for (const Ref<ButtonActivatable>& a : _activatable) {
        if (!a) continue;
        a->OnLeverActivate();
        // A retracting lever can be used many times, but each activatable is subscribed once. A
        // second handler would count every completion twice.
        if (std::none_of(_subscribed.begin(), _subscribed.end(), [&](const auto& e) { return e.first == a; }))
            _subscribed.emplace_back(
                a, a->ActivationCompleted.Add(this, &ActivateLever::OnActivatableCompleted));
    }
    RaiseIfEnabled(_activationSound);
    _event.Invoke();
    _activated = true;
    PlayTween(_pressTween);
}

::Engine::Routine ActivateLever::PlayFxLater() {
    co_await ::Engine::WaitForSeconds{_fxDealy};
    // Tested again because the effect may have been destroyed during the wait.
    if (_activationFX) _activationFX->Play();
}

void ActivateLever::OnActivatableCompleted() {
    _completedCount += 1;
    // With three activatables the first two reports return here and the third goes on. Without
    // _retract even the last one returns, so _activated stays set and the lever works only once.
    if (_completedCount < static_cast<int>(_activatable.size()) || !_retract.Value()) return;
    _completedCount = 0;
    PlayTween(_expandTween);
    // The tween can finish after the lever is destroyed, so the callback holds a Ref and tests it
    // before touching any field.
    const Ref<ActivateLever> self(this);
    auto released = [self] {
        if (!self) return;
        self->_activatingRope = {};
        self->_activated = false;
    };
    // With no expand tween, or one that has already ended, no completion callback would come, so
    // the lever is released directly.
    if (_tween && _tween->IsAlive())
        _tween->AddOnCompleteIfAlive(::Tarnwick::Tweening::Runtime::CompleteCallback(
            [released](::Tarnwick::Tweening::Runtime::ITween&) { released(); }));
    else
        released();
}

void MovingWall::OnLeverActivate() {
    // A run still in progress is dropped without reporting completion.
    _tween.StopIfAlive(false);
    if (_tweenData.duration <= 0.0f) {  // a tween of no length never completes: arrive at once
        SetProgress(1.0f);
        CompleteActivation();
        return;
    }
    const Ref<MovingWall> self(this);
    _tween = Tween::Create(_tweenData);
    _tween
        .AddOnUpdate([self](float p) {
            if (self) self->SetProgress(p);
        })
        .AddOnComplete([self] {
            if (self) self->CompleteActivation();
        });
    // The callbacks are attached before the push, so the tween does not run without them.
    _tween.Push(UpdateType::PhysicsStep);
}

void MovingWall::OnDisable() {
    _tween.StopIfAlive(false);
}

void MovingWall::SetProgress(float t) {
    // Without a part or a target nothing moves, yet the tween still ends and completion is still
    // reported.
    if (!_movingPart || !_targetPosition) return;
    const Ref<::Engine::Transform> parent = _movingPart->parent();
    const Vector3 target = _targetPosition->position();
    // The target is read afresh on each call and converted to the parent's space, because the
    // result is written as a local position.
    const Vector3 local = parent ? parent->InverseTransformPoint(target) : target;
    // The path starts at the parent's origin, not where the part was placed. For a target at local
    // (4, 0, 0), t 0.25 gives (1, 0, 0).
    _movingPart->set_localPosition(local * std::clamp(t, 0.0f, 1.0f));
    if (_scalableRod)
        _scalableRod->set_localScale(Vector3(_referenceScale.x + local.magnitude() * t * _scaleMult,
                                             _referenceScale.y, _referenceScale.z));
}

}  // namespace Game::Scripts::Runtime::Level
