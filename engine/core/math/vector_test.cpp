/*
 * Pins down the numeric contract of the vector types with small hand-checkable cases. Two kinds of
 * comparison run through it: Equals where the result must be exact, and ExpectNear or
 * EXPECT_FLOAT_EQ where roots, angles or divisions leave rounding error. Many cases sit on an
 * edge, such as a zero-length input, a tie in rounding or an overflow, so a change of behaviour
 * there fails a test even if ordinary values still work.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector2_int.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector3_int.h"
#include "engine/core/math/vector4.h"

namespace Engine {
namespace {

// NaN is unequal to itself under the built-in ==, so it shows whether a comparison has its own NaN
// rule.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Checks each axis separately against an absolute tolerance, so a failure names the component that
// is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(Vector, EqualityIsApproximateEqualsIsExact) {
    const Vector3 a(1.0f, 2.0f, 3.0f);
    // The nearest float to 3.000001 is about 1e-6 from 3, giving a squared distance near 1e-12,
    // below the 1e-10 limit of ==. The stored values still differ, so Equals refuses them.
    const Vector3 near(1.0f, 2.0f, 3.000001f);
    EXPECT_TRUE(a == near);
    EXPECT_FALSE(a.Equals(near));
    EXPECT_FALSE(a == Vector3(1.0f, 2.0f, 3.0001f));  // squared distance 1e-8 >= 1e-10

    // A NaN component makes the squared distance NaN, and no less-than test on NaN succeeds, so ==
    // fails. Equals instead treats NaN as equal to NaN and -0 as equal to 0.
    const Vector3 nan(kNaN, 0.0f, 0.0f);
    EXPECT_FALSE(nan == nan);
    EXPECT_TRUE(nan.Equals(nan));
    EXPECT_TRUE(Vector3(0.0f, 0.0f, 0.0f).Equals(Vector3(-0.0f, -0.0f, -0.0f)));

    EXPECT_TRUE(Vector2(1.0f, 2.0f) == Vector2(1.0f, 2.000001f));
    EXPECT_FALSE(Vector2(1.0f, 2.0f).Equals(Vector2(1.0f, 2.000001f)));
    EXPECT_TRUE(Vector2(kNaN, -0.0f).Equals(Vector2(kNaN, 0.0f)));
    EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4.000001f));
    EXPECT_TRUE(Vector4(kNaN, 0, 0, -0.0f).Equals(Vector4(kNaN, 0, 0, 0)));
}

TEST(Vector, NormalizedIsZeroAtOrBelowTheThreshold) {
    EXPECT_TRUE(Vector3(1e-6f, 0.0f, 0.0f).normalized().Equals(Vector3::zero()));
    // The boundary itself counts as too short: a length of 1e-5 gives zero, while 2e-5 gives a
    // unit vector.
    EXPECT_TRUE(Vector3(1e-5f, 0.0f, 0.0f).normalized().Equals(Vector3::zero()));
    ExpectNear(Vector3(2e-5f, 0.0f, 0.0f).normalized(), Vector3::right());
    ExpectNear(Vector3(3.0f, 0.0f, 4.0f).normalized(), Vector3(0.6f, 0.0f, 0.8f));
    EXPECT_TRUE(Vector2(1e-6f, 0.0f).normalized().Equals(Vector2::zero()));
    // Normalize changes the vector in place, unlike normalized(), which returns the result.
    Vector3 v(0.0f, 5.0f, 0.0f);
    v.Normalize();
    EXPECT_TRUE(v.Equals(Vector3::up()));
}

TEST(Vector, AnglesAndCross) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::forward()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::left()), 180.0f);
    // A zero vector has no direction; the angle is defined as 0 instead of the NaN that dividing
    // by its length would give.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::forward()), 0.0f);
    // Left-handed: right x up = forward.
    EXPECT_TRUE(Vector3::Cross(Vector3::right(), Vector3::up()).Equals(Vector3::forward()));
    // The axis decides the sign: forward x right is up, which agrees with the axis, so the angle
    // is +90. Turning to left reverses the cross product and gives -90.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
    // In 2D there is no axis argument, and counterclockwise is positive.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
}

TEST(Vector, InterpolationAndMotion) {
    // Lerp clamps t to 1, so t = 2 stops at the end point; LerpUnclamped carries on to twice the
    // distance.
    EXPECT_TRUE(Vector3::Lerp(Vector3::zero(), Vector3(2, 4, 6), 2.0f).Equals(Vector3(2, 4, 6)));
    EXPECT_TRUE(Vector3::LerpUnclamped(Vector3::zero(), Vector3(2, 4, 6), 2.0f).Equals(Vector3(4, 8, 12)));
    // Slerp turns the direction and blends the length.
    ExpectNear(Vector3::Slerp(Vector3::right(), Vector3::forward() * 3.0f, 0.5f),
               Vector3(std::sqrt(0.5f), 0.0f, std::sqrt(0.5f)) * 2.0f);
    // Opposite directions leave the plane of rotation undetermined, so only the length and the 90
    // degree angle are checked, not which perpendicular was picked.
    const Vector3 half = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(half, Vector3::right()), 90.0f, 1e-3f);
    // A step of 3 along a distance of 10 moves 3. In the next case the distance is only 1, so the
    // result lands on the target and does not pass it.
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3.0f).Equals(Vector3(3, 0, 0)));
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 3.0f).Equals(Vector3(1, 0, 0)));
    EXPECT_TRUE(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2.0f).Equals(Vector3(0, 2, 0)));
    EXPECT_TRUE(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 4.0f).Equals(Vector2(0, 4)));
}

TEST(Vector, ProjectionsAndReflection) {
    // The vector projected onto need not be unit length: dot 6 over squared length 4 scales (2, 0,
    // 0) by 1.5, giving (3, 0, 0).
    ExpectNear(Vector3::Project(Vector3(3, 4, 0), Vector3(2, 0, 0)), Vector3(3, 0, 0));
    ExpectNear(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up() * 7.0f), Vector3(3, 0, 5));
    // A zero normal must not cause a division by zero: Project gives zero and ProjectOnPlane
    // returns its input unchanged.
    EXPECT_TRUE(Vector3::Project(Vector3(3, 4, 0), Vector3::zero()).Equals(Vector3::zero()));
    EXPECT_TRUE(Vector3::ProjectOnPlane(Vector3(3, 4, 0), Vector3::zero()).Equals(Vector3(3, 4, 0)));
    ExpectNear(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up()), Vector3(1, 1, 0));
    EXPECT_TRUE(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)).Equals(Vector3(2, 6, 12)));
    EXPECT_TRUE(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)).Equals(Vector3(1, 3, 3)));
    EXPECT_TRUE(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 3, 4)).Equals(Vector3(2, 5, 4)));
}

TEST(Vector, SmoothDampReachesTargetWithoutOvershoot) {
    // Velocity lives outside the loop because SmoothDamp carries its speed from one step to the
    // next through it.
    Vector3 current, velocity;
    const Vector3 target(10, -5, 2);
    for (int i = 0; i < 400; ++i) {
        current = Vector3::SmoothDamp(current, target, velocity, 0.2f, Mathf::Infinity, 0.02f);
        // The dot product is negative while current is short of the target, starting at -129, and
        // turns positive once it passes; 1e-4 allows for rounding.
        EXPECT_LE(Vector3::Dot(target - Vector3::zero(), current - target), 1e-4f);
    }
    ExpectNear(current, target, 1e-3f);
    Vector2 c2, v2;
    // The target is 5 away, but speed 1 over a step of 0.1 covers about 0.1, so 0.2 leaves some
    // slack.
    c2 = Vector2::SmoothDamp(c2, Vector2(3, 4), v2, 1.0f, 1.0f, 0.1f);
    EXPECT_LT(c2.magnitude(), 0.2f);  // maxSpeed 1 limits the first step
}

TEST(Vector, IndexerAndConversions) {
    Vector3 v(1, 2, 3);
    // The indexer must return a writable reference; the conversion to Vector2 below relies on this
    // 7.
    v[1] = 7.0f;
    EXPECT_EQ(v[1], 7.0f);
    EXPECT_THROW(v[3], IndexOutOfRangeException);
    EXPECT_THROW(Vector2()[-1], IndexOutOfRangeException);
    // The conversions are written with = so that they compile only while they stay implicit.
    // Narrowing drops z, and widening fills the new component with 0.
    const Vector2 flat = v;
    EXPECT_TRUE(flat.Equals(Vector2(1, 7)));
    const Vector3 lifted = Vector2(4, 5);
    EXPECT_TRUE(lifted.Equals(Vector3(4, 5, 0)));
    const Vector4 w = Vector3(1, 2, 3);
    EXPECT_TRUE(w.Equals(Vector4(1, 2, 3, 0)));
    const Vector3 fromInt = Vector3Int(1, -2, 3);
    EXPECT_TRUE(fromInt.Equals(Vector3(1, -2, 3)));
    const Vector2 fromInt2 = Vector2Int(4, -5);
    EXPECT_TRUE(fromInt2.Equals(Vector2(4, -5)));
}

TEST(Vector, ToStringTwoDecimalsTiesAwayFromZero) {
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
    // 0.125 is exact in binary, so it is a true tie and shows the rounding away from zero.
    EXPECT_EQ(Vector3(0.125f, -1.5f, 1.995f).ToString(), "(0.13, -1.50, 2.00)");
    // A negative value that rounds to zero loses its minus sign, giving 0.00 and not -0.00.
    EXPECT_EQ(Vector2(-0.001f, 12345.678f).ToString(), "(0.00, 12345.68)");
    EXPECT_EQ(Vector4(kNaN, Mathf::Infinity, Mathf::NegativeInfinity, 0).ToString(),
              "(NaN, Infinity, -Infinity, 0.00)");
    EXPECT_EQ(Vector3Int(1, -2, 3).ToString(), "(1, -2, 3)");
    EXPECT_EQ(Vector2Int(7, 8).ToString(), "(7, 8)");
}

TEST(VectorInt, RoundingAndArithmetic) {
    // Ties go to the even neighbour, unlike in ToString: 0.5 gives 0, 1.5 gives 2 and -2.5 gives
    // -2.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(0.5f, 1.5f, -2.5f)), Vector3Int(0, 2, -2));
    // Floor goes towards negative infinity, so -0.5 becomes -1, where a plain cast to int would
    // give 0.
    EXPECT_EQ(Vector3Int::FloorToInt(Vector3(0.5f, -0.5f, 2.0f)), Vector3Int(0, -1, 2));
    EXPECT_EQ(Vector3Int::CeilToInt(Vector3(0.5f, -0.5f, 2.0f)), Vector3Int(1, 0, 2));
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, 3.5f)), Vector2Int(2, 4));
    EXPECT_EQ(Vector3Int(1, 2, 3) + Vector3Int(1, 1, 1), Vector3Int(2, 3, 4));
    EXPECT_EQ(Vector3Int(1, 2, 3) * 2, Vector3Int(2, 4, 6));
    EXPECT_EQ(Vector3Int(7, -7, 3) / 2, Vector3Int(3, -3, 1));  // truncation
    // Integer division by zero is undefined in C++, so the operator has to throw before it
    // divides.
    EXPECT_THROW(Vector3Int(1, 1, 1) / 0, Exception);
    const int max = std::numeric_limits<int>::max();
    // Signed overflow is undefined in C++, so the addition cannot be a plain int sum if this wrap
    // is to be relied on.
    EXPECT_EQ((Vector2Int(max, 0) + Vector2Int(1, 0)).x, std::numeric_limits<int>::min());  // wraps
    EXPECT_FLOAT_EQ(Vector3Int(3, 4, 0).magnitude(), 5.0f);
    EXPECT_EQ(Vector3Int(3, 4, 0).sqrMagnitude(), 25);
    Vector3Int c(10, -10, 5);
    // Clamp works in place and per component: 10 drops to 4, -10 rises to 0 and 5 drops to 4.
    c.Clamp(Vector3Int(0, 0, 0), Vector3Int(4, 4, 4));
    EXPECT_EQ(c, Vector3Int(4, 0, 4));
    EXPECT_THROW(Vector3Int()[3], IndexOutOfRangeException);
}

}  // namespace
}  // namespace Engine
