/*
 * Answers who counts as an ally and how damage between two teams is scaled. The serialized lists
 * are the source, and BuildLookups derives from them the two lookups that the queries read. Any
 * change to a list must therefore be followed by a rebuild, which the setters and the load hook
 * do. Ally checks read the victim's data, while damage scaling reads the attacker's.
 */
#include "game/characters/team.h"

#include <algorithm>
#include <utility>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/debug.h"
#include "engine/core/text/format.h"

namespace Game::Scripts::Runtime::Characters {

void Team::DamageMultiplier::Describe(::Engine::TypeBuilder<DamageMultiplier>& t) {
    t.Field("TargetTeam", &DamageMultiplier::TargetTeam).Public();
    t.Field("Mutliplier", &DamageMultiplier::Mutliplier).Public();
}

// Only the two source lists are registered; the lookups are left out and come back through the
// hook interface after a load.
void Team::Describe(::Engine::TypeBuilder<Team>& t) {
    t.Implements<::Engine::SerializationHooks>();
    t.Field("_allies", &Team::_allies).SerializeField();
    t.Field("_multipliers", &Team::_multipliers).SerializeField();
}

namespace {
::Engine::Ref<Team>& DefaultSlot() {
    // The tag type is local to this function, so the stored reference is not shared with other
    // statics of the same type.
    struct SlotTag;
    return ::Engine::TaggedStatic<::Engine::Ref<Team>, SlotTag>();
}
}  // namespace

::Engine::Ref<Team> Team::Default() {
    ::Engine::Ref<Team>& slot = DefaultSlot();
    if (!slot) slot = ::Engine::ConfigAsset::CreateInstance<Team>();
    return slot;
}

bool Team::IsAlly(const ::Engine::Ref<Team>& team) const {
    // BuildLookups does not filter empty entries out of the ally list, so a missing team could
    // otherwise match one.
    if (!team) return false;
    return std::find(_teamsSet.begin(), _teamsSet.end(), team) != _teamsSet.end();
}

bool Team::TryGetMultiplier(const ::Engine::Ref<Team>& team, DamageMultiplier& multiplier) const {
    if (team) {
        for (const DamageMultiplier& entry : _multipliersDict)
            if (entry.TargetTeam == team) {
                multiplier = entry;
                return true;
            }
    }
    // On failure the output is still overwritten, with no target and multiplier 0 rather than
    // Default's 2, so callers must go by the return value.
    multiplier = {};
    return false;
}

// The relation is one-way: if only the attacker lists the victim, the result is false.
bool Team::IsNullOrAlly(const ::Engine::Ref<Team>& attackingTeam, const ::Engine::Ref<Team>& victumTeam) {
    if (!attackingTeam || !victumTeam) return true;
    return victumTeam->IsAlly(attackingTeam);
}

// With an entry of 1.5 for the victim's team, 10 damage becomes 15; without an entry it stays 10.
float Team::ApplyMultipliers(const ::Engine::Ref<Team>& attackingTeam, const ::Engine::Ref<Team>& victumTeam,
                             float damageAmount) {
    if (!attackingTeam || !victumTeam) return damageAmount;
    DamageMultiplier entry;
    if (!attackingTeam->TryGetMultiplier(victumTeam, entry)) return damageAmount;
    // A multiplier of 0 stops all damage, infinite damage included (0 x infinity would be NaN).
    if (entry.Mutliplier == 0.0f) return 0.0f;
    return damageAmount * entry.Mutliplier;
}

// The rebuild covers both lookups, so setting allies also goes through the multipliers again and
// can repeat their logged errors or throw.
void Team::SetAllies(std::vector<::Engine::Ref<Team>> allies) {
    _allies = std::move(allies);
    BuildLookups();
}

void Team::SetMultipliers(std::vector<DamageMultiplier> multipliers) {
    _multipliers = std::move(multipliers);
    BuildLookups();
}

// Both lookups keep list order. Multipliers A x2, B x3, A x5 end up as A x2, B x3, with one error
// logged for the second A.
void Team::BuildLookups() {
    _teamsSet.clear();
    for (const auto& ally : _allies)
        if (std::find(_teamsSet.begin(), _teamsSet.end(), ally) == _teamsSet.end()) _teamsSet.push_back(ally);
    _multipliersDict.clear();
    for (const DamageMultiplier& entry : _multipliers) {
        // This has to come before the duplicate test: TryGetMultiplier reports false for a missing
        // team, so the entry would be stored as if it were new.
        if (!entry.TargetTeam)
            throw ::Engine::ArgumentNullException(::Engine::Format(TeamText::MultiplierWithoutTarget, name()),
                                                  "key");
        DamageMultiplier existing;
        // Searches the lookup while it is being filled, so it sees just the entries accepted so
        // far; clearing it first keeps entries of an earlier build from counting as duplicates.
        if (TryGetMultiplier(entry.TargetTeam, existing)) {
            ::Engine::Debug::LogError(
                ::Engine::Format(TeamText::RepeatedMultiplier, name(), entry.TargetTeam->name()), this);
            continue;
        }
        _multipliersDict.push_back(entry);
    }
}

}  // namespace Game::Scripts::Runtime::Characters
