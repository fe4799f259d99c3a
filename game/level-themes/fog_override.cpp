/*
 * Writes the stored fog setup into the engine's global render settings, touching only the values
 * that the chosen type and mode use.
 */
#include "game/level-themes/fog_override.h"

namespace Game::Scripts::Runtime::Level {

void FogOverride::Describe(::Engine::TypeBuilder<FogOverride>& t) {
    t.Field("_overrideType", &FogOverride::_overrideType).SerializeField();
    t.Field("_color", &FogOverride::_color).SerializeField();
    t.Field("_mode", &FogOverride::_mode).SerializeField();
    t.Field("_density", &FogOverride::_density).SerializeField();
    t.Field("_start", &FogOverride::_start).SerializeField();
    t.Field("_end", &FogOverride::_end).SerializeField();
}

void FogOverride::Apply() const {
    using ::Engine::RenderSettings;
    if (_overrideType == EnableType::NotOverride) return;
    RenderSettings::set_fog(_overrideType == EnableType::Enable);
    // With Disable, fog was just switched off above, so the colour, mode and distances in the
    // settings stay as they were.
    if (!RenderSettings::fog()) return;
    RenderSettings::set_fogColor(_color);
    RenderSettings::set_fogMode(_mode);
    // Linear mode leaves the global density untouched, and the other modes leave both distances.
    if (_mode == ::Engine::FogMode::Linear) {
        RenderSettings::set_fogStartDistance(_start);
        RenderSettings::set_fogEndDistance(_end);
    } else {
        RenderSettings::set_fogDensity(_density);
    }
}

}  // namespace Game::Scripts::Runtime::Level
