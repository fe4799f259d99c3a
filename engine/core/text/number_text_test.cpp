#include "engine/core/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/base/exceptions.h"

namespace Engine {
namespace {

TEST(NumberText, ToStringDefaultsAndFormats) {
    EXPECT_EQ(ToString(0.1f), "0.1");
    EXPECT_EQ(ToString(0.1), "0.1");
    EXPECT_EQ(ToString(1e-5f), "1E-05");
    EXPECT_EQ(ToString(std::numeric_limits<float>::max()), "3.4028235E+38");
    EXPECT_EQ(ToString(16777216.0f), "16777216");
    EXPECT_EQ(ToString(-0.0f), "-0");
    EXPECT_EQ(ToString(int32_t{-12}), "-12");
    EXPECT_EQ(ToString(int64_t{1} << 40), "1099511627776");
    EXPECT_EQ(ToString(1234.56, "n1"), "1,234.6");
    EXPECT_EQ(ToString(0.4f, "##"), "");
    EXPECT_EQ(ToString(int32_t{7}, "00"), "07");
}

TEST(NumberText, ShortestFloatTextReadsBack) {
    const float values[] = {0.1f, 1.0f / 3, 1e-5f, 3.4028235e38f, 1e-45f, 16777216.0f, 123456.7f, -2.5e-20f};
    for (float v : values) {
        float back = 0;
        ASSERT_TRUE(TryParseFloat(ToString(v), back)) << ToString(v);
        EXPECT_EQ(back, v) << ToString(v);
    }
    const double doubles[] = {0.1, 1.0 / 3, 5e-324, 1.7976931348623157e308, 2.0 / 3 * 1e200};
    for (double v : doubles) {
        double back = 0;
        ASSERT_TRUE(TryParseDouble(ToString(v), back)) << ToString(v);
        EXPECT_EQ(back, v) << ToString(v);
    }
}

TEST(NumberText, IntegerParseTable) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"42", true, 42},
        {"  -17\t", true, -17},
        {"+8", true, 8},
        {"-0", true, 0},
        {"0000000000000000000012", true, 12},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"1 2", false, 0},
        {"1,000", false, 0},
        {"1.0", false, 0},
        {"0x10", false, 0},
        {"12a", false, 0},
    };
    for (const auto& c : cases) {
        int32_t v = -99;
        EXPECT_EQ(TryParseInt(c.text, v), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(v, c.value) << '"' << c.text << '"';
        }
        if (!c.ok) {
            EXPECT_EQ(v, -99) << "result written on failure for \"" << c.text << '"';
        }
    }
    int64_t l = 0;
    EXPECT_TRUE(TryParseLong("-9223372036854775808", l));
    EXPECT_EQ(l, std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(TryParseLong("9223372036854775808", l));
}

TEST(NumberText, ParseThrowsByKind) {
    EXPECT_EQ(ParseInt(" 5 "), 5);
    EXPECT_THROW(ParseInt("2147483648"), OverflowException);
    EXPECT_THROW(ParseInt("99999999999x"), FormatException);  // a bad character outweighs the range
    EXPECT_THROW(ParseInt("abc"), FormatException);
    EXPECT_THROW(ParseLong("9223372036854775808"), OverflowException);
    EXPECT_THROW(ParseFloat("1,5"), FormatException);
    EXPECT_THROW(ParseDouble("NaN"), FormatException);
    try {
        ParseBool("yes");
        ADD_FAILURE();
    } catch (const FormatException& e) {
        EXPECT_STREQ(e.what(), "String 'yes' was not recognized as a valid Boolean.");
    }
}

TEST(NumberText, FloatParseTable) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"1.5", true, 1.5},
        {"  -2.25 ", true, -2.25},
        {"+3", true, 3},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"1e3", true, 1000},
        {"1E+3", true, 1000},
        {"2.5e-2", true, 0.025},
        {"3.4028235E+38", true, 3.4028235e38},
        {"1e400", true, inf},
        {"-1e400", true, -inf},
        {"1e-400", true, 0},
        {"0.000e99999999999", true, 0},
        {"", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"1,000.5", false, 0},
        {"NaN", false, 0},
        {"Infinity", false, 0},
        {"-Infinity", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"0x1p3", false, 0},
        {"1.2.3", false, 0},
        {"1 .2", false, 0},
    };
    for (const auto& c : cases) {
        double d = -99;
        EXPECT_EQ(TryParseDouble(c.text, d), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(d, c.value) << '"' << c.text << '"';
        }
        float f = -99;
        EXPECT_EQ(TryParseFloat(c.text, f), c.ok) << '"' << c.text << '"';
        if (c.ok && std::abs(c.value) < 1e300) {
            EXPECT_EQ(f, static_cast<float>(c.value)) << '"' << c.text << '"';
        }
    }
    float f = 0;
    ASSERT_TRUE(TryParseFloat("1e39", f));
    EXPECT_EQ(f, std::numeric_limits<float>::infinity());
    double negZero = 1;
    ASSERT_TRUE(TryParseDouble("-0", negZero));
    EXPECT_TRUE(std::signbit(negZero));
}

TEST(NumberText, FloatParseRoundsOnceInItsOwnWidth) {
    // Halfway between two floats, just above: a detour through double would round it down.
    float f = 0;
    ASSERT_TRUE(TryParseFloat("1.00000005960464477539062500001", f));
    EXPECT_EQ(f, 1.00000011920928955078125f);
}

TEST(NumberText, BoolParseTable) {
    struct Case {
        const char* text;
        bool ok;
        bool value;
    };
    const Case cases[] = {
        {"True", true, true}, {"false", true, false}, {"  TRUE \n", true, true}, {"fAlSe", true, false},
        {"1", false, false},  {"yes", false, false},  {"Tru", false, false},     {"", false, false},
    };
    for (const auto& c : cases) {
        bool v = !c.value;
        EXPECT_EQ(TryParseBool(c.text, v), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(v, c.value) << '"' << c.text << '"';
        }
    }
}

}  // namespace
}  // namespace Engine
