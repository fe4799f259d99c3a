#pragma once
// FogOverride: how a colour scheme sets the scene fog: left alone, switched on with its colour,
// mode and either distances (linear) or density (exponential), or switched off.
#include "engine/core/enum_type.h"
#include "engine/core/math/color.h"
#include "engine/core/type.h"
#include "engine/render/render_settings.h"

namespace Game::Scripts::Runtime::Level {

class FogOverride {
    ENGINE_RECORD(FogOverride, void, "Game.Scripts.Runtime.Level.FogOverride", "Game.Scripts")

public:
    enum class EnableType { NotOverride = 0, Enable = 1, Disable = 2 };

    FogOverride() = default;
    FogOverride(EnableType overrideType, ::Engine::Color color, ::Engine::FogMode mode, float density,
                float start, float end)
        : _overrideType(overrideType),
          _color(color),
          _mode(mode),
          _density(density),
          _start(start),
          _end(end) {}

    void Apply() const;

    EnableType OverrideType() const { return _overrideType; }
    // Which fields an editor shows.
    bool _validEnabled() const { return _overrideType == EnableType::Enable; }
    bool _validDensity() const { return _validEnabled() && _mode != ::Engine::FogMode::Linear; }
    bool _validLinear() const { return _validEnabled() && _mode == ::Engine::FogMode::Linear; }

private:
    EnableType _overrideType = EnableType::NotOverride;
    ::Engine::Color _color{1, 1, 1, 1};
    ::Engine::FogMode _mode = ::Engine::FogMode::Linear;
    float _density = 0.01f;
    float _start = 0.0f;
    float _end = 300.0f;
};
ENGINE_ENUM(FogOverride::EnableType, "Game.Scripts.Runtime.Level.FogOverride+EnableType", "Game.Scripts",
            NotOverride, Enable, Disable)

}  // namespace Game::Scripts::Runtime::Level
