/*
 * Hits whatever damagable enters the trigger with an infinite amount of damage, at the victim's
 * own position and with the zone passed along as a damagable. Awake has to run first, since it
 * turns the collider into a trigger.
 */
#include "game/characters/kill_zone.h"

#include "engine/core/transform.h"
#include "game/characters/damage.h"
#include "game/characters/damage_result.h"

namespace Game::Scripts::Runtime::Characters {

void KillZone::Describe(::Engine::TypeBuilder<KillZone>& t) {
    t.Implements<IDamagable>();
}

::Engine::Vector3 KillZone::GetDamagablePosition() const {
    return transform()->position();
}

DamageResult KillZone::TakeDamage(const Damage& damage) {
    return DamageResult::Fail(damage);
}

void KillZone::Awake() {
    _rigidbody = GetComponent<::Engine::Rigidbody>();
    _collider = GetComponent<::Engine::Collider>();
    // Either component may be absent; each is changed only if it was found.
    if (_rigidbody) _rigidbody->set_isKinematic(true);
    if (_collider) _collider->set_isTrigger(true);
}

void KillZone::OnTriggerEnter(::Engine::Collider& other) {
    ::Engine::Ref<IDamagable> victim = other.GetComponentInParent<IDamagable>();
    // Colliders with no damagable on them or above them are ignored.
    if (!victim) return;
    (void)victim->TakeDamage(Damage(std::numeric_limits<float>::infinity(), true,
                                    victim->GetDamagablePosition(), ::Engine::Ref<IDamagable>(this), false));
}

}  // namespace Game::Scripts::Runtime::Characters
