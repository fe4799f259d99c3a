/*
 * Colour helpers that work on copies and return the result, plus conversion to and from hex text.
 * Optional channels mean "leave as it is", and the uniform Mult relies on that to spare alpha.
 */
#include "studio/core/color_ext.h"

#include <cmath>

#include "engine/core/math/color_utility.h"
#include "engine/core/math/mathf.h"
#include "engine/core/text/rounding.h"

namespace Tarnwick::Core::Runtime {

using Engine::Color;

namespace {
// Appends two hex digits, high half first, after clamping to 0..1. For example 0.2 scales to 51,
// which is written as 33.
void AppendByte(std::string& out, float channel) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    const float scaled = Engine::Mathf::Clamp01(channel) * 255.0f;
    // NaN has no integer value, so it is written as 00.
    const int byte = std::isnan(scaled) ? 0 : Engine::RoundToInt(scaled);
    out += Hex[(byte >> 4) & 15];
    out += Hex[byte & 15];
}

float Times(float channel, std::optional<float> factor) {
    return factor ? channel * *factor : channel;
}
}  // namespace

Color ColorExt::With(Color color, std::optional<float> r, std::optional<float> g, std::optional<float> b,
                     std::optional<float> a) {
    return {r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
}

Color ColorExt::Mult(Color color, std::optional<float> r, std::optional<float> g, std::optional<float> b,
                     std::optional<float> a) {
    return {Times(color.r, r), Times(color.g, g), Times(color.b, b), Times(color.a, a)};
}

Color ColorExt::Mult(Color color, float by, bool includeAlpha) {
    return Mult(color, by, by, by, includeAlpha ? std::optional<float>(by) : std::nullopt);
}

// Keeps hue and saturation and replaces only the value part. The result is always opaque, whatever
// alpha came in.
Color ColorExt::SetBrightness(Color color, float brightness) {
    float h = 0.0f, s = 0.0f, v = 0.0f;
    Color::RGBToHSV(color, h, s, v);
    Color out = Color::HSVToRGB(h, s, brightness, true);
    out.a = 1.0f;
    return out;
}

Color ColorExt::Invert(Color color) {
    // Alpha is not inverted, so transparency stays the same.
    return {1.0f - color.r, 1.0f - color.g, 1.0f - color.b, color.a};
}

std::string ColorExt::ToHexString(Color color, bool includeAlpha) {
    std::string out = "#";
    AppendByte(out, color.r);
    AppendByte(out, color.g);
    AppendByte(out, color.b);
    if (includeAlpha) AppendByte(out, color.a);
    return out;
}

Color ColorExt::FromHexStringColor(std::string_view hex, Color defaultColor) {
    // The leading # is optional: one is removed here and put back for the parser. A second one, as
    // in "##FFF", gives the default.
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.empty() || hex.front() == '#') return defaultColor;
    Color parsed = defaultColor;
    // Returns the default itself on failure, so the result does not depend on what the parser left
    // in parsed.
    if (!Engine::ColorUtility::TryParseHtmlString("#" + std::string(hex), parsed)) return defaultColor;
    return parsed;
}

}  // namespace Tarnwick::Core::Runtime
