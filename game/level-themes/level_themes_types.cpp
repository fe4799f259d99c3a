/*
 * Registers the level theme types with the engine from one entry point; the anchor, theme and
 * processor types come in through RegisterLevelThemeObjectTypes, so a new type belongs in one of
 * these two functions.
 */
#include "game/level-themes/level_themes_types.h"

#include "game/level-themes/color_scheme.h"
#include "game/level-themes/color_schemes_manager.h"
#include "game/level-themes/fog_override.h"
#include "game/level-themes/level_theme_processor.h"
#include "game/level-themes/material_override.h"
#include "game/level-themes/property_override.h"

namespace Game::Scripts::Runtime::Level {

void RegisterLevelThemesTypes() {
    ::Engine::RegisterTypesOf<PropertyOverride<>, ColorOverride, TextureOverride, MaterialOverride>();
    ::Engine::RegisterTypesOf<FogOverride, FogOverride::EnableType, ColorScheme, ColorSchemesManager>();
    RegisterLevelThemeObjectTypes();
}

}  // namespace Game::Scripts::Runtime::Level
