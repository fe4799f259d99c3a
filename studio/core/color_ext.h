#pragma once
// Colour extensions (float channels).
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math/color.h"

namespace Tarnwick::Core::Runtime {

struct ColorExt {
    // A copy with each given channel replaced.
    static Engine::Color With(Engine::Color color, std::optional<float> r = {}, std::optional<float> g = {},
                              std::optional<float> b = {}, std::optional<float> a = {});
    // A copy with each given channel multiplied by its factor.
    static Engine::Color Mult(Engine::Color color, std::optional<float> r = {}, std::optional<float> g = {},
                              std::optional<float> b = {}, std::optional<float> a = {});
    // r, g and b (and a when includeAlpha) multiplied by `by`.
    static Engine::Color Mult(Engine::Color color, float by, bool includeAlpha);
    // The value of the colour's hue-saturation-value form replaced by brightness (HDR allowed); alpha 1.
    static Engine::Color SetBrightness(Engine::Color color, float brightness);
    // (1 - r, 1 - g, 1 - b, a).
    static Engine::Color Invert(Engine::Color color);
    // "#RRGGBB" or "#RRGGBBAA", upper case; each channel clamped to [0, 1], times 255, rounded half to
    // even (NaN counts as 0).
    static std::string ToHexString(Engine::Color color, bool includeAlpha);
    // One leading '#' removed, the rest read as '#' followed by 3, 4, 6 or 8 hexadecimal digits (either
    // case: RGB, RGBA, RRGGBB, RRGGBBAA); defaultColor for anything else.
    static Engine::Color FromHexStringColor(std::string_view hex, Engine::Color defaultColor);
};

}  // namespace Tarnwick::Core::Runtime
