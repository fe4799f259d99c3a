/*
 * Holds the larger Color and Color32 routines: channel access by index, sRGB transfer curves, HSV
 * conversion, byte blending and text. RGBToHSV and HSVToRGB are inverses for ordinary colours,
 * except that HSV carries no alpha and the way back sets it to 1. Color32's members are defined
 * here too, so that they share the includes.
 */
#include "engine/core/math/color.h"

#include <cmath>

#include "engine/core/math/color32.h"
#include "engine/core/math/math_text.h"

namespace Engine {
namespace {

float ToLinear(float c) {
    // The curve is straight near zero. Negative input takes this branch as well, so pow does not
    // get a negative base.
    if (c <= 0.04045f) return c / 12.92f;
    return std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float ToGamma(float c) {
    // This limit is the linear-side counterpart of the one in ToLinear: 0.04045 / 12.92 is about
    // 0.0031308.
    if (c <= 0.0031308f) return c * 12.92f;
    return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

}  // namespace

float& Color::operator[](int index) {
    switch (index) {
        case 0:
            return r;
        case 1:
            return g;
        case 2:
            return b;
        case 3:
            return a;
        default:
            throw IndexOutOfRangeException("Invalid Color index(" + std::to_string(index) + ")!");
    }
}

float Color::operator[](int index) const {
    // Reuses the mutable overload for its switch and exception; the reference is only read, so the
    // const object stays untouched.
    return const_cast<Color&>(*this)[index];
}

Color Color::linear() const {
    return {ToLinear(r), ToLinear(g), ToLinear(b), a};
}
Color Color::gamma() const {
    return {ToGamma(r), ToGamma(g), ToGamma(b), a};
}

void Color::RGBToHSV(Color rgb, float& H, float& S, float& V) {
    const float max = Mathf::Max(rgb.r, Mathf::Max(rgb.g, rgb.b));
    const float min = Mathf::Min(rgb.r, Mathf::Min(rgb.g, rgb.b));
    const float delta = max - min;
    V = max;
    // Black and greys have no hue, and the divisions below would be by zero, so hue and saturation
    // are reported as 0.
    if (max <= 0.0f || delta <= 0.0f) {
        H = 0.0f;
        S = 0.0f;
        return;
    }
    S = delta / max;
    float h;
    // Each branch gives a position within two sixths of the colour circle, centred on red (0),
    // green (2) or blue (4). Magenta (1, 0, 1) gives -1, then -1/6, and wraps to 5/6.
    if (rgb.r == max) {
        h = (rgb.g - rgb.b) / delta;
    } else if (rgb.g == max) {
        h = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        h = 4.0f + (rgb.r - rgb.g) / delta;
    }
    h /= 6.0f;
    if (h < 0.0f) h += 1.0f;
    H = h;
}

Color Color::HSVToRGB(float H, float S, float V, bool hdr) {
    Color c(V, V, V, 1.0f);
    if (S != 0.0f) {
        // Only the fraction of H counts, so 1.0 equals 0.0 and -0.25 equals 0.75. Times 6, the
        // whole part picks the sector and f is the position in it.
        const float h6 = (H - std::floor(H)) * 6.0f;
        int sector = static_cast<int>(std::floor(h6));
        const float f = h6 - static_cast<float>(sector);
        if (sector >= 6) sector = 0;  // float rounding right below 1
        // p is the lowest channel, q falls from V to p across a sector and t rises from p to V.
        const float p = V * (1.0f - S);
        const float q = V * (1.0f - S * f);
        const float t = V * (1.0f - S * (1.0f - f));
        switch (sector) {
            case 0:
                c = {V, t, p, 1.0f};
                break;
            case 1:
                c = {q, V, p, 1.0f};
                break;
            case 2:
                c = {p, V, t, 1.0f};
                break;
            case 3:
                c = {p, q, V, 1.0f};
                break;
            case 4:
                c = {t, p, V, 1.0f};
                break;
            default:
                c = {V, p, q, 1.0f};
                break;
        }
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

std::string Color::ToString() const {
    return "RGBA(" + MathText::Fixed(r, 3) + ", " + MathText::Fixed(g, 3) + ", " + MathText::Fixed(b, 3) +
           ", " + MathText::Fixed(a, 3) + ")";
}

Color32 Color32::LerpUnclamped(Color32 x, Color32 y, float t) {
    auto mix = [t](uint8_t p, uint8_t q) {
        // Goes through float so that q < p gives a negative step instead of wrapping.
        const float v = static_cast<float>(p) + (static_cast<float>(q) - static_cast<float>(p)) * t;
        // Truncation into a byte, wrapping as the byte cast does.
        const int i = Mathf::ToIntSaturated(std::trunc(v));
        // Only t outside [0, 1] can leave the byte range: 0 to 200 at t = 2 gives 400, which wraps
        // to 144.
        return static_cast<uint8_t>(static_cast<uint32_t>(i) & 0xFFu);
    };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

std::string Color32::ToString() const {
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
}

}  // namespace Engine
