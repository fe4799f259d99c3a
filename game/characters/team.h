#pragma once
// Team: a configuration asset naming the teams it treats as allies and multipliers of the damage it
// deals to given teams. The lookups are built from the lists each time the asset has been loaded
// (and when the lists are set in code): duplicate allies collapse; for a repeated multiplier target
// the first entry wins and an error naming the target is logged; an entry without a target team
// makes the build throw.
#include <vector>

#include "engine/assets/serialization_hooks.h"
#include "engine/core/config_asset.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace Game::Scripts::Runtime::Characters {

namespace TeamText {
inline constexpr const char* RepeatedMultiplier =
    "Team {0} lists more than one damage multiplier for team {1}; the first is used.";
inline constexpr const char* MultiplierWithoutTarget =
    "Team {0} has a damage multiplier without a target team.";
}  // namespace TeamText

class Team : public ::Engine::ConfigAsset, public ::Engine::SerializationHooks {
    ENGINE_TYPE(Team, ::Engine::ConfigAsset, "Game.Scripts.Runtime.Characters.Team", "Game.Scripts")

public:
    struct DamageMultiplier {
        ENGINE_RECORD(DamageMultiplier, void, "Game.Scripts.Runtime.Characters.Team+DamageMultiplier",
                      "Game.Scripts")

        // No target team, multiplier 2.
        static DamageMultiplier Default() { return {{}, 2.0f}; }

        ::Engine::Ref<Team> TargetTeam;
        float Mutliplier = 0.0f;
    };

    // The shared team with no allies and no multipliers; made anew when the stored one is gone.
    static ::Engine::Ref<Team> Default();

    // Whether team is in this team's ally set (a team is its own ally only when it lists itself).
    bool IsAlly(const ::Engine::Ref<Team>& team) const;
    bool TryGetMultiplier(const ::Engine::Ref<Team>& team, DamageMultiplier& multiplier) const;

    // True when either team is missing; else whether the victim lists the attacker as ally.
    static bool IsNullOrAlly(const ::Engine::Ref<Team>& attackingTeam, const ::Engine::Ref<Team>& victumTeam);
    // damageAmount times the attacker's multiplier for the victim's team, when both are present and
    // there is one; else damageAmount.
    static float ApplyMultipliers(const ::Engine::Ref<Team>& attackingTeam,
                                  const ::Engine::Ref<Team>& victumTeam, float damageAmount);

    // Set the lists and rebuild the lookups.
    void SetAllies(std::vector<::Engine::Ref<Team>> allies);
    void SetMultipliers(std::vector<DamageMultiplier> multipliers);

    void OnBeforeSerialize() override {}
    void OnAfterDeserialize() override { BuildLookups(); }

private:
    void BuildLookups();

    std::vector<::Engine::Ref<Team>> _allies;
    std::vector<DamageMultiplier> _multipliers;
    std::vector<::Engine::Ref<Team>> _teamsSet;
    std::vector<DamageMultiplier> _multipliersDict;  // one entry per target team
};

}  // namespace Game::Scripts::Runtime::Characters
