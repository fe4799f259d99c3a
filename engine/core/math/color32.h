/*
 * Packs a colour into four bytes and converts implicitly in both directions. Both conversions live
 * here, because this header includes color.h and not the reverse. Going from bytes to floats and
 * back is lossless, while floats are rounded to the nearest of 256 steps.
 */
#pragma once
// Byte RGBA colour. From Color: clamp01 * 255, rounded half to even.
#include <cstdint>
#include <string>

#include "engine/core/math/color.h"

namespace Engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Results are truncated, not rounded as in ToByte: 0 to 255 at t = 0.5 gives 127.
    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t);

    static uint8_t ToByte(float v) {
        // NaN is let through by Clamp01 and then gives 0.
        const float scaled = Mathf::Clamp01(v) * 255.0f;
        // For example 0.5 scales to 127.5 and rounds to the even 128. The integer clamp keeps the
        // cast within a byte.
        return static_cast<uint8_t>(Mathf::Clamp(Mathf::RoundToInt(scaled), 0, 255));
    }

    bool Equals(const Color32& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    // "RGBA(255, 0, 0, 255)"
    std::string ToString() const;
};

inline bool operator==(Color32 x, Color32 y) {
    return x.Equals(y);
}
inline bool operator!=(Color32 x, Color32 y) {
    return !x.Equals(y);
}

}  // namespace Engine
