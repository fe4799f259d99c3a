/*
 * Checks IntegerExt against literal expected values, concentrating on inputs where rounding, sign
 * or width changes the answer. Typically a test fills a local table of cases and loops over it,
 * comparing the function under test with the expected column. The tests share no state, so they
 * can run in any order, and a new edge case is usually one more row.
 */
#include "studio/core/integer_ext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace Tarnwick::Core::Runtime {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(IntegerExtTest, ParityAndDivisibilityFollowTheFloatRemainder) {
    struct Case {
        int value, by;
        bool divisible;
    };
    // Between 2^24 and 2^25 neighbouring floats are 2 apart, so an odd integer there is a tie that
    // goes to the even mantissa: 16777217 becomes 16777216 and reads as divisible by 2.
    const Case cases[] = {
        {4, 2, true},        {5, 2, false},  {-4, 2, true},  {-5, 2, false}, {0, 2, true},
        {9, 3, true},        {10, 3, false}, {-9, -3, true}, {7, 0, false},  // remainder by 0 is NaN
        {16777217, 2, true},                                                 // rounds to 2^24 as a float
        {16777219, 2, true},                                                 // rounds to 16777220
        {INT_MAX, 2, true},                                                  // rounds to 2^31
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " by " << c.by);
        EXPECT_EQ(IntegerExt::IsDivisibleBy(c.value, c.by), c.divisible);
        // The two tests must stay exact complements even for a NaN remainder: 7 by 0 is not
        // divisible, so IsNotDivisibleBy has to be true.
        EXPECT_EQ(IntegerExt::IsNotDivisibleBy(c.value, c.by), !c.divisible);
        // Rows with divisor 2 double as the parity cases, which holds IsEven to the same float
        // rule: INT_MAX counts as even.
        if (c.by == 2) {
            EXPECT_EQ(IntegerExt::IsEven(c.value), c.divisible);
            EXPECT_EQ(IntegerExt::IsOdd(c.value), !c.divisible);
        }
    }
}

TEST(IntegerExtTest, SignTests) {
    struct Case {
        int n;
        bool positiveOrZero, positive, negative, negativeOrZero, zero;
    };
    for (const Case& c : {Case{-1, false, false, true, true, false}, Case{0, true, false, false, true, true},
                          Case{1, true, true, false, false, false}}) {
        EXPECT_EQ(IntegerExt::IsPositiveOrZero(c.n), c.positiveOrZero);
        EXPECT_EQ(IntegerExt::IsPositive(c.n), c.positive);
        EXPECT_EQ(IntegerExt::IsNegative(c.n), c.negative);
        EXPECT_EQ(IntegerExt::IsNegativeOrZero(c.n), c.negativeOrZero);
        EXPECT_EQ(IntegerExt::IsZero(c.n), c.zero);
    }
}

