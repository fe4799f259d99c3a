/*
 * Exercises Color, Color32 and ColorUtility together, mostly through tables of inputs and expected
 * results. Float results are compared with a tolerance, while bytes, text and untouched outputs
 * must match exactly. Several cases sit on a boundary, such as a rounding tie, a wrong digit count
 * or a hue at the end of the circle.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/math/color.h"
#include "engine/core/math/color32.h"
#include "engine/core/math/color_utility.h"

namespace Engine {
namespace {

// Checks alpha as well, so expected colours must state the right alpha.
void ExpectNear(Color a, Color b, float tol = 1e-5f) {
    EXPECT_NEAR(a.r, b.r, tol);
    EXPECT_NEAR(a.g, b.g, tol);
    EXPECT_NEAR(a.b, b.b, tol);
    EXPECT_NEAR(a.a, b.a, tol);
}

TEST(Color, ToColor32ClampsAndRoundsHalfToEven) {
    struct Case {
        float in;
        uint8_t out;
    } cases[] = {
        {0.0f, 0},
        {1.0f, 255},
        {2.5f, 255},  // HDR clamps
        {-1.0f, 0},
        {0.5f, 128},          // 127.5
        {0x1.010102p-9f, 0},  // x 255 is exactly 0.5
        {0x1.818182p-8f, 2},  // exactly 1.5
        {0x1.414142p-7f, 2},  // exactly 2.5: even, not away from zero
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        // The same input goes into all channels; r and a stand for the rest.
        const Color32 b(Color(c.in, c.in, c.in, c.in));
        EXPECT_EQ(b.r, c.out) << c.in;
        EXPECT_EQ(b.a, c.out) << c.in;
    }
    // 51 / 255 is exactly one fifth, which makes the expected blue 0.2.
    const Color back = Color32(255, 0, 51, 255);
    ExpectNear(back, Color(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST(Color, ParseHtmlStringTable) {
    struct Case {
        const char* text;
        bool ok;
        Color32 expected;
    } cases[] = {
        {"#F00", true, {255, 0, 0, 255}},
        {"#f008", true, {255, 0, 0, 0x88}},
        {"#00ff00", true, {0, 255, 0, 255}},
        {"#12345678", true, {0x12, 0x34, 0x56, 0x78}},
        {"#AbCdEf", true, {0xAB, 0xCD, 0xEF, 255}},
        {"red", true, {255, 0, 0, 255}},
        {"Teal", true, {0, 128, 128, 255}},
        {"darkblue", true, {0, 0, 139, 255}},
        {"lightblue", true, {173, 216, 230, 255}},
        {"grey", true, {128, 128, 128, 255}},
        {"", false, {}},
        {"#", false, {}},
        {"#F", false, {}},
        {"#FF", false, {}},
        {"#FFFFF", false, {}},
        {"#FFFFFFF", false, {}},
        {"#FFFFFFFFF", false, {}},
        {"F00", false, {}},
        {"FF0000", false, {}},
        {"#GG0000", false, {}},
        {"# F00", false, {}},
        {"redd", false, {}},
        {"0x123", false, {}},
    };
    for (const auto& c : cases) {
        // An unusual starting colour shows whether a failed parse writes to its output.
        Color out(0.25f, 0.25f, 0.25f, 0.25f);
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, out), c.ok) << c.text;
        if (c.ok) {
            // Compared as bytes, since the table holds byte values and the parser returns floats.
            EXPECT_EQ(Color32(out), c.expected) << c.text;
        } else {
            EXPECT_TRUE(out.Equals(Color(0.25f, 0.25f, 0.25f, 0.25f))) << c.text;
        }
    }
}

TEST(Color, HtmlStringOutput) {
    // 0.5 becomes 127.5, rounds to 128 and prints as 80.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1.0f, 0.5f, 0.0f, 0.0f)), "FF800000");
    // Values are clamped before printing: 3 gives FF, -1 gives 00, and 0.2 is 51, or 33 in hex.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(3.0f, -1.0f, 0.2f)), "FF0033");
    Color parsed;
    // These channels are 51, 102, 153 and 204 over 255, so passing through bytes loses nothing
    // beyond float error. ASSERT stops here on failure, because parsed would then hold no result.
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(
        "#" + ColorUtility::ToHtmlStringRGBA(Color(0.2f, 0.4f, 0.6f, 0.8f)), parsed));
    ExpectNear(parsed, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

TEST(Color, HsvConversions) {
    struct Case {
        Color rgb;
        float h, s, v;
    } cases[] = {
        {Color::red(), 0.0f, 1.0f, 1.0f},
        {Color(0, 1, 0), 1.0f / 3.0f, 1.0f, 1.0f},
        {Color(0, 0, 1), 2.0f / 3.0f, 1.0f, 1.0f},
        {Color(1, 0, 1), 5.0f / 6.0f, 1.0f, 1.0f},
        {Color(0.5f, 0.25f, 0.25f), 0.0f, 0.5f, 0.5f},
        {Color(0.2f, 0.2f, 0.2f), 0.0f, 0.0f, 0.2f},
        {Color::black(), 0.0f, 0.0f, 0.0f},
        {Color(0.3f, 0.7f, 0.9f), 0.5555556f, 0.6666667f, 0.9f},
    };
    for (const auto& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        // Worked through for (0.3, 0.7, 0.9): the spread is 0.6, so hue is (4 - 0.4 / 0.6) / 6 =
        // 0.5556 and saturation is 0.6 / 0.9 = 0.6667.
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb.ToString();
        EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb.ToString();
        EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb.ToString();
        // The way back must restore the colour, with alpha 1 because HSV has none.
        ExpectNear(Color::HSVToRGB(h, s, v), Color(c.rgb.r, c.rgb.g, c.rgb.b, 1.0f));
    }
    ExpectNear(Color::HSVToRGB(0.5f, 1.0f, 1.0f), Color::cyan());
    ExpectNear(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red());  // hue wraps
    // With hdr left at its default of true, a value of 2 survives; the next line turns it off and
    // gets 1.
    ExpectNear(Color::HSVToRGB(0.0f, 0.0f, 2.0f), Color(2, 2, 2, 1));
    ExpectNear(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false), Color(1, 1, 1, 1));
}

TEST(Color, BlendingAndEquality) {
    ExpectNear(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f));
    // t = 3 is clamped to 1, while LerpUnclamped below runs past its end point, alpha included.
    ExpectNear(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    ExpectNear(Color::LerpUnclamped(Color::clear(), Color(1, 1, 1, 1), 2.0f), Color(2, 2, 2, 2));
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    // The tiny alpha difference is within the tolerance of == but not equal for Equals.
    EXPECT_TRUE(Color(1, 0, 0, 1) == Color(1, 0, 0, 1.000001f));
    EXPECT_FALSE(Color(1, 0, 0, 1).Equals(Color(1, 0, 0, 1.000001f)));
    EXPECT_EQ(Color::red().ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
    EXPECT_EQ(Color32(255, 0, 7, 9).ToString(), "RGBA(255, 0, 7, 9)");
    // The alpha of 127.5 is cut to 127, where conversion from Color would round it to 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(200, 100, 10, 255), 0.5f), Color32(100, 50, 5, 127));
    ExpectNear(Color(0.5f, 0.5f, 0.5f, 1.0f).linear().gamma(), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // 4 is the first index past alpha.
    EXPECT_THROW(Color()[4], IndexOutOfRangeException);
}

}  // namespace
}  // namespace Engine
