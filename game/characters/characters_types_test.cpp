/*
 * Checks that calling RegisterTypes is enough to find the character types by name, using a shared
 * engine helper that gets the function, sample names and the directory's described names.
 */
#include "game/characters/characters_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/character.h"
#include "game/characters/rig_drive_config.h"
#include "game/characters/team.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::TypeOf;

// The samples vary the spelling: a plain full name, one followed by a comma and "Game.Scripts",
// and a nested type joined by a plus sign.
TEST(CharactersTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterTypes,
        {
            {"Game.Scripts.Runtime.Characters.Character", &TypeOf<Character>},
            {"Game.Scripts.Runtime.Characters.ActiveRagdoll, Game.Scripts", &TypeOf<ActiveRagdoll>},
            {"Game.Scripts.Runtime.Characters.Team+DamageMultiplier", &TypeOf<Team::DamageMultiplier>},
            {"Game.Scripts.Runtime.Characters.RigDriveConfig", &TypeOf<RigDriveConfig>},
        },
        ::Engine::Testing::DescribedTypeNames("game/characters"));
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
