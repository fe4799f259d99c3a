#include "engine/core/text/rounding.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/text/format.h"

namespace Engine {
namespace {

TEST(Rounding, HalfEvenAgainstFormattingAwayFromZero) {
    struct Case {
        double value;
        double halfEven;
        const char* formatted;  // "F0"
    };
    const Case cases[] = {
        {0.5, 0, "1"}, {1.5, 2, "2"},    {2.5, 2, "3"},      {-2.5, -2, "-3"},
        {3.5, 4, "4"}, {2.4999, 2, "2"}, {-0.5, -0.0, "-1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.halfEven) << c.value;
        EXPECT_EQ(ToText(c.value, "F0"), c.formatted) << c.value;
        EXPECT_EQ(RoundAwayFromZero(c.value), std::stod(c.formatted)) << c.value;
    }
    // Single precision: 25 x 0.1f and 35 x 0.1f land on ties after float arithmetic.
    EXPECT_EQ(RoundHalfEven(25 * 0.1f), 2.0f);
    EXPECT_EQ(RoundHalfEven(35 * 0.1f), 4.0f);
    EXPECT_EQ(RoundHalfEven(127.5f), 128.0f);
}

TEST(Rounding, ToDecimals) {
    EXPECT_EQ(RoundHalfEven(1.23456, 4), 1.2346);
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(RoundHalfEven(0.135, 2), 0.14);
    EXPECT_EQ(RoundHalfEven(2.5, 0), 2.0);
    EXPECT_EQ(RoundHalfEven(1e17 + 0.5, 3), 1e17 + 0.5);  // beyond the scaled range: unchanged
    EXPECT_EQ(RoundAwayFromZero(0.125, 2), 0.13);
    EXPECT_EQ(RoundHalfEven(1.25f, 1), 1.2f);
    EXPECT_THROW(RoundHalfEven(1.0, 16), ArgumentOutOfRangeException);
    EXPECT_THROW(RoundHalfEven(1.0, -1), ArgumentOutOfRangeException);
    EXPECT_THROW(RoundHalfEven(1.0f, 7), ArgumentOutOfRangeException);
    EXPECT_NO_THROW(RoundHalfEven(1.0, 15));
}

TEST(Rounding, TruncationHasNoUndefinedCases) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int32_t expected;
    };
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {nan, 0},
        {inf, INT32_MAX},
        {-inf, INT32_MIN},
        {3e9, INT32_MAX},
        {-3e9, INT32_MIN},
        {2147483647.9, INT32_MAX},
        {-2147483648.9, INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TruncateToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(TruncateToInt(static_cast<float>(c.value)),
                  TruncateToInt(static_cast<double>(static_cast<float>(c.value))));
    }
    EXPECT_EQ(TruncateToLong(1e19), INT64_MAX);
    EXPECT_EQ(TruncateToLong(-9223372036854775808.0), INT64_MIN);

    EXPECT_EQ(CheckedTruncateToInt(-2147483648.9), INT32_MIN);
    EXPECT_EQ(CheckedTruncateToLong(-9223372036854775808.0), INT64_MIN);
    EXPECT_THROW(CheckedTruncateToInt(2147483648.0), OverflowException);
    EXPECT_THROW(CheckedTruncateToInt(-2147483649.0), OverflowException);
    EXPECT_THROW(CheckedTruncateToInt(nan), OverflowException);
    EXPECT_THROW(CheckedTruncateToLong(9223372036854775808.0), OverflowException);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(nan), 0);
}

}  // namespace
}  // namespace Engine
