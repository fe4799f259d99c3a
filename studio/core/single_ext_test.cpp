/*
 * Pins the float helpers at their edges: tolerance limits, ties, NaN, negative input and swapped
 * bounds. Most tests walk a table of cases, with SCOPED_TRACE naming the failing row. Results are
 * compared exactly except for true roots, so a change in rounding or bound order shows up at once.
 */
#include "studio/core/single_ext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Tarnwick::Core::Runtime {
namespace {

// Small multiples of the smallest subnormal are exact, so 7 and 8 of them sit right at the
// near-zero limit and show that the comparison there is strict.
constexpr float kTiny = std::numeric_limits<float>::denorm_min();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(SingleExtTest, ApproximatelyUsesARelativeToleranceAndEightSubnormalsNearZero) {
    struct Case {
        float a, b;
        bool approximately;
    };
    // At 1000 the allowed gap is about 0.001, so a difference of 0.0005 passes, while near 1 a
    // difference of 0.000002 does not.
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, 1.0000005f, true},  // inside 1e-6 relative
        {1.0f, 1.000002f, false},
        {1000.0f, 1000.0005f, true},
        {0.0f, 1e-20f, false},  // far above 8
                                // subnormals
        {0.0f, 7 * kTiny, true},
        {0.0f, 8 * kTiny, false},
        {-0.0f, 0.0f, true},
        {kNaN, kNaN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        EXPECT_EQ(SingleExt::Approximately(c.a, c.b), c.approximately);
        // Swapped arguments must give the same answer.
        EXPECT_EQ(SingleExt::Approximately(c.b, c.a), c.approximately);
    }
}

TEST(SingleExtTest, SignAndZeroTests) {
    struct Case {
        float x;
        bool positive, negative, positiveOrZero, negativeOrZero, zero;
    };
    // The plain sign tests compare strictly, while the OrZero forms also accept near-zero values.
    // So -3 subnormals is negative and still counts as positive or zero.
    const Case cases[] = {
        {1.0f, true, false, true, false, false},     {-1.0f, false, true, false, true, false},
        {0.0f, false, false, true, true, true},      {1e-20f, true, false, true, false, false},  // not zero
        {-3 * kTiny, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(SingleExt::IsPositive(c.x), c.positive);
        EXPECT_EQ(SingleExt::IsNegative(c.x), c.negative);
        EXPECT_EQ(SingleExt::IsPositiveOrZero(c.x), c.positiveOrZero);
        EXPECT_EQ(SingleExt::IsNegativeOrZero(c.x), c.negativeOrZero);
        EXPECT_EQ(SingleExt::IsZero(c.x), c.zero);
    }
}

TEST(SingleExtTest, DivisibilityByTheFloatRemainder) {
    struct Case {
        float value, by;
        bool divisible;
    };
    // The remainder is compared with zero, where the tolerance is only a few subnormals, so even a
    // tiny leftover means not divisible.
    const Case cases[] = {
        {6.0f, 3.0f, true},  {7.0f, 3.0f, false}, {-6.0f, 3.0f, true},
        {7.5f, 2.5f, true},  {0.3f, 0.1f, false},  // the remainder is about 0.1, not near 0
        {5.0f, 0.0f, false},                       // NaN remainder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " by " << c.by);
        EXPECT_EQ(SingleExt::IsDivisibleBy(c.value, c.by), c.divisible);
        // A plain negation, so the NaN remainder from dividing by 0 makes this one true.
        EXPECT_EQ(SingleExt::IsNotDivisibleBy(c.value, c.by), !c.divisible);
    }
    EXPECT_TRUE(SingleExt::IsEven(4.0f));
    EXPECT_TRUE(SingleExt::IsEven(-2.0f));
    EXPECT_TRUE(SingleExt::IsOdd(3.0f));
    // Odd means only "not even": 2.5 leaves 0.5 after division by 2 and therefore counts, though
    // it is no integer.
    EXPECT_TRUE(SingleExt::IsOdd(2.5f));
}

TEST(SingleExtTest, Root) {
    // 1 / 3 is inexact as a float, so the result is allowed a few units in the last place.
    EXPECT_FLOAT_EQ(SingleExt::Root(27.0f, 3), 3.0f);
    EXPECT_FLOAT_EQ(SingleExt::Root(16.0f, 4), 2.0f);
    EXPECT_EQ(SingleExt::Root(5.0f, 1), 5.0f);
    EXPECT_EQ(SingleExt::Root(5.0f, 0), 5.0f);  // below 2 counts as 1
    EXPECT_EQ(SingleExt::Root(5.0f, -4), 5.0f);
}

TEST(SingleExtTest, ClampsInPlace) {
    float x = 5.0f;
    // Comparing addresses proves that the caller's own variable is returned, not a copy.
    EXPECT_EQ(&SingleExt::Clamp(x, 0.0f, 2.0f), &x);
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(SingleExt::ClampNoRef(-1.0f, 0.0f, 2.0f), 0.0f);
    // With swapped bounds, 1 < 3 already decides the result and max is not looked at.
    EXPECT_EQ(SingleExt::ClampNoRef(1.0f, 3.0f, 0.0f), 3.0f);  // the lower bound first
    x = 1.5f;
    EXPECT_EQ(&SingleExt::Clamp01(x), &x);
    EXPECT_EQ(x, 1.0f);
    x = -0.5f;
    EXPECT_EQ(SingleExt::Clamp01(x), 0.0f);
}

TEST(SingleExtTest, StepRoundingHalvesToEven) {
    struct Case {
        float value, step;
        float rounded;
        int roundedInt;
        float ceiled;
        int ceiledInt;
    };
    // 0.1 by 0.25 is 0.4 steps: rounding gives 0, ceiling gives one step of 0.25, and the integer
    // form lifts that to 1.
    const Case cases[] = {
        {2.5f, 1.0f, 2.0f, 2, 3.0f, 3},      {3.5f, 1.0f, 4.0f, 4, 4.0f, 4},
        {-2.5f, 1.0f, -2.0f, -2, -2.0f, -2}, {0.75f, 0.5f, 1.0f, 1, 1.0f, 1},  // 1.5 steps -> 2
        {1.25f, 0.5f, 1.0f, 1, 1.5f, 2},                                       // 2.5 steps -> 2
        {7.0f, 5.0f, 5.0f, 5, 10.0f, 10},    {0.1f, 0.25f, 0.0f, 0, 0.25f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " step " << c.step);
        EXPECT_EQ(SingleExt::RoundByStep(c.value, c.step), c.rounded);
        EXPECT_EQ(SingleExt::RoundByStepToInt(c.value, c.step), c.roundedInt);
        EXPECT_EQ(SingleExt::CeilByStep(c.value, c.step), c.ceiled);
        EXPECT_EQ(SingleExt::CeilByStepToInt(c.value, c.step), c.ceiledInt);
    }
    // An int step picks the overloads that convert it to float: 12.5 / 5 is 2.5 steps, which ties
    // to 2 and gives 10.
    EXPECT_EQ(SingleExt::RoundByStep(12.5f, 5), 10.0f);
    EXPECT_EQ(SingleExt::RoundByStepToInt(17.5f, 5), 20);
    EXPECT_EQ(SingleExt::CeilByStep(11.0f, 5), 15.0f);
    // Ceiling moves toward positive infinity: -2.2 steps become -2, hence -10.
    EXPECT_EQ(SingleExt::CeilByStepToInt(-11.0f, 5), -10);
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
