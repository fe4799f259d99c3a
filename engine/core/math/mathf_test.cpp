/*
 * Pins the numeric edge cases of Mathf, largely through tables of inputs and expected results:
 * NaN, halves, inverted ranges, int limits and wraps around 360. The damping tests work out the
 * first step by hand and then check longer runs for their limits. The last test swaps the
 * process-wide frame time source and has to put the default back.
 */
#include "engine/core/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, ConstantsAreSinglePrecisionValues) {
    // EXPECT_EQ on floats is exact, so a constant that differs in its last bit fails.
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_EQ(Mathf::PI, 3.1415927f);
    EXPECT_EQ(Mathf::Deg2Rad, 0.017453292f);
    EXPECT_EQ(Mathf::Rad2Deg, 57.29578f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity) && Mathf::Infinity > 0);
    EXPECT_TRUE(std::isinf(Mathf::NegativeInfinity) && Mathf::NegativeInfinity < 0);
}

TEST(Mathf, ApproximatelyIsRelativeWithSubnormalFloor) {
    struct Case {
        float a, b;
        bool expected;
    } cases[] = {
        {0.0f, 0.0f, true},         {0.0f, Mathf::Epsilon, true},  // within 8 x denorm_min
        {0.0f, 1e-20f, false},                                     // tiny but far above the floor
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false},
        {1e6f, 1e6f + 0.5f, true},  // relative: 1e-6 x 1e6 = 1
        {1000.0f, 1000.01f, false}, {-5.0f, 5.0f, false},
        {kNaN, kNaN, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        // Swapping the arguments must not change the answer, as the tolerance uses the larger of
        // the two magnitudes.
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
    }
}

TEST(Mathf, ClampKeepsOrderOfTestsNotStdClamp) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 10.0f), 5.0f);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 10.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(11.0f, 0.0f, 10.0f), 10.0f);
    // min > max: below min gives min, otherwise above max gives max.
    EXPECT_EQ(Mathf::Clamp(5.0f, 10.0f, 0.0f), 10.0f);
    // 15 isn't below the min of 10, so it goes on to the second test and is cut to the max of 0.
    EXPECT_EQ(Mathf::Clamp(15.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(5, 10, 0), 10);
    EXPECT_TRUE(std::isnan(Mathf::Clamp(kNaN, 0.0f, 1.0f)));
    EXPECT_TRUE(std::isnan(Mathf::Clamp01(kNaN)));
    EXPECT_EQ(Mathf::Clamp01(2.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
}

TEST(Mathf, LerpFamily) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // The raw ratio is (8 - 2) / 2 = 3, which is clamped to 1.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 8.0f), 1.0f);
    // Equal ends take the early 0 instead of dividing 5 by 0.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 8.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step of 30 covers the gap of 20, so the target comes back as passed, 10 and not 370.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, RepeatPingPongDeltaAngleTables) {
    struct Case {
        float a, b, expected;
    };
    // Negative input wraps upwards: floor(-0.5 / 2) is -1, so the result is -0.5 + 2 = 1.5. Input
    // equal to the length wraps to 0.
    for (auto c : {Case{5.5f, 2.0f, 1.5f}, Case{-0.5f, 2.0f, 1.5f}, Case{2.0f, 2.0f, 0.0f},
                   Case{-2.0f, 2.0f, 0.0f}, Case{370.0f, 360.0f, 10.0f}, Case{-10.0f, 360.0f, 350.0f}})
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.expected) << "Repeat(" << c.a << ", " << c.b << ")";
    // One cycle is twice the length: with length 1, 2.25 wraps to 0.25 and gives 1 - |0.25 - 1| =
    // 0.25.
    for (auto c : {Case{0.5f, 1.0f, 0.5f}, Case{1.5f, 1.0f, 0.5f}, Case{2.25f, 1.0f, 0.25f},
                   Case{-0.5f, 1.0f, 0.5f}, Case{3.0f, 1.0f, 1.0f}, Case{4.0f, 1.0f, 0.0f}})
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.expected) << "PingPong(" << c.a << ", " << c.b << ")";
    // From 10 to 350 the wrapped difference is 340, and 340 - 360 = -20. A target of -180 wraps to
    // 180, which isn't above 180 and so stays positive.
    for (auto c : {Case{10.0f, 350.0f, -20.0f}, Case{350.0f, 10.0f, 20.0f}, Case{0.0f, 180.0f, 180.0f},
                   Case{0.0f, -180.0f, 180.0f}, Case{0.0f, 540.0f, 180.0f}, Case{720.0f, 10.0f, 10.0f},
                   Case{0.0f, 181.0f, -179.0f}})
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.expected)
            << "DeltaAngle(" << c.a << ", " << c.b << ")";
}

