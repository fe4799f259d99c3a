/*
 * Carries a colour or a gradient through one parameter type, with a mode telling the reader which
 * one counts; the single-argument constructors are implicit, so a caller can pass either directly.
 */
#pragma once
// ColorAggregator: a colour given as one colour or as a gradient.
#include <cstdint>
#include <optional>

#include "engine/core/curve_types.h"
#include "engine/core/math/color.h"

namespace Tarnwick::Tweening::Runtime {

class ColorAggregator {
    ENGINE_RECORD(ColorAggregator, void, "Tarnwick.Tweening.Runtime.ColorAggregator",
                  "Tarnwick.Tweening.Runtime")

public:
    enum class ColorMode : std::int32_t { Color = 0, Gradient = 1 };

    ColorAggregator() = default;
    ColorAggregator(::Engine::Color color, std::optional<::Engine::Gradient> gradient, ColorMode mode)
        : _color(color), _gradient(std::move(gradient)), _colorMode(mode) {}
    ColorAggregator(::Engine::Color color) : _color(color), _colorMode(ColorMode::Color) {}
    ColorAggregator(::Engine::Gradient gradient)
        : _color(0.0f, 0.0f, 0.0f, 0.0f), _gradient(std::move(gradient)), _colorMode(ColorMode::Gradient) {}

    // The gradient in gradient mode, else nothing.
    const ::Engine::Gradient* GetGradientIfPossible() const {
        // The three-argument constructor can set gradient mode without a gradient, and then the
        // result is null as well. The pointer refers into this object, so the gradient must be
        // copied before the aggregator goes away.
        return _colorMode == ColorMode::Gradient && _gradient ? &*_gradient : nullptr;
    }
    ::Engine::Color color() const { return _color; }
    ColorMode colorMode() const { return _colorMode; }

private:
    ::Engine::Color _color;
    std::optional<::Engine::Gradient> _gradient;
    ColorMode _colorMode = ColorMode::Color;
};
ENGINE_ENUM(ColorAggregator::ColorMode, "Tarnwick.Tweening.Runtime.ColorAggregator+ColorMode",
            "Tarnwick.Tweening.Runtime", Color, Gradient)

}  // namespace Tarnwick::Tweening::Runtime
