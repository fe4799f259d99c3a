/*
 * Damages whatever touches it, at intervals. The enter and exit callbacks maintain _contacts, a
 * list of targets each with a hit point, and Update sends damage to everything in it and raises
 * DamagedDealt for each success. _useTrigger decides whether the trigger or the collision
 * callbacks feed the list; the other pair returns early.
 */
#include "game/level/damage_dealer.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "game/characters/damage.h"

namespace Game::Scripts::Runtime::Level {

using Characters::IDamagable;

void DamageDealer::Describe(::Engine::TypeBuilder<DamageDealer>& t) {
    t.Implements<IDamagable>();
    t.Field("_team", &DamageDealer::_team).SerializeField();
    t.Field("_damageInterval", &DamageDealer::_damageInterval).SerializeField();
    t.Field("_damage", &DamageDealer::_damage).SerializeField();
    t.Field("_useTrigger", &DamageDealer::_useTrigger).SerializeField();
}

::Engine::Vector3 DamageDealer::GetDamagablePosition() const {
    return transform()->position();
}

// The dealer is an IDamagable so that it can name itself as the source of the damage it sends, but
// it refuses any damage itself.
Characters::DamageResult DamageDealer::TakeDamage(const Characters::Damage& damage) {
    return Characters::DamageResult::Fail(damage);
}

::Engine::Ref<IDamagable> DamageDealer::Find(const ::Engine::Collider& other) {
    ::Engine::Ref<Characters::IDamagableProvider> provider =
        other.GetComponentInParent<Characters::IDamagableProvider>();
    return provider ? provider->GetDamagable() : ::Engine::Ref<IDamagable>();
}

// Keeps one entry per target: touching again moves the stored point instead of adding a second
// entry that would double the damage.
void DamageDealer::AddContact(const ::Engine::Ref<IDamagable>& damagable, ::Engine::Vector3 at) {
    for (auto& [d, p] : _contacts)
        if (d == damagable) {
            p = at;
            return;
        }
    _contacts.emplace_back(damagable, at);
}

void DamageDealer::RemoveContact(const ::Engine::Ref<IDamagable>& damagable) {
    std::erase_if(_contacts, [&](const auto& c) { return c.first == damagable; });
}

std::vector<::Engine::Ref<IDamagable>> DamageDealer::CurrentDamagables() const {
    std::vector<::Engine::Ref<IDamagable>> out;
    for (const auto& [d, p] : _contacts) out.push_back(d);
    return out;
}

void DamageDealer::OnCollisionEnter(::Engine::Collision& collision) {
    if (_useTrigger || !collision.collider()) return;
    ::Engine::Ref<IDamagable> d = Find(*collision.collider());
    // Skips objects that cannot be damaged, and the dealer's own colliders.
    if (!d || d.Get() == this) return;
    AddContact(d, collision.contactCount() > 0 ? collision.GetContact(0).point : d->GetDamagablePosition());
}

void DamageDealer::OnCollisionExit(::Engine::Collision& collision) {
    if (_useTrigger || !collision.collider()) return;
    if (::Engine::Ref<IDamagable> d = Find(*collision.collider())) RemoveContact(d);
}

void DamageDealer::OnTriggerEnter(::Engine::Collider& other) {
    if (!_useTrigger) return;
    ::Engine::Ref<IDamagable> d = Find(other);
    // A trigger reports no contact point, so the target's position on entry is stored.
    if (d && d.Get() != this) AddContact(d, d->GetDamagablePosition());
}

void DamageDealer::OnTriggerExit(::Engine::Collider& other) {
    if (!_useTrigger) return;
    if (::Engine::Ref<IDamagable> d = Find(other)) RemoveContact(d);
}

void DamageDealer::Update() {
    const float now = ::Engine::Time::time();
    // Time counts from the last round with a success. At an interval of 0.5, a hit at 2.0 s blocks
    // until 2.5 s; if every target refuses then, the next frame tries again.
    if (now - _lastDamageTime < _damageInterval) return;
    _lastDamageResults.clear();
    // Iterates over a copy, because TakeDamage or a DamagedDealt listener may lead to contacts
    // being added or removed, which would invalidate a loop over the member.
    const auto contacts = _contacts;
    for (const auto& [d, at] : contacts) {
        if (!d) continue;
        Characters::DamageResult r =
            d->TakeDamage(Characters::Damage(_damage, false, at, ::Engine::Ref<IDamagable>(this), false));
        if (!r.Successful) continue;
        _lastDamageResults.push_back(r);
        DamagedDealt.Raise(r);
    }
    if (!_lastDamageResults.empty()) _lastDamageTime = now;
}

}  // namespace Game::Scripts::Runtime::Level
