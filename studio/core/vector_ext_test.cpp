/*
 * Pins the vector helpers to hand-computed results. Random picks are checked for range and
 * coverage with fixed seeds, and the shared generator only with equal bounds, where the result
 * does not depend on its seed. For the in-place helpers the tests also compare addresses, to prove
 * that the argument itself comes back.
 */
#include "studio/core/vector_ext.h"

#include <gtest/gtest.h>

#include <set>

namespace Tarnwick::Core::Runtime {
namespace {

using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Vector4;

TEST(VectorExtTest, ToStringWritesFixedDecimalsSeparatedByBlanks) {
    EXPECT_EQ(VectorExt::ToString(Vector3(1.0f, -2.5f, 0.125f), 2), "1.00 -2.50 0.13");
    // Halves round away from zero: -2.5 becomes -3, just as 0.125 became 0.13 above. Both numbers
    // are exact in binary, so no representation error decides the outcome.
    EXPECT_EQ(VectorExt::ToString(Vector3(1.0f, -2.5f, 0.125f), 0), "1 -3 0");
    EXPECT_EQ(VectorExt::ToString(Vector3(1234.5f, 0.0f, 0.0f), 1), "1234.5 0.0 0.0");
}

TEST(VectorExtTest, ToIntTruncatesTowardZero) {
    // The negative component tells truncation from flooring, which would turn -1.9 into -2.
    EXPECT_EQ(VectorExt::ToInt(Vector2(1.9f, -1.9f)), Vector2Int(1, -1));
    EXPECT_EQ(VectorExt::ToInt(Vector3(2.5f, -0.5f, -3.99f)), Vector3Int(2, 0, -3));
}

TEST(VectorExtTest, GetRandomOfAFloatRangeIsHalfOpen) {
    // A fixed seed keeps the draws the same from run to run, so a failure can be repeated.
    Engine::SystemRandom random(11);
    for (int i = 0; i < 200; ++i) {
        const float f = VectorExt::GetRandom(Vector2(-1.0f, 2.0f), random);
        ASSERT_GE(f, -1.0f);
        ASSERT_LT(f, 2.0f);
    }
    for (int i = 0; i < 20; ++i) {
        // Equal bounds leave one possible value, which lets the clock-seeded shared generator be
        // tested exactly.
        ASSERT_EQ(VectorExt::GetRandom(Vector2(3.0f, 3.0f)), 3.0f);
        ASSERT_EQ(VectorExt::GetRandom(Vector2(3.0f, 3.0f), random), 3.0f);
    }
}

TEST(VectorExtTest, GetRandomOfAnIntegerRangeIncludesBothEnds) {
    Engine::SystemRandom random(12);
    std::set<int> seen;
    // With 300 draws over five values, a missing end would point to a wrong bound rather than to
    // bad luck.
    for (int i = 0; i < 300; ++i) seen.insert(VectorExt::GetRandom(Vector2Int(-2, 2), random));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(VectorExt::GetRandom(Vector2Int(3, 3)), 3);
        ASSERT_EQ(VectorExt::GetRandom(Vector2Int(3, 3), random), 3);
    }
    // A reversed range is refused by the generator.
    EXPECT_THROW(VectorExt::GetRandom(Vector2Int(5, 1), random), Engine::ArgumentOutOfRangeException);
}

TEST(VectorExtTest, SwizzlesAndConversions) {
    EXPECT_TRUE(VectorExt::ToVector3(Vector2(1, 2), 3).Equals(Vector3(1, 2, 3)));
    // The second component of the 2D vector lands in z and the extra argument in y, so the result
    // is (1, 3, 2) and not (1, 2, 3).
    EXPECT_TRUE(VectorExt::ToVector3XZ(Vector2(1, 2), 3).Equals(Vector3(1, 3, 2)));
    EXPECT_TRUE(VectorExt::ToVector2XZ(Vector3(1, 2, 3)).Equals(Vector2(1, 3)));
    EXPECT_TRUE(VectorExt::ToVector2YZ(Vector3(1, 2, 3)).Equals(Vector2(2, 3)));
}

TEST(VectorExtTest, ClampsInPlace) {
    // One component lies below the range, one inside and one above, so a single call covers all
    // three outcomes.
    Vector3 v3(-5.0f, 0.5f, 5.0f);
    EXPECT_EQ(&VectorExt::Clamp(v3, 0.0f, 1.0f), &v3);
    EXPECT_TRUE(v3.Equals(Vector3(0.0f, 0.5f, 1.0f)));
    Vector2 v2(-5.0f, 5.0f);
    EXPECT_EQ(&VectorExt::Clamp(v2, -2.0f, 2.0f), &v2);
    EXPECT_TRUE(v2.Equals(Vector2(-2.0f, 2.0f)));
    v3 = Vector3(-5.0f, 0.25f, 5.0f);
    EXPECT_EQ(&VectorExt::Clamp1(v3), &v3);
    EXPECT_TRUE(v3.Equals(Vector3(-1.0f, 0.25f, 1.0f)));
    v2 = Vector2(-5.0f, 5.0f);
    EXPECT_EQ(&VectorExt::Clamp1(v2, 0.0f, 0.5f), &v2);  // the bounds given are not used
    EXPECT_TRUE(v2.Equals(Vector2(-1.0f, 1.0f)));
}

TEST(VectorExtTest, ApproximatelyIsStrictPerComponent) {
    // The differences are about 0.05, far enough from 0.1 that float rounding cannot tip the
    // result.
    EXPECT_TRUE(VectorExt::Approximately(Vector3(1, 2, 3), Vector3(1.05f, 1.95f, 3), 0.1f));
    // 3.5 and 0.5 are exact in binary, so the difference equals the tolerance precisely and tests
    // the strict comparison.
    EXPECT_FALSE(VectorExt::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.5f), 0.5f));  // not strictly less
    EXPECT_FALSE(VectorExt::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3), 0.0f));
    EXPECT_TRUE(VectorExt::Approximately(Vector2(1, 2), Vector2(1.05f, 2), 0.1f));
    EXPECT_FALSE(VectorExt::Approximately(Vector2(1, 2), Vector2(1, 2.2f), 0.1f));
}

