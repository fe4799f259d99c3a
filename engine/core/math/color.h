/*
 * Keeps four independent floats with no clamping, so values above 1 pass through the arithmetic
 * unchanged. Alpha is treated as a fourth channel by the operators and by Lerp, but the sRGB, HSV
 * and brightness helpers work on r, g and b. Conversion to and from Vector4 is implicit, and
 * comparison goes through it.
 */
#pragma once
// Float RGBA colour (HDR values allowed). `==` is approximate like Vector4; Equals is exact.
#include <string>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/math_compare.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/vector4.h"

namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default Color is therefore fully transparent black, equal to clear(), while the
    // three-float constructor gives alpha 1.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1.0f) {}
    constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Not pure (1, 1, 0): green is 235/255 and blue 4/255.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Indices 0 to 3 map to r, g, b, a; others throw IndexOutOfRangeException.
    float operator[](int index) const;
    float& operator[](int index);

    // The weights add up to 1, so a grey keeps its own value.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    // sRGB transfer functions on r, g, b (alpha kept).
    Color linear() const;
    Color gamma() const;

    // Clamping t keeps the result between a and b; LerpUnclamped extrapolates, so t = 2 from 0 to
    // 1 gives 2.
    static Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }

    // Hue, saturation and value each in [0, 1].
    static void RGBToHSV(Color rgb, float& H, float& S, float& V);
    // Hue wraps; with hdr false the result is clamped to [0, 1].
    static Color HSVToRGB(float H, float S, float V, bool hdr = true);

    bool Equals(const Color& o) const {
        return MathDetail::SameFloat(r, o.r) && MathDetail::SameFloat(g, o.g) &&
               MathDetail::SameFloat(b, o.b) && MathDetail::SameFloat(a, o.a);
    }
    // "RGBA(1.000, 0.000, 0.000, 1.000)"
    std::string ToString() const;
};

inline Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
// Alpha is subtracted too, so the difference of two opaque colours has alpha 0.
inline Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
inline Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha along with the colour; to brighten an opaque colour only, restore a afterwards.
inline Color operator*(Color x, float d) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
}
inline Color operator*(float d, Color x) {
    return x * d;
}
inline Color operator/(Color x, float d) {
    return {x.r / d, x.g / d, x.b / d, x.a / d};
}
inline bool operator==(Color x, Color y) {
    // The explicit conversion selects Vector4's operator; comparing x and y directly would call
    // this function again without end.
    return Vector4(x) == Vector4(y);
}
inline bool operator!=(Color x, Color y) {
    return !(x == y);
}

}  // namespace Engine
