/*
 * Builds the Damage and DamageResult records and registers their fields with the engine's type
 * system. The Damage factories all go through the one constructor, which leaves Agent empty. A
 * receiver then wraps the Damage in a DamageResult through Success or Fail.
 */
#include "game/characters/damage.h"

#include <utility>

#include "game/characters/damage_result.h"

namespace Game::Scripts::Runtime::Characters {

// Dealer and Agent are not registered here, so code that works from the registered fields does not
// see them.
void Damage::Describe(::Engine::TypeBuilder<Damage>& t) {
    t.Field("Amount", &Damage::Amount);
    t.Field("BaypassInvulnerabilityDelay", &Damage::BaypassInvulnerabilityDelay);
    t.Field("Position", &Damage::Position);
    t.Field("IsCritical", &Damage::IsCritical);
}

Damage::Damage(float amount, bool baypassInvulnerabilityDelay, ::Engine::Vector3 position,
               ::Engine::Ref<IDamagable> dealer, bool isCritical)
    : Amount(amount),
      BaypassInvulnerabilityDelay(baypassInvulnerabilityDelay),
      Position(position),
      Dealer(std::move(dealer)),
      IsCritical(isCritical) {}

// Rebuilding through the constructor, not copying the record, is what drops the agent. A field
// added to Damage must be passed on here too, or it is lost.
Damage Damage::WithPosition(const Damage& damage, ::Engine::Vector3 position) {
    return Damage(damage.Amount, damage.BaypassInvulnerabilityDelay, position, damage.Dealer,
                  damage.IsCritical);
}

Damage Damage::Infinity(const ::Engine::Ref<IDamagable>& dealer) {
    // This check must come first, because the dealer is asked for its position on the next line.
    if (!dealer) throw ::Engine::ArgumentNullException("Value cannot be null.", "dealer");
    return Damage(std::numeric_limits<float>::infinity(), true, dealer->GetDamagablePosition(), dealer,
                  false);
}

// With no dealer there is no position to ask for, so the origin is used.
Damage Damage::Infinity() {
    return Damage(std::numeric_limits<float>::infinity(), true, {}, {}, false);
}

Damage Damage::Zero() {
    return Damage(0.0f, true, {}, {}, false);
}

void DamageResult::Describe(::Engine::TypeBuilder<DamageResult>& t) {
    t.Field("Successful", &DamageResult::Successful);
    t.Field("Damage", &DamageResult::Damage);
    t.Field("CauseOfDeath", &DamageResult::CauseOfDeath);
    t.Field("DealtDamageAmount", &DamageResult::DealtDamageAmount);
}

// Inside this class the name Damage means the member, so the type has to be written with its full
// namespace. The dealt amount starts as the damage's own amount.
DamageResult::DamageResult(bool successful, const ::Game::Scripts::Runtime::Characters::Damage& damage,
                           bool causeOfDeath, ::Engine::Ref<IDamagable> victum)
    : Successful(successful),
      Damage(damage),
      CauseOfDeath(causeOfDeath),
      Victum(std::move(victum)),
      DealtDamageAmount(damage.Amount) {}

DamageResult DamageResult::Success(const ::Game::Scripts::Runtime::Characters::Damage& damage,
                                   bool causeOfDeath, ::Engine::Ref<IDamagable> victum) {
    return DamageResult(true, damage, causeOfDeath, std::move(victum));
}

// A failed result still carries the refused damage and its amount, so DealtDamageAmount is not 0
// here and only Successful tells that nothing landed.
DamageResult DamageResult::Fail(const ::Game::Scripts::Runtime::Characters::Damage& damage) {
    return DamageResult(false, damage, false, {});
}

}  // namespace Game::Scripts::Runtime::Characters
