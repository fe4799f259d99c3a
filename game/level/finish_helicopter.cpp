/*
 * Stages the helicopter around the finish walk. Start lifts and turns the model, BeforeMovement
 * tweens it down and waits, then subscribes to the path and prepares the player's hand, and a jump
 * event on that path later puts both hands on their ladder points. The descent and the wait start
 * together and are timed separately. State that outlives a call is the tween handle, the path with
 * its token, and the flag that limits the grab to once per path.
 */
#include "game/level/finish_helicopter.h"

#include "engine/core/transform.h"
#include "engine/core/waits.h"
#include "game/weapons/hand_ik.h"
#include "game/weapons/hand_item_component.h"
#include "game/weapons/player.h"
#include "game/weapons/player_weapon_controller.h"
#include "studio/core/vector_ext.h"
#include "studio/tweening/easing.h"
#include "studio/tweening/tween.h"

namespace Game::Scripts::Runtime::Level {

using ::Engine::Quaternion;
using ::Engine::Ref;
using ::Engine::Vector3;
using ::Tarnwick::Tweening::Runtime::Easing;
using ::Tarnwick::Tweening::Runtime::Tween;
using ::Tarnwick::Tweening::Runtime::UpdateType;
using Weapons::HandIK;
using Weapons::HandItemComponent;

namespace {
// Prefers a HandIK on the hand itself and only then searches its children, passing true to that
// search. An empty hand gives an empty result, which callers test.
Ref<HandIK> IkOf(const Ref<HandItemComponent>& hand) {
    if (!hand) return {};
    if (auto ik = hand->GetComponent<HandIK>()) return ik;
    return hand->GetComponentInChildren<HandIK>(true);
}
}  // namespace

void FinishHelicopterPattern::Describe(::Engine::TypeBuilder<FinishHelicopterPattern>& t) {
    t.Field("_helicopter", &FinishHelicopterPattern::_helicopter).SerializeField();
    t.Field("_helicopterUpPosition", &FinishHelicopterPattern::_helicopterUpPosition).SerializeField();
    t.Field("_helicopterMoveDownDuration", &FinishHelicopterPattern::_helicopterMoveDownDuration)
        .SerializeField();
    t.Field("_helicopterUpRotationRange", &FinishHelicopterPattern::_helicopterUpRotationRange)
        .SerializeField();
    t.Field("_ladder", &FinishHelicopterPattern::_ladder).SerializeField();
    t.Field("_ladderBlendShapeIndex", &FinishHelicopterPattern::_ladderBlendShapeIndex).SerializeField();
    t.Field("_ladderBlendShapeMin", &FinishHelicopterPattern::_ladderBlendShapeMin).SerializeField();
    t.Field("_ladderBlendShapeMax", &FinishHelicopterPattern::_ladderBlendShapeMax).SerializeField();
    t.Field("_rightIkPoint", &FinishHelicopterPattern::_rightIkPoint).SerializeField();
    t.Field("_leftIkPoint", &FinishHelicopterPattern::_leftIkPoint).SerializeField();
    t.Field("_waitHelicopter", &FinishHelicopterPattern::_waitHelicopter).SerializeField();
}

// Looks the controller up afresh on each call and returns an empty reference when the player, its
// owner or the module is missing.
Ref<Weapons::PlayerWeaponController> FinishHelicopterPattern::WeaponController() {
    Ref<Weapons::Player> player = Weapons::Player::Instance().GetValue();
    Ref<Weapons::PlayerWeaponController> controller;
    if (player && player->Owner()) player->Owner()->Modules().TryGet(controller);
    return controller;
}

void FinishHelicopterPattern::Start() {
    if (_helicopter) {
        // The lift is added to the placed position, so a model at local height 0 hovers at 2 with
        // the default. BeforeMovement goes down to local height 0 and no local rotation, not to a
        // pose remembered here.
        _helicopter->set_localPosition(_helicopter->localPosition() + Vector3(0, _helicopterUpPosition, 0));
        const float yaw = ::Tarnwick::Core::Runtime::VectorExt::GetRandom(_helicopterUpRotationRange);
        _helicopter->set_localRotation(_helicopter->localRotation() *
                                       Quaternion::AngleAxis(yaw, Vector3::up()));
    }
    if (_ladder) _ladder->SetBlendShapeWeight(_ladderBlendShapeIndex, _ladderBlendShapeMin);
}

void FinishHelicopterPattern::OnDestroy() {
    // The tween's update writes to the helicopter and the path may be held elsewhere, so both are
    // cut off from this object when it goes.
    _helicopterTween.StopIfAlive(false);
    StopAllCoroutines();
    if (_path && _pathToken) _path->EventInvoked.Remove(_pathToken);
}

::Engine::Routine FinishHelicopterPattern::BeforeMovement(std::shared_ptr<TransitionPath> path) {
    // The callbacks below can run after this routine has moved on, so they hold this reference and
    // test it before touching any member.
    const Ref<FinishHelicopterPattern> self(this);
    if (_helicopter) {
        // Start values are read once, so each update blends from a fixed pose rather than from its
        // own last result. Reading them here also takes in the random yaw set by Start.
        const Vector3 from = _helicopter->localPosition();
        const Quaternion fromRotation = _helicopter->localRotation();
        const float ladderFrom = _ladder ? _ladder->GetBlendShapeWeight(_ladderBlendShapeIndex) : 0.0f;
        _helicopterTween.StopIfAlive(false);
        _helicopterTween = Tween::Create(_helicopterMoveDownDuration);
        _helicopterTween.SetEase(&Easing::Sinusoidal::InOut)
            .AddOnUpdate([self, from, fromRotation, ladderFrom](float p) {
                if (!self || !self->_helicopter) return;
                // Only the height changes. From 2, an eased progress of 0.25 gives 2 + (0 - 2) *
                // 0.25 = 1.5, and 1 gives exactly 0.
                self->_helicopter->set_localPosition(Vector3(from.x, from.y + (0.0f - from.y) * p, from.z));
                self->_helicopter->set_localRotation(
                    Quaternion::SlerpUnclamped(fromRotation, Quaternion::identity(), p));
                if (self->_ladder)
                    self->_ladder->SetBlendShapeWeight(
                        self->_ladderBlendShapeIndex,
                        ladderFrom + (self->_ladderBlendShapeMax - ladderFrom) * p);
            });
        _helicopterTween.Push(UpdateType::PerFrame);
    }
    // The wait counts from the start of the descent, not its end. With the defaults of 1.5 s down
    // and 2 s wait, the helicopter rests for about 0.5 s before the routine goes on; a wait
    // shorter than the descent would let the walk begin while it is still moving.
    co_await ::Engine::WaitForSeconds{_waitHelicopter};

    // There is a single token, so the handler on an earlier path has to go before the new path
    // replaces it.
    if (_path && _pathToken) _path->EventInvoked.Remove(_pathToken);
    _path = path;
    // Cleared for each path so that a new walk can place the hands again.
    _handsPlaced = false;
    if (_path)
        _pathToken = _path->EventInvoked.Add([self](const TimeEventDefinition& e) {
            if (self) self->OnPathEvent(e);
        });

    const Ref<Weapons::PlayerWeaponController> controller = WeaponController();
    // Leaving here keeps the path subscription; OnPathEvent looks for the controller again when
    // the jump starts.
    if (!controller) co_return;
    const Ref<HandItemComponent> hand = controller->CurrentHand();
    if (Ref<HandIK> ik = IkOf(hand)) {
        ik->MarkHideState(false);
        // The gun is stopped in the callback rather than here, so it keeps working until the rig
        // reports back. The controller is tested again because it may be gone by then.
        ik->SetActiveRig(true, false, [controller, hand] {
            if (!controller) return;
            controller->CanShoot = false;
            controller->LockShoot = true;
            controller->DestroyCurrentConnectionIfPresented();
            if (hand) hand->ClearWeaponParts();
        });
    }
}

::Engine::Routine FinishHelicopterPattern::AfterMovement() {
    co_return;
}

void FinishHelicopterPattern::OnPathEvent(const TimeEventDefinition& e) {
    if (e.Type != TransitionEventType::JumpStarted || _handsPlaced) return;
    // Set before the lookups, so a jump counts as handled even if no controller is found, and
    // further jump events on this path do nothing.
    _handsPlaced = true;
    const Ref<Weapons::PlayerWeaponController> controller = WeaponController();
    if (!controller) return;
    const Ref<HandItemComponent> hand = controller->CurrentHand();
    const Ref<HandItemComponent> alternative = controller->CurrentAlternativeHand();
    if (hand) hand->PlayGrabAnimation();
    if (alternative) alternative->PlayGrabAnimation();
    if (Ref<HandIK> ik = IkOf(hand)) ik->SetFollowPoint(_rightIkPoint, -1.0f, false);
    if (Ref<HandIK> ik = IkOf(alternative)) ik->SetFollowPoint(_leftIkPoint, -1.0f, false);
}

}  // namespace Game::Scripts::Runtime::Level
