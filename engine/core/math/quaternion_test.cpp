/*
 * Checks the quaternion operations by applying them to axis vectors with known images and by
 * converting to other forms and back. Rotations are mostly compared with ==, which treats q and -q
 * as equal, while Equals is used where the exact components matter. Several tests aim at the
 * special branches: zero input, straight up or down, opposite directions and the longer arc. No
 * state is shared between the tests.
 */
#include "engine/core/math/quaternion.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST(Quaternion, DefaultIsZeroAndNearZeroNormalisesToIdentity) {
    const Quaternion q;
    EXPECT_TRUE(q.Equals(Quaternion(0, 0, 0, 0)));
    // The dot product with the zero quaternion is 0, far from the 1 that == requires.
    EXPECT_FALSE(q == Quaternion::identity());
    EXPECT_TRUE(q.normalized().Equals(Quaternion::identity()));
    // The length is about 1.4e-6, below the 1e-5 cutoff, so this gives the identity and not a 90
    // degree turn about X.
    EXPECT_TRUE(Quaternion(1e-6f, 0, 0, 1e-6f).normalized().Equals(Quaternion::identity()));
    EXPECT_TRUE(Quaternion(0, 0, 0, 2).normalized().Equals(Quaternion::identity()));
    // The length is 5, hence 3/5 and 4/5.
    const Quaternion n = Quaternion(0, 3, 0, 4).normalized();
    EXPECT_FLOAT_EQ(n.y, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
    EXPECT_TRUE((Quaternion::identity() * Vector3(1, 2, 3)).Equals(Vector3(1, 2, 3)));
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Left-handed: +90 about Y turns forward to right; +90 about X turns forward down.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    // q = qy * qx: forward pitches down, then the yaw leaves down alone (the other order gives right).
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::forward(), Vector3::down());
    // The z turn takes right to up first, and the yaw about up then leaves it there.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::right(), Vector3::up());
    const Vector3 angles(30, 45, 60);
    const Quaternion composed = Quaternion::AngleAxis(angles.y, Vector3::up()) *
                                Quaternion::AngleAxis(angles.x, Vector3::right()) *
                                Quaternion::AngleAxis(angles.z, Vector3::forward());
    // The leftmost factor acts last, so this product applies z, then x, then y.
    EXPECT_TRUE(Quaternion::Euler(angles) == composed);
    const Quaternion otherOrder = Quaternion::AngleAxis(angles.x, Vector3::right()) *
                                  Quaternion::AngleAxis(angles.y, Vector3::up()) *
                                  Quaternion::AngleAxis(angles.z, Vector3::forward());
    EXPECT_FALSE(Quaternion::Euler(angles) == otherOrder);
}

TEST(Quaternion, EulerAnglesRoundTripInRange) {
    struct Case {
        Vector3 in, expected;
    } cases[] = {
        {{10, 20, 30}, {10, 20, 30}},     {{-10, 370, -30}, {350, 10, 330}}, {{0, 0, 0}, {0, 0, 0}},
        {{45, 180, 270}, {45, 180, 270}}, {{89, 10, 20}, {89, 10, 20}},      {{-89, 300, 5}, {271, 300, 5}},
    };
    // The x inputs stay strictly between -90 and 90, so the same angles return, apart from
    // wrapping: -10 becomes 350 and 370 becomes 10. At 89 degrees cos(x) is about 0.017, still
    // well above the straight-up cutoff.
    for (const auto& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        ExpectNear(e, c.expected, 2e-3f);
    }
    // Straight up or down: the angles differ, the rotation does not.
    for (Vector3 in : {Vector3(90, 30, 20), Vector3(-90, 10, 50), Vector3(270, 0, 45)}) {
        const Quaternion q = Quaternion::Euler(in);
        const Vector3 e = q.eulerAngles();
        // At x = 90 only y - z survives, so (90, 30, 20) comes back near (90, 10, 0). Comparing
        // angles would fail, so the rebuilt rotation is compared.
        EXPECT_TRUE(Quaternion::Euler(e) == q) << in.ToString() << " -> " << e.ToString();
    }
}

TEST(Quaternion, EulerAnglesStayBelow360) {
    // These inputs sit on or just beside a full turn. Adding 360 to a tiny negative angle rounds
    // to exactly 360.0f, which must be turned into 0.
    for (Vector3 in : {Vector3(0, -1e-6f, 0), Vector3(-1e-5f, -1e-5f, -1e-5f), Vector3(360, 720, -360),
                       Vector3(0, 359.99999f, 0)}) {
        const Vector3 e = Quaternion::Euler(in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f) << in.ToString();
            EXPECT_LT(e[i], 360.0f) << in.ToString();
        }
    }
    Quaternion q;
    q.set_eulerAngles(Vector3(0, 90, 0));
    ExpectNear(q * Vector3::forward(), Vector3::right());
    // A zero quaternion has no direction to normalise, so eulerAngles returns zero angles for it.
    EXPECT_TRUE(Quaternion().eulerAngles().Equals(Vector3::zero()));
}

