/*
 * Checks both formatters with tables of value, digit count and expected text. The plain cases go
 * through the virtual call and the static one, which must agree. The big-number cases are called
 * through a base reference, so they also show that the override is reached.
 */
#include "studio/mvvm/numbers_formatter.h"

#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"

namespace {

using Tarnwick::MVVM::Runtime::BigNumbersFormatter;
using Tarnwick::MVVM::Runtime::NumbersFormatter;

struct FormatCase {
    double value;
    int digits;
    const char* expected;
};

TEST(NumbersFormatterTest, RoundsHalvesToEvenAndPrintsTheShortestForm) {
    // Values such as 2.5, 1.25 and -7.125 are exact in binary, so the tie is real: 1.25 to one
    // digit goes to the even 1.2.
    const FormatCase cases[] = {
        {3.14159, 2, "3.14"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-2.5, 0, "-2"},
        {0.0, 0, "0"},
        {0.0, 5, "0"},
        {12.0, 3, "12"},
        {1.25, 1, "1.2"},
        {-7.125, 2, "-7.12"},
        {0.1, 15, "0.1"},
        {1234567.0, 0, "1234567"},
        {0.30000000000000004, 2, "0.3"},
    };
    const NumbersFormatter plain;
    for (const FormatCase& c : cases) {
        EXPECT_EQ(plain.Format(c.value, c.digits), c.expected) << c.value << " with " << c.digits;
        EXPECT_EQ(NumbersFormatter::FormatDefault(c.value, c.digits), c.expected) << c.value;
    }
}

TEST(NumbersFormatterTest, DigitCountsOutsideZeroToFifteenAreRefused) {
    const NumbersFormatter plain;
    const BigNumbersFormatter big;
    // The big formatter gets 1.0 because it checks the count only through the plain path, taken
    // below 10^4.
    for (int digits : {-1, 16}) {
        EXPECT_THROW(plain.Format(1.0, digits), Engine::ArgumentOutOfRangeException) << digits;
        EXPECT_THROW(big.Format(1.0, digits), Engine::ArgumentOutOfRangeException) << digits;
    }
    EXPECT_EQ(big.Format(12345.0, 99), "12.3K");  // digits matter only below 10^4
}

TEST(BigNumbersFormatterTest, SuffixesByRangeWithLowerBoundsIncluded) {
    // The range is chosen before rounding: 99999 becomes 99.999 and shows as 100K, and 9999999999
    // stays in millions as 10,000M instead of moving on to 10B.
    const FormatCase cases[] = {
        {9999.4, 0, "9999"},
        {9999.46, 1, "9999.5"},
        {-5000000.0, 0, "-5000000"},  // negatives stay plain
        {0.0, 0, "0"},
        {10000.0, 0, "10K"},
        {12345.0, 0, "12.3K"},
        {15000.0, 0, "15K"},
        {10050.0, 0, "10.1K"},  // half of the last digit rounds away from zero
        {99999.0, 0, "100K"},
        {100000.0, 0, "100K"},
        {1234567.0, 0, "1,235K"},
        {999999.0, 0, "1,000K"},
        {5000000.0, 0, "5,000K"},
        {10000000.0, 0, "10M"},
        {12345678.0, 0, "12.3M"},
        {99999999.0, 0, "100M"},
        {123456789.0, 0, "123M"},
        {9999999999.0, 0, "10,000M"},
        {1.2345e10, 0, "12.3B"},
        {1.2345e11, 0, "123B"},
        {1e11, 0, "100B"},
        {1.5e15, 0, "1,500,000B"},
    };
    const BigNumbersFormatter big;
    const NumbersFormatter& asBase = big;
    for (const FormatCase& c : cases) EXPECT_EQ(asBase.Format(c.value, c.digits), c.expected) << c.value;
}

}  // namespace
