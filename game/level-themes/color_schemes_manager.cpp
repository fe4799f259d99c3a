/*
 * Pushes the assigned scheme out on enable only, so a scheme set while already enabled waits for
 * the next enable.
 */
#include "game/level-themes/color_schemes_manager.h"

namespace Game::Scripts::Runtime::Level {

void ColorSchemesManager::Describe(::Engine::TypeBuilder<ColorSchemesManager>& t) {
    t.Field("_scheme", &ColorSchemesManager::_scheme).SerializeField();
}

void ColorSchemesManager::OnEnable() {
    if (_scheme) _scheme->ApplySchemeMaterials();
}

}  // namespace Game::Scripts::Runtime::Level