TEST(Quaternion, AngleAxisAndBack) {
    // The axis has length 2 on purpose: AngleAxis must normalise it, and ToAngleAxis must hand
    // back the unit axis.
    const Quaternion q = Quaternion::AngleAxis(120.0f, Vector3(0, 2, 0));
    float angle;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 1e-3f);
    ExpectNear(axis, Vector3::up());
    EXPECT_TRUE(Quaternion::AngleAxis(50.0f, Vector3::zero()).Equals(Quaternion::identity()));
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), 120.0f, 1e-3f);
    // Exactly 0 is expected because Angle returns early when the dot product is within kEpsilon of
    // 1.
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
}

TEST(Quaternion, FromToRotation) {
    struct Case {
        Vector3 from, to;
    } cases[] = {
        {Vector3::forward(), Vector3::right()},     {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)},
        {Vector3::up(), Vector3::down()},            // opposite
        {Vector3::right() * 5.0f, Vector3::left()},  // opposite, unnormalised
        {Vector3::up(), Vector3::up() * 2.0f},       // same
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // Both sides are normalised because only directions are matched; lengths such as 5 and 2
        // in the cases must have no effect. The case starting along right also needs the second
        // choice of perpendicular axis, since its cross product with right is zero.
        ExpectNear(q * c.from.normalized(), c.to.normalized());
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()).Equals(Quaternion::identity()));
}

TEST(Quaternion, LookRotationEdgeCases) {
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()).Equals(Quaternion::identity()));
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::forward()) == Quaternion::identity());

    const Quaternion right = Quaternion::LookRotation(Vector3::right());
    ExpectNear(right * Vector3::forward(), Vector3::right());
    ExpectNear(right * Vector3::up(), Vector3::up());

    const Quaternion diag = Quaternion::LookRotation(Vector3(1, 0, 1));
    // Equal x and z parts with no y mean a pure yaw of 45 degrees.
    ExpectNear(diag.eulerAngles(), Vector3(0, 45, 0), 1e-3f);

    // Custom up: +Y goes towards it.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    // Right is already perpendicular to forward, so +Y lands on it exactly rather than merely
    // leaning towards it.
    ExpectNear(rolled * Vector3::up(), Vector3::right());

    // Forward parallel to up: FromToRotation(+Z, forward).
    for (Vector3 f : {Vector3::up(), Vector3::down() * 3.0f}) {
        const Quaternion q = Quaternion::LookRotation(f, Vector3::up());
        EXPECT_TRUE(q == Quaternion::FromToRotation(Vector3::forward(), f));
        // The roll is arbitrary here, but forward must still be met, also for the unnormalised
        // down * 3.
        ExpectNear(q * Vector3::forward(), f.normalized());
    }
}

TEST(Quaternion, SlerpTakesTheShortestArc) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::AngleAxis(90.0f, Vector3::up());
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);  // same rotation, other hemisphere
    // Without the sign flip, the midpoint towards negB would lie 135 degrees from a instead of 45.
    for (const Quaternion& target : {b, negB}) {
        const Quaternion mid = Quaternion::Slerp(a, target, 0.5f);
        EXPECT_NEAR(Quaternion::Angle(a, mid), 45.0f, 1e-3f);
        EXPECT_TRUE(mid == Quaternion::AngleAxis(45.0f, Vector3::up()));
        const Quaternion lerped = Quaternion::Lerp(a, target, 0.5f);
        // By symmetry Lerp and Slerp agree at t = 0.5; at other values inside the range Lerp's
        // angle is only close to proportional.
        EXPECT_NEAR(Quaternion::Angle(a, lerped), 45.0f, 1e-3f);
        EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);  // clamped
    // t = 2 carries the 90 degree turn on to 180, which the clamped Slerp above does not do.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::SlerpUnclamped(a, b, 2.0f)), 180.0f, 1e-2f);
    EXPECT_TRUE(Quaternion::Lerp(a, b, -1.0f) == a);
    const Quaternion c = Quaternion::Euler(10, 20, 30), d = Quaternion::Euler(-40, 100, 5);
    // Slerp turns at a constant rate, so a quarter of t covers a quarter of the angle.
    EXPECT_NEAR(Quaternion::Angle(c, Quaternion::Slerp(c, d, 0.25f)), Quaternion::Angle(c, d) * 0.25f, 1e-2f);
}

TEST(Quaternion, RotateTowardsInverseAndEquality) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::AngleAxis(90.0f, Vector3::right());
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30.0f)), 30.0f, 1e-3f);
    // 500 / 90 is capped at 1, so the step ends on the target without overshooting.
    EXPECT_TRUE(Quaternion::RotateTowards(from, to, 500.0f) == to);
    const Quaternion q = Quaternion::Euler(10, 70, -20);
    EXPECT_TRUE(q * Quaternion::Inverse(q) == Quaternion::identity());
    // Conjugating is enough to undo the rotation because Euler yields a unit quaternion.
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    // == ignores the sign; Equals does not.
    const Quaternion neg(-q.x, -q.y, -q.z, -q.w);
    EXPECT_TRUE(q == neg);
    EXPECT_FALSE(q.Equals(neg));
    // Half a degree of yaw lies above the roughly 0.16 degrees that == still accepts as equal.
    EXPECT_FALSE(q == Quaternion::Euler(10, 70.5f, -20));
}

TEST(Quaternion, ToStringFiveDecimals) {
    EXPECT_EQ(Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
}

}  // namespace
}  // namespace Engine
