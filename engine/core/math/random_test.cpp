/*
 * Checks the shared generator and SystemRandom for repeatable sequences, range limits and argument
 * errors. Tests of the shared generator call InitState first, because its state carries over from
 * whatever ran before; with a fixed seed the statistical checks also give the same result on each
 * run. The SystemRandom tests build their own instances and need no such setup.
 */
#include "engine/core/math/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <concepts>
#include <limits>
#include <numeric>
#include <random>
#include <set>
#include <vector>

#include "engine/core/base/statics.h"

namespace Engine {
namespace {

static_assert(std::uniform_random_bit_generator<RandomBitSource>);

std::vector<float> Draw(int n) {
    std::vector<float> v;
    for (int i = 0; i < n; ++i) v.push_back(Random::value());
    return v;
}

TEST(Random, SeededSequencesRepeat) {
    Random::InitState(42);
    const auto a = Draw(20);
    Random::InitState(42);
    EXPECT_EQ(Draw(20), a);
    Random::InitState(43);
    EXPECT_NE(Draw(20), a);

    Random::InitState(7);
    // The snapshot is taken before the draws, so restoring it must replay exactly the ten values
    // in b.
    const Random::State saved = Random::state();
    const auto b = Draw(10);
    Random::set_state(saved);
    EXPECT_EQ(Draw(10), b);
}

TEST(Random, ResetReseedsFromTheClock) {
    Random::InitState(42);
    const Random::State seeded = Random::state();
    Statics::ResetAll();
    // The seeded state is the one value known in advance, so the test can only show that the reset
    // moved away from it, not what it moved to.
    EXPECT_NE(Random::state(), seeded);
}

TEST(Random, IntRangeExcludesTheUpperEnd) {
    Random::InitState(1);
    std::set<int> seen;
    for (int i = 0; i < 3000; ++i) {
        const int v = Random::Range(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        seen.insert(v);
    }
    // With three equally likely values, 3000 draws leave practically no chance of missing one, so
    // a lost end value would show up here.
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // The widest possible span, 0xFFFFFFFF, does not fit in an int; this covers the unsigned
    // arithmetic in Range.
    for (int i = 0; i < 100; ++i) EXPECT_NE(Random::Range(lo, hi), hi);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random::InitState(2);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        const float r = Random::Range(3.0f, -2.0f);  // either order
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 3.0f);
    }
    // The chance that 20000 even draws all miss the lowest thousandth is about e^-20, so failing
    // here points to a generator that does not reach its ends.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, GeometricDraws) {
    Random::InitState(3);
    for (int i = 0; i < 500; ++i) {
        EXPECT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
        EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f);
        EXPECT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Quaternion q = Random::rotationUniform();
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // Saturation is pinned to 1 and value to 0.5, so whatever the hue, the largest component
        // must be 0.5; only hue and alpha really vary.
        const Color c = Random::ColorHSV(0.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.2f, 0.4f);
        EXPECT_NEAR(c.maxColorComponent(), 0.5f, 1e-5f);
        EXPECT_GE(c.a, 0.2f);
        EXPECT_LE(c.a, 0.4f);
    }
}

TEST(Random, BitSourceDrivesStdShuffleReproducibly) {
    std::vector<int> a(20), b(20);
    std::iota(a.begin(), a.end(), 0);
    std::iota(b.begin(), b.end(), 0);
    Random::InitState(9);
    std::shuffle(a.begin(), a.end(), Random::Engine());
    Random::InitState(9);
    std::shuffle(b.begin(), b.end(), Random::Engine());
    EXPECT_EQ(a, b);
    std::vector<int> sorted(20);
    std::iota(sorted.begin(), sorted.end(), 0);
    // Without this check, a shuffle that moved nothing would satisfy the equality above.
    EXPECT_NE(a, sorted);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), sorted.begin()));
}

TEST(SystemRandom, RangesAndArgumentErrors) {
    SystemRandom r(5);
    for (int i = 0; i < 2000; ++i) {
        const int n = r.Next();
        ASSERT_GE(n, 0);
        ASSERT_LT(n, std::numeric_limits<int>::max());
        const int k = r.Next(3, 6);
        ASSERT_GE(k, 3);
        ASSERT_LT(k, 6);
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_LT(r.Next(10), 10);
    }
    EXPECT_EQ(r.Next(4, 4), 4);
    // Zero is accepted and gives 0, whereas -1 below throws.
    EXPECT_EQ(r.Next(0), 0);
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Covers a span too large for int, as in the Random::Range test.
    EXPECT_LT(r.Next(lo, hi), hi);
    try {
        r.Next(5, 3);
        FAIL() << "expected a throw";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "'minValue' cannot be greater than maxValue.");
        EXPECT_EQ(e.ParamName(), "minValue");
    }
    EXPECT_THROW(r.Next(-1), ArgumentOutOfRangeException);
}

TEST(SystemRandom, SeedsAreIndependentOfTheSharedGenerator) {
    SystemRandom a(11), b(11);
    // Thirteen is not a multiple of four, so the last draw is used only in part; the Next()
    // comparison below then shows that both instances consumed the same number of draws.
    std::vector<uint8_t> ba(13), bb(13);
    a.NextBytes(ba);
    Random::value();  // the shared generator does not disturb instances
    b.NextBytes(bb);
    EXPECT_EQ(ba, bb);
    EXPECT_EQ(a.Next(), b.Next());
    SystemRandom c, d;  // clock seeds differ
    // Three values from each instance are compared, since a single pair could match by chance.
    EXPECT_NE(std::vector<int>({c.Next(), c.Next(), c.Next()}),
              std::vector<int>({d.Next(), d.Next(), d.Next()}));
}

}  // namespace
}  // namespace Engine