TEST(Mathf, RoundingIsHalfToEven) {
    struct Case {
        float in;
        int round, floor, ceil;
    } cases[] = {
        {0.5f, 0, 0, 1},     {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3}, {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.6f, 3, 2, 3}, {-2.4f, -2, -3, -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
        // Round(-0.5) is negative zero, which compares equal to the table's 0.
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.round)) << c.in;
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
    }
    // Out of range and NaN do not invoke undefined conversions.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), std::numeric_limits<int>::max());
    // Three billion is beyond 2^31, about 2.147 billion, so the result stops at the limit.
    EXPECT_EQ(Mathf::RoundToInt(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(kNaN), 0);
}

TEST(Mathf, SignAbsMinMax) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero satisfies f >= 0, so it counts as positive.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    // The magnitude of the smallest int doesn't fit in an int, so the unsigned negation wraps back
    // to the same value.
    EXPECT_EQ(Mathf::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::Max({3.0f, 9.0f, -1.0f}), 9.0f);
    EXPECT_EQ(Mathf::Min({3, 9, -1}), -1);
    // The element type is spelled out because a bare {} would fit the float and the int overload
    // equally well.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(Mathf, PowersOfTwo) {
    struct Case {
        int in;
        bool is;
        // The last row shows the cap: just above 2^30 the result is 2^30, which is less than the
        // input.
        int next;
    } cases[] = {{0, false, 0},  {1, true, 1},     {2, true, 2},   {3, false, 4},
                 {64, true, 64}, {65, false, 128}, {-4, false, 0}, {(1 << 30) + 1, false, 1 << 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.is) << c.in;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
    }
    // 100 is 28 below 128 and 36 above 64.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(100), 128);
    // 90 is 38 below 128 but only 26 above 64.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(90), 64);
}

TEST(Mathf, SmoothDampFirstStepAndConvergence) {
    // omega = 2, x = 0.2, e^-x ~ 1 / (1 + 0.2 + 0.48 x 0.04 + 0.235 x 0.008).
    float velocity = 0.0f;
    const float out = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, Mathf::Infinity, 0.1f);
    const float exp = 1.0f / 1.22108f;
    // With change = -10 and temp = (0 + 2 * -10) * 0.1 = -2, output is 10 + (-10 - 2) * exp. The
    // velocity is (0 - 2 * -2) * exp = 4 * exp.
    EXPECT_NEAR(out, 10.0f - 12.0f * exp, 1e-5f);
    EXPECT_NEAR(velocity, 4.0f * exp, 1e-5f);

    float current = 0.0f;
    velocity = 0.0f;
    // 500 steps of 0.02 make 10 seconds, more than 30 times the smoothTime, so the value has time
    // to settle.
    for (int i = 0; i < 500; ++i) {
        const float next = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.02f);
        EXPECT_LE(next, 10.0f);  // never overshoots
        // Starting from rest below the target, the motion must not turn back.
        EXPECT_GE(next, current);
        current = next;
    }
    EXPECT_NEAR(current, 10.0f, 1e-3f);
}

TEST(Mathf, SmoothDampLimitsSpeedAndSurvivesZeroStep) {
    float velocity = 0.0f;
    // maxSpeed 1 over smoothTime 1: the change considered is at most 1.
    const float out = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 1.0f, 0.1f);
    // The spring aims at 1 instead of 100: temp is -0.2 and output is 1 - 1.2 * exp, about 0.017.
    EXPECT_LT(out, 0.2f);
    EXPECT_GT(out, 0.0f);

    velocity = 0.0f;
    // Distance and time step are both zero, so this takes the branch that snaps to the target and
    // sets the velocity to 0 without a division.
    const float same = Mathf::SmoothDamp(5.0f, 5.0f, velocity, 1.0f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(same, 5.0f);
    EXPECT_FALSE(std::isnan(velocity));

    velocity = 0.0f;
    // One second is ten times the smoothTime, so a single step ends close to the unwrapped target
    // of 370.
    const float angle = Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.1f, Mathf::Infinity, 1.0f);
    EXPECT_GT(angle, 360.0f);  // takes the short way over 360
    EXPECT_LE(angle, 370.0f);
}

TEST(Mathf, SmoothDampWithoutDeltaUsesInstalledFrameTime) {
    float velocity = 0.0f;
    Mathf::SetDeltaTimeSource([] { return 0.1f; });
    const float viaSource = Mathf::SmoothDamp(0.0f, 10.0f, velocity, 1.0f);
    // Null brings back the zero source; otherwise tests that run later in this process would still
    // see 0.1.
    Mathf::SetDeltaTimeSource(nullptr);
    float velocity2 = 0.0f;
    EXPECT_EQ(viaSource, Mathf::SmoothDamp(0.0f, 10.0f, velocity2, 1.0f, Mathf::Infinity, 0.1f));
    EXPECT_EQ(Mathf::FrameDeltaTime(), 0.0f);
}

}  // namespace
}  // namespace Engine
