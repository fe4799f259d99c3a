/*
 * Keeps the shared instance in a tagged static slot, which Instance() fills whenever it finds it
 * empty, and answers a hit with a failed result built from that same damage, changing no state.
 */
#include "game/characters/world_damage_source.h"

#include "engine/core/base/tagged_static.h"
#include "game/characters/damage.h"
#include "game/characters/damage_result.h"
#include "game/characters/team.h"

namespace Game::Scripts::Runtime::Characters {

void WorldDamageSource::Describe(::Engine::TypeBuilder<WorldDamageSource>& t) {
    t.Implements<IDamagable>();
}

namespace {
::Engine::Ref<WorldDamageSource>& InstanceSlot() {
    // A tag type local to this function gives the slot an identity that no other code can name.
    struct SlotTag;
    return ::Engine::TaggedStatic<::Engine::Ref<WorldDamageSource>, SlotTag>();
}
}  // namespace

::Engine::Ref<WorldDamageSource> WorldDamageSource::Instance() {
    ::Engine::Ref<WorldDamageSource>& slot = InstanceSlot();
    if (!slot) slot = ::Engine::ConfigAsset::CreateInstance<WorldDamageSource>();
    return slot;
}

::Engine::Ref<Team> WorldDamageSource::GetTeam() const {
    return Team::Default();
}

DamageResult WorldDamageSource::TakeDamage(const Damage& damage) {
    return DamageResult::Fail(damage);
}

}  // namespace Game::Scripts::Runtime::Characters
