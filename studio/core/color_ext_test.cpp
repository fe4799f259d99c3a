/*
 * Checks each ColorExt operation against values worked out by hand, with no fixture and no state
 * shared between tests. The two hex conversions run through tables, where every colour is printed
 * with and without alpha and every text is parsed against a single fallback colour. The other
 * operations are checked by direct comparisons.
 */
#include "studio/core/color_ext.h"

#include <gtest/gtest.h>

#include <limits>

namespace Tarnwick::Core::Runtime {
namespace {

using Engine::Color;

TEST(ColorExtTest, ToHexStringClampsScalesAndRoundsHalfToEven) {
    struct Case {
        Color color;
        const char* rgb;
        const char* rgba;
    };
    // The row of 0.5, 1.5 and 2.5 over 255 pins the tie rule: the channels scale back to 0.5, 1.5
    // and 2.5 and print as 00, 02 and 02, where rounding half up would give 01, 02 and 03.
    const Case cases[] = {
        {Color(1, 0, 0, 1), "#FF0000", "#FF0000FF"},
        {Color(0.5f, 0.5f, 0.5f, 0.5f), "#808080", "#80808080"},  // 127.5 -> 128
        {Color(2, -1, 0.25f, 0), "#FF0040", "#FF004000"},         // 63.75 -> 64
        {Color(0.5f / 255.0f, 1.5f / 255.0f, 2.5f / 255.0f, 1), "#000202", "#000202FF"},
        {Color(1, 0.92156863f, 0.015686275f, 1), "#FFEB04", "#FFEB04FF"},
        {Color(std::numeric_limits<float>::quiet_NaN(), 0, 0, 1), "#000000", "#000000FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorExt::ToHexString(c.color, false), c.rgb);
        EXPECT_EQ(ColorExt::ToHexString(c.color, true), c.rgba);
    }
}

TEST(ColorExtTest, FromHexStringColorFallsBackToTheDefault) {
    // Differs from every colour the valid rows expect, so a fallback can't be mistaken for a
    // successful parse.
    const Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
    struct Case {
        const char* text;
        Color expected;
    };
    // A short form doubles each digit: the 8 of "#f008" becomes 88, which is 136.
    const Case cases[] = {
        {"#FF0000", Color(1, 0, 0, 1)},
        {"00ff00", Color(0, 1, 0, 1)},
        {"#0000FF80", Color(0, 0, 1, 128.0f / 255.0f)},
        {"f00", Color(1, 0, 0, 1)},
        {"#f008", Color(1, 0, 0, 136.0f / 255.0f)},
        {"##FF0000", fallback},  // only one '#' is removed
        {"", fallback},
        {"#", fallback},
        {"GG0000", fallback},
        {"FF00", Color(1, 1, 0, 0)},  // RGBA
        {"FF000", fallback},
        {"red", fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColorExt::FromHexStringColor(c.text, fallback), c.expected);
    }
}

TEST(ColorExtTest, WithAndMultTouchOnlyTheGivenChannels) {
    const Color c(0.2f, 0.4f, 0.6f, 0.8f);
    EXPECT_TRUE(ColorExt::With(c).Equals(c));
    EXPECT_TRUE(
        ColorExt::With(c, std::nullopt, 1.0f, std::nullopt, 0.0f).Equals(Color(0.2f, 1.0f, 0.6f, 0.0f)));
    // A lone factor goes to red through the per-channel overload; the uniform overload needs the
    // bool as well.
    EXPECT_TRUE(ColorExt::Mult(c, 2.0f).Equals(Color(0.4f, 0.4f, 0.6f, 0.8f)));
    EXPECT_TRUE(
        ColorExt::Mult(c, std::nullopt, std::nullopt, 0.5f, 0.5f).Equals(Color(0.2f, 0.4f, 0.3f, 0.4f)));
    EXPECT_TRUE(ColorExt::Mult(c, 0.5f, false).Equals(Color(0.1f, 0.2f, 0.3f, 0.8f)));
    EXPECT_TRUE(ColorExt::Mult(c, 0.5f, true).Equals(Color(0.1f, 0.2f, 0.3f, 0.4f)));
}

TEST(ColorExtTest, InvertKeepsAlpha) {
    EXPECT_TRUE(ColorExt::Invert(Color(0.25f, 1.0f, 0.0f, 0.3f)).Equals(Color(0.75f, 0.0f, 1.0f, 0.3f)));
}

TEST(ColorExtTest, SetBrightnessReplacesTheValueAndSetsAlphaToOne) {
    // The value is the largest channel, here 1, so setting it to 0.5 halves all three.
    EXPECT_EQ(ColorExt::SetBrightness(Color(1.0f, 0.5f, 0.0f, 0.2f), 0.5f), Color(0.5f, 0.25f, 0.0f, 1.0f));
    EXPECT_EQ(ColorExt::SetBrightness(Color(0.2f, 0.2f, 0.2f, 0.0f), 0.8f), Color(0.8f, 0.8f, 0.8f, 1.0f));
    EXPECT_EQ(ColorExt::SetBrightness(Color(0.0f, 0.0f, 0.5f, 1.0f), 2.0f),
              Color(0.0f, 0.0f, 2.0f, 1.0f));  // HDR
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
