#pragma once
// ColorSchemesManager: applies its scheme's materials (not its fog) whenever it is enabled.
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "game/level-themes/color_scheme.h"

namespace Game::Scripts::Runtime::Level {

class ColorSchemesManager : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(ColorSchemesManager, ::Engine::ScriptBehaviour,
                "Game.Scripts.Runtime.Level.ColorSchemesManager", "Game.Scripts")

public:
    void OnEnable() override;

    const ::Engine::Ref<ColorScheme>& Scheme() const { return _scheme; }
    void set_Scheme(::Engine::Ref<ColorScheme> value) { _scheme = std::move(value); }

private:
    ::Engine::Ref<ColorScheme> _scheme;
};

}  // namespace Game::Scripts::Runtime::Level
