/*
 * Translates between colour text and Color, with bytes as the middle step in both directions.
 * Parsing first decides by the leading '#' between the name table and hex digits, and assigns the
 * output only once the whole text is accepted. Printing converts through Color32, so it inherits
 * its clamping and rounding.
 */
#include "engine/core/math/color_utility.h"

#include <cstdint>

#include "engine/core/math/color32.h"

namespace Engine {
namespace {

struct NamedColor {
    const char* name;
    uint8_t r, g, b;
};

// These differ from the constants in Color: "green" is (0, 128, 0) and "lime" is full green, while
// "yellow" is pure (255, 255, 0). Names must be unique, because the first match wins. Alpha is not
// stored; the parser uses 255.
constexpr NamedColor kNamed[] = {
    {"red", 255, 0, 0},       {"cyan", 0, 255, 255},        {"blue", 0, 0, 255},
    {"darkblue", 0, 0, 139},  {"lightblue", 173, 216, 230}, {"purple", 128, 0, 128},
    {"yellow", 255, 255, 0},  {"lime", 0, 255, 0},          {"fuchsia", 255, 0, 255},
    {"white", 255, 255, 255}, {"silver", 192, 192, 192},    {"grey", 128, 128, 128},
    {"black", 0, 0, 0},       {"orange", 255, 165, 0},      {"brown", 165, 42, 42},
    {"maroon", 128, 0, 0},    {"green", 0, 128, 0},         {"olive", 128, 128, 0},
    {"navy", 0, 0, 128},      {"teal", 0, 128, 128},        {"aqua", 0, 255, 255},
    {"magenta", 255, 0, 255},
};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Any negative result marks a character that is not a hex digit; callers test for it before
    // using the value.
    return -1;
}

// Changes A to Z only and does not depend on the locale.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

void AppendHex(std::string& out, uint8_t v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // High half first: 128 gives 8 and 0, hence "80".
    out += kDigits[v >> 4];
    out += kDigits[v & 15];
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) return false;
    if (text[0] != '#') {
        for (const auto& named : kNamed) {
            if (EqualsIgnoreCase(text, named.name)) {
                color = Color32(named.r, named.g, named.b, 255);
                return true;
            }
        }
        return false;
    }
    const std::string_view digits = text.substr(1);
    const size_t n = digits.size();
    // Must come before the loop, since values has room for 8 digits at most.
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int values[8];
    for (size_t i = 0; i < n; ++i) {
        values[i] = HexValue(digits[i]);
        if (values[i] < 0) return false;
    }
    // Alpha stays 255 when the text has only 3 or 6 digits.
    uint8_t bytes[4] = {0, 0, 0, 255};
    if (n <= 4) {
        // Times 17 repeats the digit: F is 15 * 17 = 255 and 8 is 136, or 0x88.
        for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(values[i] * 17);
    } else {
        // Each pair makes one byte: "34" is 3 * 16 + 4 = 52.
        for (size_t i = 0; i < n / 2; ++i)
            bytes[i] = static_cast<uint8_t>(values[2 * i] * 16 + values[2 * i + 1]);
    }
    color = Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    const Color32 c(color);
    std::string out;
    AppendHex(out, c.r);
    AppendHex(out, c.g);
    AppendHex(out, c.b);
    return out;
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    const Color32 c(color);
    // Both conversions start from the same color, so the alpha digits match the RGB part.
    std::string out = ToHtmlStringRGB(color);
    AppendHex(out, c.a);
    return out;
}

}  // namespace Engine