TEST(IntegerExtTest, ClampsTestTheLowerBoundFirst) {
    struct Case {
        int i, min, max, clamped;
    };
    // The last two rows have min above max, which exposes the order of the tests: 5 is below 10
    // and gives 10, whereas testing max first would give 0.
    const Case cases[] = {{5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {5, 10, 0, 10}, {-5, 10, 0, 10}};
    for (const Case& c : cases) {
        int v = c.i;
        // Comparing addresses proves that the reference returned is the argument itself, clamped
        // in place, and not a copy.
        EXPECT_EQ(&IntegerExt::Clamp(v, c.min, c.max), &v);
        EXPECT_EQ(v, c.clamped);
        EXPECT_EQ(IntegerExt::ClampNoRef(c.i, c.min, c.max), c.clamped);
    }
    int v = -3;
    EXPECT_EQ(IntegerExt::Clamp0(v), 0);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(IntegerExt::Clamp0NoRef(7), 7);
    v = 12;
    EXPECT_EQ(&IntegerExt::Clamp0(v, 10), &v);
    EXPECT_EQ(v, 10);
    EXPECT_EQ(IntegerExt::Clamp0NoRef(-2, 10), 0);
    EXPECT_EQ(IntegerExt::Clamp0NoRef(-2, -5), 0);  // lower bound first
}

TEST(IntegerExtTest, StepsRoundHalfToEven) {
    struct Case {
        int value, step, rounded, ceiled;
    };
    // The quotient is rounded, then scaled back: 25 / 10 = 2.5 goes to the even 2 and gives 20,
    // while 15 / 10 = 1.5 goes to 2 and also gives 20. Ceiling moves towards positive infinity, so
    // -1.5 becomes -1 and gives -10.
    const Case cases[] = {
        {5, 10, 0, 10},      {15, 10, 20, 20}, {25, 10, 20, 30}, {26, 10, 30, 30},
        {-15, 10, -20, -10}, {7, 1, 7, 7},     {0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " step " << c.step);
        EXPECT_EQ(IntegerExt::RoundByStep(c.value, c.step), c.rounded);
        EXPECT_EQ(IntegerExt::CeilByStep(c.value, c.step), c.ceiled);
    }
}

TEST(IntegerExtTest, MapAsIndexKeepsTheSignOfTheDividend) {
    struct Case {
        int i, step, length, index;
    };
    // For 9, 2, 4 the quotient 4.5 leaves 0.5 after the remainder by 4, and its floor is 0. A
    // negative result such as -1 is expected here, so callers can't use it directly as an array
    // index.
    const Case cases[] = {
        {0, 1, 4, 0},   {5, 1, 4, 1},   {9, 2, 4, 0},   {7, 2, 4, 3},  // 3.5 -> 3
        {-1, 1, 4, -1}, {-5, 1, 4, -1}, {-3, 2, 4, -2},                // -1.5 -> -2
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntegerExt::MapAsIndex(c.i, c.step, c.length), c.index)
            << c.i << " " << c.step << " " << c.length;
}

TEST(IntegerExtTest, GetDigitsMostSignificantFirst) {
    EXPECT_THAT(IntegerExt::GetDigits(1203), ElementsAre(1, 2, 0, 3));
    EXPECT_THAT(IntegerExt::GetDigits(7), ElementsAre(7));
    EXPECT_THAT(IntegerExt::GetDigits(INT_MAX), ElementsAre(2, 1, 4, 7, 4, 8, 3, 6, 4, 7));
    EXPECT_THAT(IntegerExt::GetDigits(0), IsEmpty());
    EXPECT_THAT(IntegerExt::GetDigits(-12), IsEmpty());
}

TEST(IntegerExtTest, FormatAsSize) {
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    // The unit steps up when the value divided by 1024 rounds to at least 1, with a half going to
    // the even 0: 512 stays in bytes and 524288 in KB, while one byte more moves each up. Negative
    // sizes never scale, whatever their magnitude.
    const Case cases[] = {
        {0, "0.0Bytes"},
        {512, "512.0Bytes"},
        {513, "0.5KB"},  // 513 / 1024 rounds to 1
        {1024, "1.0KB"},
        {1536, "1.5KB"},
        {1126, "1.1KB"},  // 1.0996...
        {1280, "1.3KB"},  // 1.25 exactly: half away from zero
        {524288, "512.0KB"},
        {524289, "0.5MB"},
        {1048576, "1.0MB"},
        {1073741824, "1.0GB"},
        {1099511627776, "1.0TB"},
        {1125899906842624, "1.0PB"},
        {std::int64_t{1} << 59, "512.0PB"},
        {(std::int64_t{33} << 48) - 1, "8.2PB"},  // 8.25 - 2^-50: exact, not rounded through a double
        {INT64_MAX, "8,192.0PB"},                 // beyond the range: stays in petabytes
        {-5, "-5.0Bytes"},
        {-2048, "-2,048.0Bytes"},
        {INT64_MIN, "-9,223,372,036,854,775,808.0Bytes"},
    };
    for (const Case& c : cases) EXPECT_EQ(IntegerExt::FormatAsSize(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
