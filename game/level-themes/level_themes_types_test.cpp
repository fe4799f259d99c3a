/*
 * Checks that calling RegisterLevelThemesTypes is enough for the colour scheme types to be found
 * by their full names: each name in the table is paired with the TypeOf function it must lead to,
 * and the described names for game/level-themes are passed along.
 */
#include "game/level-themes/level_themes_types.h"

#include <gtest/gtest.h>

#include "engine/core/type_registration_test_util.h"
#include "game/level-themes/color_scheme.h"
#include "game/level-themes/color_schemes_manager.h"

namespace Game::Scripts::Runtime::Level {
namespace {

using ::Engine::TypeOf;

TEST(LevelThemesTypes, RegistrationAloneMakesEveryDescribedTypeFindable) {
    ::Engine::Testing::ExpectRegistersAll(
        &RegisterLevelThemesTypes,
        {
            {"Game.Scripts.Runtime.Level.ColorScheme", &TypeOf<ColorScheme>},
            {"Game.Scripts.Runtime.Level.ColorOverride", &TypeOf<ColorOverride>},
            {"Game.Scripts.Runtime.Level.ColorSchemesManager", &TypeOf<ColorSchemesManager>},
        },
        ::Engine::Testing::DescribedTypeNames("game/level-themes"));
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
