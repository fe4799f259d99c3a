/*
 * Pins down the preset list and the numbers behind it, then the way EaseAggregator uses both.
 * Order, end points and sample values are tested separately, so a failure tells whether an entry
 * moved or its formula changed. The last test covers the constructors of EaseAggregator and the
 * function each one leads to.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/base/exceptions.h"
#include "studio/tweening/ease_aggregator.h"
#include "studio/tweening/easing.h"

namespace Tarnwick::Tweening::Runtime {
namespace {

TEST(Easing, PresetListHasTheFixedOrder) {
    const char* expected[] = {"Easing.Linear",  "Quadratic.In",    "Quadratic.Out",     "Quadratic.InOut",
                              "Cubic.In",       "Cubic.Out",       "Cubic.InOut",       "Quartic.In",
                              "Quartic.Out",    "Quartic.InOut",   "Quintic.In",        "Quintic.Out",
                              "Quintic.InOut",  "Sinusoidal.In",   "Sinusoidal.Out",    "Sinusoidal.InOut",
                              "Exponential.In", "Exponential.Out", "Exponential.InOut", "Circular.In",
                              "Circular.Out",   "Circular.InOut",  "Elastic.In",        "Elastic.Out",
                              "Elastic.InOut",  "Back.In",         "Back.Out",          "Back.InOut",
                              "Bounce.In",      "Bounce.Out",      "Bounce.InOut"};
    const auto& names = Easing::easingFuncsNames();
    // Asserting the sizes first stops the test before the loop could read past the shorter list.
    ASSERT_EQ(names.size(), std::size(expected));
    ASSERT_EQ(Easing::easingFuncs().size(), std::size(expected));
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], expected[i]) << i;
}

TEST(Easing, EndPointsOfEveryPreset) {
    const auto& funcs = Easing::easingFuncs();
    for (std::size_t i = 0; i < funcs.size(); ++i) {
        // Its ends miss 0 and 1 by about 0.0005, far more than EXPECT_FLOAT_EQ tolerates, so it
        // gets its own checks after the loop.
        if (Easing::easingFuncsNames()[i] == "Elastic.InOut") continue;
        EXPECT_FLOAT_EQ(funcs[i](0.0f), 0.0f) << Easing::easingFuncsNames()[i];
        EXPECT_FLOAT_EQ(funcs[i](1.0f), 1.0f) << Easing::easingFuncsNames()[i];
    }
    // No end cases: slightly outside [0, 1] at both ends.
    EXPECT_NEAR(Easing::Elastic::InOut(0.0f), -0.00048828f, 1e-6f);
    // At k = 1 the formula adds half of 2^-10, which is 0.00048828, to 1.
    EXPECT_NEAR(Easing::Elastic::InOut(1.0f), 1.00048828f, 1e-6f);
}

// The index is the position in the preset list, so reordering the list breaks these cases too.
struct EaseCase {
    int index;
    float k;
    float expected;
};

TEST(Easing, ValuesAtFixedPoints) {
    // Several InOut presets are sampled away from 0.5, where one half's formula shows its shape.
    // The elastic samples at 0.9 and 0.1 sit where the sine is zero, leaving exactly 0 and 1.
    const EaseCase cases[] = {
        {0, 0.3f, 0.3f},        {1, 0.5f, 0.25f},        {2, 0.5f, 0.75f},        {3, 0.25f, 0.125f},
        {3, 0.75f, 0.875f},     {4, 0.5f, 0.125f},       {5, 0.5f, 0.875f},       {6, 0.75f, 0.9375f},
        {7, 0.5f, 0.0625f},     {8, 0.5f, 0.9375f},      {9, 0.25f, 0.03125f},    {10, 0.5f, 0.03125f},
        {11, 0.5f, 0.96875f},   {12, 0.75f, 0.984375f},  {13, 0.5f, 0.29289322f}, {14, 0.5f, 0.70710678f},
        {15, 0.5f, 0.5f},       {16, 0.5f, 0.03125f},    {17, 0.5f, 0.96875f},    {18, 0.25f, 0.015625f},
        {18, 0.75f, 0.984375f}, {19, 0.5f, 0.13397460f}, {20, 0.5f, 0.86602540f}, {21, 0.25f, 0.066987298f},
        {22, 0.9f, 0.0f},       {23, 0.1f, 1.0f},        {24, 0.5f, 0.5f},        {25, 0.5f, -0.0876975f},
        {26, 0.5f, 1.0876975f}, {27, 0.5f, 0.5f},        {28, 0.5f, 0.234375f},   {29, 0.5f, 0.765625f},
        {30, 0.5f, 0.5f},       {30, 0.25f, 0.1171875f},
    };
    for (const auto& c : cases) {
        const float got = Easing::easingFuncs()[static_cast<std::size_t>(c.index)](c.k);
        // The tolerance absorbs single-precision rounding, and the message names the preset since
        // the loop hides which case failed.
        EXPECT_NEAR(got, c.expected, 1e-5f)
            << Easing::easingFuncsNames()[static_cast<std::size_t>(c.index)] << " at " << c.k;
    }
    // Called directly because it takes two arguments and has no preset index.
    EXPECT_FLOAT_EQ(Easing::Quadratic::Bezier(0.5f, 1.0f), 0.75f);
    EXPECT_FLOAT_EQ(Easing::Back::s2, 2.5949094f);
}

TEST(EaseAggregator, PresetsFunctionsAndCurves) {
    EXPECT_EQ(EaseAggregator::Linear().FuncPresetIndex(), 0);
    EXPECT_EQ(EaseAggregator::Linear().Type(), EaseAggregator::EaseType::Presets);
    // Found by comparing function addresses: Cubic.Out is the sixth entry, hence index 5.
    EXPECT_EQ(EaseAggregator(&Easing::Cubic::Out).FuncPresetIndex(), 5);
    EXPECT_FLOAT_EQ(EaseAggregator(5).func()(0.5f), 0.875f);

    // A function outside the list falls back to linear.
    EaseAggregator foreign(Ease([](float k) { return k * 0.5f; }));
    EXPECT_EQ(foreign.FuncPresetIndex(), 0);
    // The result is 0.4 and not the 0.2 the lambda would return, so the foreign function is
    // dropped altogether.
    EXPECT_FLOAT_EQ(foreign.func()(0.4f), 0.4f);

    // Construction accepts both numbers and the throw comes from func(). The valid range is 0 to
    // 30, so 31 and -1 are the nearest misses on either side.
    EXPECT_THROW(EaseAggregator(31).func(), ::Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(EaseAggregator(-1).func(), ::Engine::ArgumentOutOfRangeException);

    // The line ends at 2 instead of 1, so halfway gives 1. A linear preset would give 0.5, which
    // proves that the curve is the one evaluated.
    EaseAggregator curve(::Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f));
    EXPECT_EQ(curve.Type(), EaseAggregator::EaseType::Curve);
    EXPECT_NEAR(curve.func()(0.5f), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
