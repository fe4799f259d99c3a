#pragma once
// Colour ramp over [0, 1]: up to 8 colour keys and 8 alpha keys, blended linearly and clamped at
// the ends. The default is opaque white.
#include <vector>

#include "engine/core/math/color.h"

namespace Engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Color color_, float time_) : color(color_), time(time_) {}
};

struct GradientAlphaKey {
    float alpha = 0.0f;
    float time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
public:
    static constexpr size_t MaxKeys = 8;

    Gradient();

    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    // Keep the first 8 keys, sorted by time.
    void set_colorKeys(std::vector<GradientColorKey> keys);
    void set_alphaKeys(std::vector<GradientAlphaKey> keys);
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
        set_colorKeys(std::move(colorKeys));
        set_alphaKeys(std::move(alphaKeys));
    }
    GradientMode mode() const { return _mode; }
    // Fixed: each key's value holds from the previous key's time up to its own.
    void set_mode(GradientMode m) { _mode = m; }

    // Without colour keys the colour is white; without alpha keys the alpha is 1.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

}  // namespace Engine
