/*
 * Switches a character between one animated, upright body and a simulated ragdoll. Every switch
 * goes through set_KinematicEnabled, which changes the clip override, rig physics, body, collider
 * and listeners together. LateInit enters kinematic mode, and damage or a rope leaves it through
 * Activate. The moving flag, set by clip events and actor callbacks, is kept in the animations
 * controller, and FixedUpdate pushes the body only while it is set.
 */
#include "game/characters/character_kinematic_ragdoll.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/character_combat_reciever.h"
#include "game/characters/damagable_character.h"

namespace Game::Scripts::Runtime::Characters {

using ::Engine::Ref;
using ::Engine::Vector3;

void CharacterKinematicRagdoll::Describe(::Engine::TypeBuilder<CharacterKinematicRagdoll>& t) {
    t.Field("_kinematicSpeed", &CharacterKinematicRagdoll::_kinematicSpeed).SerializeField();
    t.Field("_kinematicForceMode", &CharacterKinematicRagdoll::_kinematicForceMode).SerializeField();
    t.Field("_maxKinematicMagnitude", &CharacterKinematicRagdoll::_maxKinematicMagnitude).SerializeField();
    t.Field("_originalWalkingClip", &CharacterKinematicRagdoll::_originalWalkingClip).SerializeField();
    t.Field("_kinematicWalking", &CharacterKinematicRagdoll::_kinematicWalking).SerializeField();
    t.Field("_physicsWalkingClip", &CharacterKinematicRagdoll::_physicsWalkingClip).SerializeField();
    t.Field("_kinematicCollider", &CharacterKinematicRagdoll::_kinematicCollider).SerializeField();
}

void CharacterKinematicRagdoll::Init() {
    const Ref<AnimationsController> animations = Animations();
    const int speedHash = animations ? animations->SpeedFloatHash() : 0;
    // Both overrides are built on the same original clip, so switching modes swaps what plays in
    // that one clip's place.
    _kinematicWalking.Init(_originalWalkingClip, speedHash);
    _physicsWalkingClip.Init(_originalWalkingClip, speedHash);
    _rigidbody = GetComponent<::Engine::Rigidbody>();
    // The collider stands for the body: it never meets the body's own bones.
    if (const Ref<ActiveRagdoll> ragdoll = Ragdoll(); ragdoll && ragdoll->PhysicsRig() && _kinematicCollider)
        for (const Ref<::Engine::Collider>& bone : ragdoll->PhysicsRig()->Colliders())
            ::Engine::Physics::IgnoreCollision(_kinematicCollider, bone, true);
    _damagableCharacter = Sibling<DamagableCharacter>();
    if (_damagableCharacter) {
        _damagableCharacter->Damaged.Add(this, &CharacterKinematicRagdoll::OnDamaged);
        _damagableCharacter->RopeConnected.Add(this, &CharacterKinematicRagdoll::OnRopeConnected);
    }
}

void CharacterKinematicRagdoll::LateInit() {
    // The flag starts out false, so this first call passes the setter's equality check and applies
    // the whole kinematic state.
    set_KinematicEnabled(true);
    const Ref<AnimationsController> animations = Animations();
    if (!animations) return;
    // The character stands still until a StartMoving clip event or OnActorActivated sets the flag.
    animations->set_IsMoving(false);
    if (!animations->Animator()) return;
    _animationEventsReceiver = animations->CreateOrGetEventsReceiver<CharacterCombatReciever>();
    _animationEventsReceiver->MovingStateChanged.Add(this, &CharacterKinematicRagdoll::IsMoving);
}

void CharacterKinematicRagdoll::OnDestroy() {
    if (_damagableCharacter) {
        _damagableCharacter->Damaged.Remove(this, &CharacterKinematicRagdoll::OnDamaged);
        _damagableCharacter->RopeConnected.Remove(this, &CharacterKinematicRagdoll::OnRopeConnected);
    }
    if (_animationEventsReceiver)
        _animationEventsReceiver->MovingStateChanged.Remove(this, &CharacterKinematicRagdoll::IsMoving);
    CharacterModule::OnDestroy();
}

// The event is raised for each hit or rope, even when physics mode is already on, because only the
// setter skips repeated values. Listeners must cope with more than one call.
void CharacterKinematicRagdoll::Activate() {
    if (!_activateOnDamage) return;
    set_KinematicEnabled(false);
    RagdollActivatedFromDamage.Raise();
}

void CharacterKinematicRagdoll::set_KinematicEnabled(bool value) {
    // Repeated values stop here, so KinematicModeChanged reports real changes only. The flag is
    // stored before the work below, so a nested call with the same value returns at once.
    if (value == _kinematicEnabled) return;
    _kinematicEnabled = value;
    const Ref<AnimationsController> animations = Animations();
    if (animations && _originalWalkingClip)
        animations->SetClipOverride(value ? static_cast<const IClipOverride&>(_kinematicWalking)
                                          : _physicsWalkingClip);
    // The rig's physics is the opposite of kinematic mode: either the single body or the bones are
    // simulated.
    if (const Ref<ActiveRagdoll> ragdoll = Ragdoll()) ragdoll->set_PhysicsEnabled(!value);
    if (_rigidbody) {
        // In kinematic mode this body carries the weight and may not tip around X or Z; Y stays
        // free so that FixedUpdate can turn it. In physics mode it gives up gravity and its
        // constraints.
        _rigidbody->set_useGravity(value);
        _rigidbody->set_constraints(
            value ? static_cast<::Engine::RigidbodyConstraints>(
                        static_cast<int>(::Engine::RigidbodyConstraints::FreezeRotationX) |
                        static_cast<int>(::Engine::RigidbodyConstraints::FreezeRotationZ))
                  : ::Engine::RigidbodyConstraints::None);
    }
    if (_kinematicCollider) _kinematicCollider->set_enabled(value);
    // Raised last, so listeners find the clip, rig, body and collider already switched.
    KinematicModeChanged.Raise(value);
}

void CharacterKinematicRagdoll::IsMoving(bool moving) {
    if (const Ref<AnimationsController> animations = Animations()) animations->set_IsMoving(moving);
}

void CharacterKinematicRagdoll::OnActorActivated() {
    IsMoving(true);
}
void CharacterKinematicRagdoll::OnActorDeactivated() {
    IsMoving(false);
}

// With a cap of 5, (6, 0, 8) has speed 10 and k = 0.5, giving (3, 0, 4). The speed includes the
// vertical part though y is not scaled: (0, 8, 6) becomes (0, 8, 3), so a fast fall also slows the
// walk.
Vector3 CharacterKinematicRagdoll::CapVelocity(Vector3 velocity, float maxMagnitude) {
    const float speed = velocity.magnitude();
    if (!(speed > maxMagnitude)) return velocity;
    const float k = maxMagnitude / speed;
    return {velocity.x * k, velocity.y, velocity.z * k};
}

void CharacterKinematicRagdoll::FixedUpdate() {
    const Ref<ActiveRagdoll> ragdoll = Ragdoll();
    const Ref<AnimationsController> animations = Animations();
    if (!_rigidbody || !ragdoll || ragdoll->PhysicsEnabled() || !animations || !animations->IsMoving() ||
        !_moveInKinematicMode)
        return;
    ::Engine::Quaternion target = ragdoll->TargetRotation();
    // The target is brought to unit length before it is used as a rotation: (0, 2, 0, 0) becomes
    // (0, 1, 0, 0). A length near zero would make the division blow up, so identity stands in for
    // it.
    const float length =
        std::sqrt(target.x * target.x + target.y * target.y + target.z * target.z + target.w * target.w);
    target = length < 1e-6f ? ::Engine::Quaternion::identity()
                            : ::Engine::Quaternion(target.x / length, target.y / length, target.z / length,
                                                   target.w / length);
    // Taken before MoveRotation, so the push follows the current facing rather than the target.
    const Vector3 forward = transform()->forward();
    _rigidbody->MoveRotation(target);
    // The speed is multiplied by the step, so under the default VelocityChange mode it acts as an
    // acceleration: 20 at a 0.02 s step adds 0.4 per step, until the cap below holds it.
    _rigidbody->AddForce(forward * (_kinematicSpeed * ::Engine::Time::fixedDeltaTime()), _kinematicForceMode);
    _rigidbody->set_velocity(CapVelocity(_rigidbody->velocity(), _maxKinematicMagnitude));
}

}  // namespace Game::Scripts::Runtime::Characters
