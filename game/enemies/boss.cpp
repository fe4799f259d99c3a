/*
 * Subscribes to events of the sibling components and the rig in LateInit and turns them into two
 * separate switches: MoveInKinematicMode, ruled by taunt and ropes, and the animation flag
 * IsMoving, ruled by the stun. Timed steps run as coroutines whose handles double as state, so a
 * handle is emptied or erased when its wait ends or is cancelled. The rope handlers first update
 * their records and then call UpdateWalking, which works the answer out afresh from _ropes.
 */
#include "game/enemies/boss.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/animations_controller.h"
#include "game/characters/damage_result.h"
#include "game/characters/rig_controller.h"
#include "studio/core/coroutine_ext.h"

namespace Game::Scripts::Runtime::Characters {

using ::Engine::Ref;
using ::Engine::Vector3;
using ::Tarnwick::Core::Runtime::CoroutineExt;

void Boss::Describe(::Engine::TypeBuilder<Boss>& t) {
    t.Implements<Level::ISectionActor>();
    t.Field("_tauntAnimationBool", &Boss::_tauntAnimationBool).SerializeField();
    t.Field("_tauntDuration", &Boss::_tauntDuration).SerializeField();
    t.Field("_tauntSound", &Boss::_tauntSound).SerializeField();
    t.Field("_stunDuration", &Boss::_stunDuration).SerializeField();
    t.Field("_knockbackForce", &Boss::_knockbackForce).SerializeField();
    t.Field("_knockbackUpForce", &Boss::_knockbackUpForce).SerializeField();
    t.Field("_destroyRopeDelay", &Boss::_destroyRopeDelay).SerializeField();
    t.Field("_destroyRopeAnimationTrigger", &Boss::_destroyRopeAnimationTrigger).SerializeField();
    t.Field("_healthBar", &Boss::_healthBar).SerializeField();
}

void Boss::LateInit() {
    _damagable = Sibling<DamagableCharacter>();
    _kinematicRagdoll = Sibling<CharacterKinematicRagdoll>();
    if (_damagable) {
        _damagable->RopeConnected.Add(this, &Boss::OnRopeConnected);
        _damagable->RopeDisconnected.Add(this, &Boss::OnRopeDisconnected);
        _damagable->Damaged.Add(this, &Boss::OnDamaged);
        _damagable->Died.Add(this, &Boss::OnDied);
    }
    if (const Ref<ActiveRagdoll> ragdoll = Ragdoll(); ragdoll && ragdoll->PhysicsRig()) {
        // Kept so that OnDestroy unsubscribes from this very rig, whatever Ragdoll() returns by
        // then.
        _rig = ragdoll->PhysicsRig();
        _rig->BoneBreaked().Add(this, &Boss::OnBoneBreaked);
    }
    if (_kinematicRagdoll) _kinematicRagdoll->set_ActivateOnDamage(false);
}

void Boss::OnDestroy() {
    if (_damagable) {
        _damagable->RopeConnected.Remove(this, &Boss::OnRopeConnected);
        _damagable->RopeDisconnected.Remove(this, &Boss::OnRopeDisconnected);
        _damagable->Damaged.Remove(this, &Boss::OnDamaged);
        _damagable->Died.Remove(this, &Boss::OnDied);
    }
    if (_rig) _rig->BoneBreaked().Remove(this, &Boss::OnBoneBreaked);
    ClearHealthBar();
    CharacterModule::OnDestroy();
}

void Boss::OnDisable() {
    ClearHealthBar();
}

void Boss::SetMoving(bool moving) {
    if (const Ref<AnimationsController> animations = Animations()) animations->set_IsMoving(moving);
}

void Boss::OnActorActivated() {
    if (const Ref<IBossHealthBar> bar = _healthBar.Reference(); bar && _damagable) {
        _linkedBar = bar;
        bar->SetLinkedValue(_damagable->Health(), _damagable->MaxHealth());
    }
    if (_kinematicRagdoll) _kinematicRagdoll->set_MoveInKinematicMode(false);
    const Ref<AnimationsController> animations = Animations();
    if (animations) animations->SetCustomBool(_tauntAnimationBool, true);
    if (_tauntSound.Enabled) Level::PlayAndGetSource(_tauntSound.Value);
    // Waking again during a taunt drops the old wait, so the taunt runs its full duration from the
    // latest call.
    StopCoroutine(_tauntRoutine);
    _tauntRoutine = CoroutineExt::WaitForSeconds(this, _tauntDuration, [this] {
        // Emptied first, because UpdateWalking returns early while Taunting() is true. Ropes
        // attached during the taunt get their say here.
        _tauntRoutine = {};
        if (const Ref<AnimationsController> a = Animations()) a->SetCustomBool(_tauntAnimationBool, false);
        UpdateWalking();
    });
}

void Boss::OnActorDeactivated() {
    ClearHealthBar();
}

void Boss::ClearHealthBar() {
    // The bar may have gone with its screen.
    if (_linkedBar) _linkedBar->ClearLinkedValue();
    // An emptied link makes a repeat call do nothing; deactivation, disabling and destruction can
    // follow one another.
    _linkedBar = {};
}

void Boss::StopStun() {
    StopCoroutine(_stunRoutine);
    _stunRoutine = {};
}

void Boss::OnDamaged(const DamageResult& result) {
    if (!result.Successful) return;
    // The wait of an earlier hit must go first, or it would set the boss moving in the middle of
    // the new stun.
    StopStun();
    SetMoving(false);
    if (_kinematicRagdoll && _kinematicRagdoll->Rigidbody()) {
        const Ref<::Engine::Rigidbody>& body = _kinematicRagdoll->Rigidbody();
        // Replaces the velocity instead of adding to it, so quick hits do not build up speed. With
        // both forces at 1 and the body facing +z this gives (0, 1, 0) - (0, 0, 1) = (0, 1, -1),
        // up and backwards.
        body->set_velocity(Vector3::up() * _knockbackUpForce -
                           body->transform()->forward() * _knockbackForce);
        body->set_angularVelocity(Vector3::zero());
    }
    _stunRoutine = CoroutineExt::WaitForSeconds(this, _stunDuration, [this] {
        _stunRoutine = {};
        if (!Dead()) SetMoving(true);
    });
}

void Boss::OnDied(const DamageResult&) {
    // Ends the wait at once, so Stunned() is false for a dead boss and nothing sets it moving
    // later.
    StopStun();
    if (_kinematicRagdoll) _kinematicRagdoll->set_KinematicEnabled(false);
}

bool Boss::HoldsRope(const Ref<Ropes::Rope>& rope) const {
    return std::find(_ropes.begin(), _ropes.end(), rope) != _ropes.end();
}

bool Boss::TearOffPending(const Ref<Ropes::Rope>& rope) const {
    const auto it = _destroyRequests.find(rope.Identity());
    return it != _destroyRequests.end() && it->second.IsRunning();
}

void Boss::CancelTearOff(const Ref<Ropes::Rope>& rope) {
    const auto it = _destroyRequests.find(rope.Identity());
    if (it == _destroyRequests.end()) return;
    StopCoroutine(it->second);
    _destroyRequests.erase(it);
}

// Drops the rope from both records. It may be listed under two bones, so the whole map is walked.
// A pending tear-off is left alone, which OnRopeConnected relies on for a rope tying the boss to
// itself.
void Boss::Forget(const Ref<Ropes::Rope>& rope) {
    _ropes.erase(std::remove(_ropes.begin(), _ropes.end(), rope), _ropes.end());
    for (auto it = _ropeByBone.begin(); it != _ropeByBone.end();)
        it = it->second == rope ? _ropeByBone.erase(it) : std::next(it);
}

void Boss::OnRopeConnected(const Ref<Ropes::Rope>& rope, const Ref<BoneComponent>& bone,
                           const Ropes::ConnectedPoint&) {
    if (!rope || Dead() || (bone && (bone->Breaked() || bone->IsChanBroken()))) return;
    if (!HoldsRope(rope)) _ropes.push_back(rope);
    if (bone) _ropeByBone.try_emplace(bone.Identity(), rope);
    const auto& connection = rope->CurrentConnection();
    if (connection && connection->IsFinite()) {
        const Ref<Character>& a = connection->A().Character();
        // Both ends on one character: the rope stops counting as a hold, yet its tear-off is still
        // scheduled below. Testing a first keeps two ends without a character from matching as
        // equal nulls.
        if (a && a == connection->B().Character()) Forget(rope);
        // Restarts the wait, so a rope has one routine at a time. With a delay of 2 s, a rope
        // connecting at 0 s and again at 0.5 s is torn off at 2.5 s.
        CancelTearOff(rope);
        const RopeKey key = rope.Identity();
        _destroyRequests[key] = CoroutineExt::WaitForSeconds(this, _destroyRopeDelay, [this, rope, key] {
            if (const Ref<AnimationsController> animations = Animations())
                animations->SetCustomTrigger(_destroyRopeAnimationTrigger);
            // Erased before the connection is destroyed: if that leads back to OnRopeDisconnected,
            // CancelTearOff finds no entry and does not stop the routine now running.
            _destroyRequests.erase(key);
            if (rope) rope->DestroyConnectionAndReturnToPool();
        });
    }
    UpdateWalking();
}

void Boss::OnRopeDisconnected(const Ref<Ropes::Rope>& rope, const Ref<BoneComponent>& bone,
                              const Ropes::ConnectedPoint&) {
    if (bone) _ropeByBone.erase(bone.Identity());
    _ropes.erase(std::remove(_ropes.begin(), _ropes.end(), rope), _ropes.end());
    UpdateWalking();
    CancelTearOff(rope);
}

void Boss::OnBoneBreaked(const Ref<BoneComponent>& bone, float) {
    if (!bone) return;
    const auto it = _ropeByBone.find(bone.Identity());
    if (it == _ropeByBone.end()) return;
    // A copy, because the next line erases the entry that it->second lives in.
    const Ref<Ropes::Rope> rope = it->second;
    _ropeByBone.erase(it);
    _ropes.erase(std::remove(_ropes.begin(), _ropes.end(), rope), _ropes.end());
    UpdateWalking();
    CancelTearOff(rope);
}

void Boss::UpdateWalking() {
    if (!_kinematicRagdoll || Taunting()) return;
    // One finite connection is enough to hold the boss. Empty refs, unconnected ropes and
    // connections that are not finite do not count, so an empty list switches walking on.
    const bool held = std::any_of(_ropes.begin(), _ropes.end(), [](const Ref<Ropes::Rope>& r) {
        return r && r->CurrentConnection() && r->CurrentConnection()->IsFinite();
    });
    _kinematicRagdoll->set_MoveInKinematicMode(!held);
}

}  // namespace Game::Scripts::Runtime::Characters