TEST(VectorExtTest, ParabolaIsAQuadraticBezier) {
    const Vector3 start(0, 0, 0), highest(1, 2, 0), end(2, 0, 0);
    struct Case {
        float t;
        Vector3 clamped, unclamped;
    };
    // Outside [0, 1] the two functions part. At t = 2 the inner points are (2, 4, 0) and (3, -2,
    // 0), and going twice the way from the first to the second gives (4, -8, 0), while the clamped
    // form stays at end.
    const Case cases[] = {
        {0.0f, start, start},           {0.5f, Vector3(1, 1, 0), Vector3(1, 1, 0)}, {1.0f, end, end},
        {2.0f, end, Vector3(4, -8, 0)}, {-1.0f, start, Vector3(-2, -8, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_TRUE(VectorExt::Parabola(start, highest, end, c.t).Equals(c.clamped));
        EXPECT_TRUE(VectorExt::ParabolaUclamped(start, highest, end, c.t).Equals(c.unclamped));
    }
}

TEST(VectorExtTest, Abs) {
    Vector3 v(-1.0f, 2.0f, -0.0f);
    EXPECT_EQ(&VectorExt::Abs(v), &v);
    EXPECT_TRUE(v.Equals(Vector3(1.0f, 2.0f, 0.0f)));
    // Zero and negative zero compare equal, so only the sign bit shows that the minus is gone.
    EXPECT_FALSE(std::signbit(v.z));
    EXPECT_TRUE(VectorExt::AbsNoRef(Vector3(-3, -4, 5)).Equals(Vector3(3, 4, 5)));
}

TEST(VectorExtTest, WithReplacesTheGivenComponents) {
    EXPECT_TRUE(VectorExt::With(Vector2(1, 2)).Equals(Vector2(1, 2)));
    // The optionals are positional, so an empty one has to stand in for x to reach y.
    EXPECT_TRUE(VectorExt::With(Vector2(1, 2), std::nullopt, 5.0f).Equals(Vector2(1, 5)));
    EXPECT_EQ(VectorExt::With(Vector2Int(1, 2), 7), Vector2Int(7, 2));
    // The given 0 must replace the 3: zero is a value here, not a sign of absence.
    EXPECT_TRUE(VectorExt::With(Vector3(1, 2, 3), std::nullopt, std::nullopt, 0.0f).Equals(Vector3(1, 2, 0)));
    EXPECT_EQ(VectorExt::With(Vector3Int(1, 2, 3), std::nullopt, -2), Vector3Int(1, -2, 3));
    EXPECT_TRUE(VectorExt::With(Vector4(1, 2, 3, 4), 9.0f, std::nullopt, std::nullopt, 8.0f)
                    .Equals(Vector4(9, 2, 3, 8)));
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
