/*
 * Puts two kinds of enemy into a special state at start and takes them out of it once. Init looks
 * up the sibling modules, and LateInit changes the character: seated on the glider, or with body
 * colliders off behind the shield. Every cause that ends the state leads to one method per
 * controller, TryDisableGliderSetup or DisableShieldSetup, where a flag that is never set back
 * turns later causes away. The glider rider also runs a chain of timed attack waits while its
 * section is active, and GetUp completes its landing.
 */
#include "game/enemies/rider_controllers.h"

#include <cmath>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/random.h"
#include "engine/core/transform.h"
#include "engine/core/waits.h"
#include "engine/physics/collider.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/rig_controller.h"
#include "game/weapons/player.h"
#include "studio/core/coroutine_ext.h"

namespace Game::Scripts::Runtime::Characters {

using ::Engine::Ref;

namespace {
// Overrides left without an original clip are not configured and are skipped.
void Apply(const Ref<AnimationsController>& animations, const std::vector<ExplicitClipOverride*>& overrides) {
    if (!animations) return;
    for (ExplicitClipOverride* o : overrides) {
        o->Init();
        if (o->OriginalClip()) animations->SetClipOverride(*o);
    }
}
// Skips the same entries as Apply, so only overrides that could have been put on are taken off.
void Reset(const Ref<AnimationsController>& animations, const std::vector<ExplicitClipOverride*>& overrides) {
    if (!animations) return;
    for (ExplicitClipOverride* o : overrides)
        if (o->OriginalClip()) animations->ResetClipOverride(*o);
}
// fmod keeps the sign of its input, so -90 stays -90 and is lifted to 270, while 450 becomes 90.
float PositiveDegrees(float degrees) {
    const float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}
}  // namespace

// --- glider rider ---

void GliderCharacterController::Describe(::Engine::TypeBuilder<GliderCharacterController>& t) {
    t.Implements<Level::ISectionActor>();
    t.Field("_attackOverride", &GliderCharacterController::_attackOverride).SerializeField();
    t.Field("_idleOverride", &GliderCharacterController::_idleOverride).SerializeField();
    t.Field("_walkOverride", &GliderCharacterController::_walkOverride).SerializeField();
    t.Field("_fallOverride", &GliderCharacterController::_fallOverride).SerializeField();
    t.Field("_glider", &GliderCharacterController::_glider).SerializeField();
    t.Field("_fallTime", &GliderCharacterController::_fallTime).SerializeField();
    t.Field("_gliderDetachSound", &GliderCharacterController::_gliderDetachSound).SerializeField();
    t.Field("_activationAttackTime", &GliderCharacterController::_activationAttackTime).SerializeField();
    t.Field("_attackTime", &GliderCharacterController::_attackTime).SerializeField();
}

// Any of the three siblings may be absent, which is why their later uses check for null.
void GliderCharacterController::Init() {
    _kinematicRagdoll = Sibling<CharacterKinematicRagdoll>();
    _combat = Sibling<CharacterCombat>();
    _damagable = Sibling<DamagableCharacter>();
}

// Throws InvalidOperationException if no weapon carries a GrenadeThrower or the player has no
// shoot spot. By then the steps above those checks, mounting included, have already taken effect.
void GliderCharacterController::LateInit() {
    if (_combat) _combat->set_AttackCloseToTarget(false);
    const Ref<AnimationsController> animations = Animations();
    if (animations && animations->Animator()) {
        _reciever = animations->CreateOrGetEventsReceiver<CharacterCombatReciever>();
        _reciever->Attack.Add(this, &GliderCharacterController::OnAttack);
    }
    if (_kinematicRagdoll) {
        _kinematicRagdoll->set_MoveInKinematicMode(false);
        // A kinematic body is not moved by gravity or collisions, so the rider stays with the
        // glider.
        if (_kinematicRagdoll->Rigidbody()) _kinematicRagdoll->Rigidbody()->set_isKinematic(true);
        _kinematicRagdoll->RagdollActivatedFromDamage.Add(this,
                                                          &GliderCharacterController::TryDisableGliderSetup);
    }
    if (_glider) {
        _glider->MountCharacter(Owner()->transform());
        // Removed by its token in OnDestroy, unlike the two handlers above, which are removed by
        // object and method.
        _ropeToken = _glider->RopeConntected.Add(this, &GliderCharacterController::OnGliderRope);
    }
    // EnumerateOverrides leaves the fall pose out, so it needs its own Init; it is put on only
    // when the rider drops.
    _fallOverride.Init();
    Apply(animations, EnumerateOverrides());

    if (_combat)
        for (const Ref<Weapons::WeaponItemComponent>& weapon : _combat->EnumerateWeapons())
            if ((_grenadeThrower = weapon->GetComponent<Weapons::GrenadeThrower>())) break;
    if (!_grenadeThrower) throw ::Engine::InvalidOperationException(NoGrenadeThrowerMessage);
    const Ref<Weapons::Player> player = Weapons::Player::Instance().GetValue();
    if (!player || !player->ShootSpot()) throw ::Engine::InvalidOperationException(NoShootSpotMessage);
    _grenadeThrower->SetTarget(player->ShootSpot());
}

void GliderCharacterController::OnDestroy() {
    // The removals are guarded because LateInit may have skipped the matching subscription.
    if (_reciever) _reciever->Attack.Remove(this, &GliderCharacterController::OnAttack);
    if (_kinematicRagdoll)
        _kinematicRagdoll->RagdollActivatedFromDamage.Remove(
            this, &GliderCharacterController::TryDisableGliderSetup);
    if (_glider && _ropeToken) _glider->RopeConntected.Remove(_ropeToken);
    CharacterModule::OnDestroy();
}

void GliderCharacterController::StartAttackRoutine(::Engine::Vector2 range) {
    // Ends a wait still pending from an earlier activation, so two attack chains never run side by
    // side.
    StopCoroutine(_attackRoutine);
    _attackRoutine = StartCoroutine(AttackRoutine(::Engine::Random::Range(range.x, range.y)));
}

void GliderCharacterController::OnActorActivated() {
    StartAttackRoutine(_activationAttackTime);
}

void GliderCharacterController::OnActorDeactivated() {
    StopCoroutine(_attackRoutine);
    _attackRoutine = {};
}

::Engine::Routine GliderCharacterController::AttackRoutine(float delay) {
    co_await ::Engine::WaitForSeconds{delay};
    // The rider may have dropped during the wait; returning here starts no further wait, which
    // ends the chain.
    if (!_onGlider) co_return;
    // The glider pauses only when TryAttack accepts. After a refusal it flies on and the chain
    // tries again after the next wait, 5 to 10 s by default. OnAttack lifts the pause.
    if (_combat && _combat->TryAttack() && _glider) _glider->Paused = true;
    // The next wait runs as its own routine; this one ends here.
    const float next = ::Engine::Random::Range(_attackTime.x, _attackTime.y);
    // Keeping the new handle lets a deactivation or the drop stop the wait that is now pending.
    _attackRoutine = StartCoroutine(AttackRoutine(next));
}

// Answers the receiver's Attack event, the moment of the throw. Once the rider is off the glider,
// attacks on the ground throw no grenade from here.
void GliderCharacterController::OnAttack() {
    if (!_onGlider) return;
    if (_glider) _glider->Paused = false;
    if (!_grenadeThrower) return;
    // The rider's own body colliders are handed to the thrower to be ignored; without a physics
    // rig the list stays empty.
    std::vector<Ref<::Engine::Collider>> ignore;
    if (const Ref<ActiveRagdoll> ragdoll = Ragdoll(); ragdoll && ragdoll->PhysicsRig())
        ignore = ragdoll->PhysicsRig()->Colliders();
    _grenadeThrower->OnAttack(std::move(ignore));
}

void GliderCharacterController::FixedUpdate() {
    if (!_onGlider || !_glider) return;
    // The glider is given a yaw without a sign: a target of -30 degrees goes over as 330.
    if (const Ref<ActiveRagdoll> ragdoll = Ragdoll())
        _glider->TargetYRotation = PositiveDegrees(ragdoll->TargetRotation().eulerAngles().y);
}

void GliderCharacterController::TryDisableGliderSetup() {
    if (!_onGlider) return;
    if (_kinematicRagdoll && _kinematicRagdoll->Rigidbody())
        _kinematicRagdoll->Rigidbody()->set_isKinematic(false);
    // Cleared before the calls below, so a drop event raised by one of them returns at the first
    // check.
    _onGlider = false;
    if (_combat) _combat->set_AttackCloseToTarget(true);
    if (_glider) _glider->BecameNonKinematic();
    // Unparented, the rider no longer moves along with the glider.
    Owner()->transform()->SetParent(nullptr);
    const Ref<AnimationsController> animations = Animations();
    Reset(animations, EnumerateOverrides());
    if (_kinematicRagdoll) {
        // Passing through on and then off leaves the mode off whatever it was before.
        _kinematicRagdoll->set_KinematicEnabled(true);
        _kinematicRagdoll->set_KinematicEnabled(false);
    }
    // Without balance the rider falls limp until GetUp turns it on again.
    if (const Ref<ActiveRagdoll> ragdoll = Ragdoll()) ragdoll->set_BalanceEnabled(false);
    if (animations && _fallOverride.OriginalClip()) animations->SetClipOverride(_fallOverride);
    _getUpRoutine =
        ::Tarnwick::Core::Runtime::CoroutineExt::WaitForSeconds(this, _fallTime, [this] { GetUp(); });
    if (_gliderDetachSound.Enabled) Level::PlayAndGetSource(_gliderDetachSound.Value);
    // A pending wait would also end at its own _onGlider check; stopping it ends it at once.
    StopCoroutine(_attackRoutine);
    _attackRoutine = {};
}

void GliderCharacterController::GetUp() {
    // A rider killed during the fall keeps its balance off and stays down.
    if (_damagable && _damagable->Dead()) return;
    if (_kinematicRagdoll) _kinematicRagdoll->set_MoveInKinematicMode(true);
    if (const Ref<ActiveRagdoll> ragdoll = Ragdoll()) ragdoll->set_BalanceEnabled(true);
    if (_kinematicRagdoll) {
        // The same pass as in the drop, now with balance and kinematic movement restored; the mode
        // ends up off again.
        _kinematicRagdoll->set_KinematicEnabled(true);
        _kinematicRagdoll->set_KinematicEnabled(false);
    }
}

// --- shield bearer ---

void ShieldCharacterController::Describe(::Engine::TypeBuilder<ShieldCharacterController>& t) {
    t.Implements<Level::ISectionActor>();
    t.Field("_walkOverride", &ShieldCharacterController::_walkOverride).SerializeField();
    t.Field("_attackOverride", &ShieldCharacterController::_attackOverride).SerializeField();
    t.Field("_idleOverride", &ShieldCharacterController::_idleOverride).SerializeField();
    t.Field("_hitOverride", &ShieldCharacterController::_hitOverride).SerializeField();
    t.Field("_shield", &ShieldCharacterController::_shield).SerializeField();
}

void ShieldCharacterController::Init() {
    _kinematicRagdoll = Sibling<CharacterKinematicRagdoll>();
    _combat = Sibling<CharacterCombat>();
    _damagable = Sibling<DamagableCharacter>();
    // The two subscriptions differ in the flag they pass: true for death, false for a shield torn
    // off.
    if (_damagable)
        _diedToken = _damagable->Died.Add([this](const DamageResult&) { DisableShieldSetup(true); });
    if (_kinematicRagdoll) _kinematicRagdoll->set_ActivateOnDamage(false);
    // Without a shield there is no equipment to watch, and only death can end the setup.
    if (_shield) _equipment = _shield->Equipment();
    if (_equipment)
        _detachedToken =
            _equipment->Detached.Add([this](Weapons::DetachableEquipment&, const Ropes::ConnectedPoint&) {
                DisableShieldSetup(false);
            });
}

void ShieldCharacterController::LateInit() {
    Apply(Animations(), EnumerateOverrides());
    SetBodyCollidersActive(false);
}

void ShieldCharacterController::OnDestroy() {
    if (_damagable && _diedToken) _damagable->Died.Remove(_diedToken);
    if (_equipment && _detachedToken) _equipment->Detached.Remove(_detachedToken);
    CharacterModule::OnDestroy();
}

void ShieldCharacterController::SetBodyCollidersActive(bool active) {
    if (const Ref<ActiveRagdoll> ragdoll = Ragdoll(); ragdoll && ragdoll->PhysicsRig())
        for (const Ref<::Engine::Collider>& collider : ragdoll->PhysicsRig()->Colliders())
            if (collider) collider->set_enabled(active);
    // Passes true in both cases and comes last, so the shield's colliders stay on even if the loop
    // has switched them off.
    if (_shield) _shield->SetCollidersActive(true);
}

void ShieldCharacterController::DisableShieldSetup(bool dead) {
    // The first cause decides. A bearer that dies after losing its shield stops here, with
    // ActivateOnDamage already back on.
    if (!_shieldActive) return;
    _shieldActive = false;
    if (_kinematicRagdoll) _kinematicRagdoll->set_ActivateOnDamage(true);
    if (dead) {
        if (_kinematicRagdoll) _kinematicRagdoll->set_KinematicEnabled(false);
    } else if (const Ref<AnimationsController> animations = Animations()) {
        // The hit pose is among these overrides, so they come off first; otherwise the hit below
        // would play with the shield pose.
        Reset(animations, EnumerateOverrides());
        animations->PlayHitAnimation();
    }
    SetBodyCollidersActive(true);
}

}  // namespace Game::Scripts::Runtime::Characters

namespace Game::Scripts::Runtime::Characters {

// Only the interface is registered; the ragdoll ref is looked up in Init and not serialized.
void KinematicRagdollSectionActor::Describe(::Engine::TypeBuilder<KinematicRagdollSectionActor>& t) {
    t.Implements<Level::ISectionActor>();
}

void GliderSectionActor::Describe(::Engine::TypeBuilder<GliderSectionActor>& t) {
    t.Implements<Level::ISectionActor>();
}

}  // namespace Game::Scripts::Runtime::Characters
