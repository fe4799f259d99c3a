/*
 * Checks Matrix4x4 against results that can be worked out by hand: storage order, transform
 * composition, inversion, mirrored scale, projections and the two kinds of equality. Matrices are
 * built through the static factories, then applied to points or compared through the ExpectNear
 * overloads, which compare component by component within a tolerance. Each test builds its own
 * matrices, so the tests share no state and can run in any order.
 */
#include "engine/core/math/matrix4x4.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

void ExpectNear(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-4f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(a[i], b[i], tol) << "element " << i;
}

TEST(Matrix4x4, StorageIsColumnMajor) {
    Matrix4x4 m;
    m.SetColumn(1, Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.m01, 1.0f);
    EXPECT_EQ(m.m31, 4.0f);
    EXPECT_EQ(m[4], 1.0f);  // index = row + column * 4
    EXPECT_EQ(m(2, 1), 3.0f);
    // Column 1 holds (1, 2, 3, 4), so row 3 picks up only its last entry, 4, at column 1.
    EXPECT_TRUE(m.GetRow(3).Equals(Vector4(0, 4, 0, 0)));
    EXPECT_THROW(m[16], IndexOutOfRangeException);
    EXPECT_THROW(m.GetColumn(4), IndexOutOfRangeException);
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
}

TEST(Matrix4x4, TrsComposesScaleThenRotationThenTranslation) {
    const Vector3 pos(1, 2, 3), scale(2, 3, 4);
    const Quaternion rot = Quaternion::Euler(10, 40, -25);
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    const Vector3 p(0.5f, -1.0f, 2.0f);
    ExpectNear(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(scale, p));
    ExpectNear(m.MultiplyPoint(p), pos + rot * Vector3::Scale(scale, p));
    ExpectNear(m.MultiplyVector(p), rot * Vector3::Scale(scale, p));
    EXPECT_TRUE(m.GetColumn(3).Equals(Vector4(1, 2, 3, 1)));
    ExpectNear(m, Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale));
    // Rotation has determinant 1, so only the scale counts: 2 * 3 * 4 = 24.
    EXPECT_NEAR(m.determinant(), 24.0f, 1e-3f);
    ExpectNear(m.lossyScale(), scale);
    EXPECT_TRUE(m.rotation() == rot);
    const Vector4 h = m * Vector4(p.x, p.y, p.z, 1.0f);
    ExpectNear(Vector3(h), m.MultiplyPoint3x4(p));
}

TEST(Matrix4x4, InverseUndoesAndSingularGivesZero) {
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(4, -2, 7), Quaternion::Euler(30, 60, 90), Vector3(1, 2, 0.5f));
    ExpectNear(m * m.inverse(), Matrix4x4::identity());
    ExpectNear(m.inverse() * m, Matrix4x4::identity());
    const Vector3 p(3, 1, -2);
    ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p);
    // A zero scale on y flattens space, so the determinant is 0 and no inverse exists.
    EXPECT_TRUE(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse().Equals(Matrix4x4::zero()));
    ExpectNear(m.transpose().transpose(), m, 0.0f);
    EXPECT_EQ(m.transpose().m01, m.m10);
}

TEST(Matrix4x4, MirroredScaleKeepsRotation) {
    const Quaternion rot = Quaternion::Euler(0, 30, 0);
    // Column lengths cannot tell which axis was mirrored, and lossyScale puts the sign on x.
    // Mirroring x is therefore the case where both scale and rotation come back as given.
    const Matrix4x4 m = Matrix4x4::TRS(Vector3::zero(), rot, Vector3(-2, 1, 1));
    ExpectNear(m.lossyScale(), Vector3(-2, 1, 1));
    EXPECT_TRUE(m.rotation() == rot);
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToClipSpace) {
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 100.0f);
    ExpectNear(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1));
    ExpectNear(p.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1), 1e-3f);
    // At distance 1 the half height is tan(45) = 1 and the half width 1 * 2 = 2, so this point is
    // a corner of the near plane.
    ExpectNear(p.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1));  // fov 90 vertical, aspect 2
    const Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.5f, 10.0f);
    ExpectNear(o.MultiplyPoint(Vector3(2, -1, -0.5f)), Vector3(1, -1, -1));
    ExpectNear(o.MultiplyPoint(Vector3(-2, 1, -10)), Vector3(-1, 1, 1));
    const Matrix4x4 look = Matrix4x4::LookAt(Vector3(1, 0, 0), Vector3(1, 0, 5), Vector3::up());
    // The view direction is already +Z, so only the move to (1, 0, 0) remains and (0, 0, 1) lands
    // on (1, 0, 1).
    ExpectNear(look.MultiplyPoint(Vector3::forward()), Vector3(1, 0, 1));
}

TEST(Matrix4x4, EqualityIsApproximateEqualsExact) {
    Matrix4x4 a = Matrix4x4::identity(), b = a;
    b.m23 = 1e-7f;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a.Equals(b));
    b.m23 = 0.1f;
    EXPECT_FALSE(a == b);
}

}  // namespace
}  // namespace Engine
