/*
 * Implements a 4x4 float matrix that multiplies column vectors, with translation in the last
 * column. Flat indices run down the columns through a table of member pointers, which indexing,
 * exact comparison and the copy to doubles share. Determinant and inverse are computed from the
 * same 2x2 minors in double precision and rounded to float at the end. The transform builders
 * stack up: LookAt calls TRS, which starts from Rotate.
 */
#include "engine/core/math/matrix4x4.h"

#include <cmath>

#include "engine/core/math/math_text.h"

namespace Engine {
namespace {

// Element by index (row + column * 4), without pointer arithmetic across members.
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};

// The product of two floats is exact in double, so the minors round only when their products are
// subtracted.
void ToDoubles(const Matrix4x4& m, double out[16]) {
    for (int i = 0; i < 16; ++i) out[i] = m.*kElements[i];
}

// Elements are stored column by column: row 1, column 2 is a[9].
double At(const double a[16], int row, int column) {
    return a[row + column * 4];
}

// The 2x2 minors of the top two rows (s) and of the bottom two rows (c), which the determinant
// and the inverse are built from.
struct PairMinors {
    // The six minors in each group take the column pairs 01, 02, 03, 12, 13, 23 in that order.
    double s0, s1, s2, s3, s4, s5;
    double c0, c1, c2, c3, c4, c5;
    // Expansion along the top two rows: each s is multiplied by the c of the two columns it leaves
    // out, so the indices add up to 5. For the identity only s0 and c5 are nonzero, which gives 1.
    double Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

PairMinors Minors(const double a[16]) {
    auto m = [&](int r, int c) { return At(a, r, c); };
    PairMinors p;
    p.s0 = m(0, 0) * m(1, 1) - m(1, 0) * m(0, 1);
    p.s1 = m(0, 0) * m(1, 2) - m(1, 0) * m(0, 2);
    p.s2 = m(0, 0) * m(1, 3) - m(1, 0) * m(0, 3);
    p.s3 = m(0, 1) * m(1, 2) - m(1, 1) * m(0, 2);
    p.s4 = m(0, 1) * m(1, 3) - m(1, 1) * m(0, 3);
    p.s5 = m(0, 2) * m(1, 3) - m(1, 2) * m(0, 3);
    p.c5 = m(2, 2) * m(3, 3) - m(3, 2) * m(2, 3);
    p.c4 = m(2, 1) * m(3, 3) - m(3, 1) * m(2, 3);
    p.c3 = m(2, 1) * m(3, 2) - m(3, 1) * m(2, 2);
    p.c2 = m(2, 0) * m(3, 3) - m(3, 0) * m(2, 3);
    p.c1 = m(2, 0) * m(3, 2) - m(3, 0) * m(2, 2);
    p.c0 = m(2, 0) * m(3, 1) - m(3, 0) * m(2, 1);
    return p;
}

}  // namespace

float& Matrix4x4::operator[](int index) {
    // The test guards the table read below, which does no checking of its own.
    if (index < 0 || index > 15) throw IndexOutOfRangeException("Invalid matrix index!");
    return this->*kElements[index];
}

float Matrix4x4::operator[](int index) const {
    // Reuses the bounds check and table of the other overload. The element is only read through
    // the cast, so a const matrix isn't changed.
    return const_cast<Matrix4x4&>(*this)[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
    if (index < 0 || index > 3) throw IndexOutOfRangeException("Invalid column index!");
    // Column 2, for example, covers the flat indices 8 to 11.
    return {(*this)[index * 4], (*this)[index * 4 + 1], (*this)[index * 4 + 2], (*this)[index * 4 + 3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    // The flat index check alone would be too late: row 4 would first read elements 4, 8 and 12,
    // which are valid but belong to row 0.
    if (index < 0 || index > 3) throw IndexOutOfRangeException("Invalid row index!");
    return {(*this)[index], (*this)[index + 4], (*this)[index + 8], (*this)[index + 12]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    // Testing before the first write means a bad index leaves the matrix unchanged.
    if (index < 0 || index > 3) throw IndexOutOfRangeException("Invalid column index!");
    (*this)[index * 4] = column.x;
    (*this)[index * 4 + 1] = column.y;
    (*this)[index * 4 + 2] = column.z;
    (*this)[index * 4 + 3] = column.w;
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    // Without this test row 4 would overwrite elements 4, 8 and 12 before index 16 threw.
    if (index < 0 || index > 3) throw IndexOutOfRangeException("Invalid row index!");
    (*this)[index] = row.x;
    (*this)[index + 4] = row.y;
    (*this)[index + 8] = row.z;
    (*this)[index + 12] = row.w;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    const float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    const float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    // Divides by the homogeneous coordinate, which projection matrices need. With a bottom row of
    // 0, 0, 0, 1 the factor is 1; if the sum is 0 the result isn't finite.
    const float w = 1.0f / (m30 * p.x + m31 * p.y + m32 * p.z + m33);
    return {x * w, y * w, z * w};
}

// Skips the bottom row and the division, so it agrees with MultiplyPoint only when that row is 0,
// 0, 0, 1, as in the result of TRS.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Leaves out the last column, so translation has no effect on the vector while rotation and scale
// do.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
}

// Expects a unit quaternion, as nothing is normalised here. The products already contain the
// factor 2: for a half turn about z, q = (0, 0, 1, 0), zz is 2, so m00 and m11 become -1 and m22
// stays 1.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz);
    m.m01 = xy - wz;
    m.m02 = xz + wy;
    m.m10 = xy + wz;
    m.m11 = 1.0f - (xx + zz);
    m.m12 = yz - wx;
    m.m20 = xz - wy;
    m.m21 = yz + wx;
    m.m22 = 1.0f - (xx + yy);
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 m = identity();
    m.m03 = v.x;
    m.m13 = v.y;
    m.m23 = v.z;
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    // Only the diagonal is written, so this needs a default-constructed matrix to hold zeros; the
    // projection builders and Rotate need that too.
    Matrix4x4 m;
    m.m00 = v.x;
    m.m11 = v.y;
    m.m22 = v.z;
    m.m33 = 1.0f;
    return m;
}

// Gives Translate * Rotate * Scale without the two matrix products: a point is scaled, then
// rotated, then moved. Scaling on the right multiplies whole columns of the rotation, which is why
// x goes into m00, m10 and m20.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 m = Rotate(rotation);
    m.m00 *= scale.x;
    m.m10 *= scale.x;
    m.m20 *= scale.x;
    m.m01 *= scale.y;
    m.m11 *= scale.y;
    m.m21 *= scale.y;
    m.m02 *= scale.z;
    m.m12 *= scale.z;
    m.m22 *= scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

float Matrix4x4::determinant() const {
    double a[16];
    ToDoubles(*this, a);
    return static_cast<float>(Minors(a).Determinant());
}

Matrix4x4 Matrix4x4::inverse() const {
    double a[16];
    ToDoubles(*this, a);
    auto m = [&](int r, int c) { return At(a, r, c); };
    const PairMinors minors = Minors(a);
    // The names bind in declaration order, so reordering the fields of PairMinors would silently
    // mix up the terms below.
    const auto [s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5] = minors;
    const double det = minors.Determinant();
    // A matrix without a usable inverse gives the zero matrix instead of an exception. The test is
    // for exactly 0, so a nearly singular matrix is still inverted and can yield very large
    // elements.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    const double k = 1.0 / det;
    double r[4][4];
    // Adjugate times 1 / det: columns 0 and 1 use the bottom-row minors, columns 2 and 3 the
    // top-row ones. For Scale(2, 4, 5), s0 = 8 and c5 = 5, so det = 40 and r[0][0] = 4 * 5 / 40 =
    // 0.5.
    r[0][0] = (m(1, 1) * c5 - m(1, 2) * c4 + m(1, 3) * c3) * k;
    r[0][1] = (-m(0, 1) * c5 + m(0, 2) * c4 - m(0, 3) * c3) * k;
    r[0][2] = (m(3, 1) * s5 - m(3, 2) * s4 + m(3, 3) * s3) * k;
    r[0][3] = (-m(2, 1) * s5 + m(2, 2) * s4 - m(2, 3) * s3) * k;
    r[1][0] = (-m(1, 0) * c5 + m(1, 2) * c2 - m(1, 3) * c1) * k;
    r[1][1] = (m(0, 0) * c5 - m(0, 2) * c2 + m(0, 3) * c1) * k;
    r[1][2] = (-m(3, 0) * s5 + m(3, 2) * s2 - m(3, 3) * s1) * k;
    r[1][3] = (m(2, 0) * s5 - m(2, 2) * s2 + m(2, 3) * s1) * k;
    r[2][0] = (m(1, 0) * c4 - m(1, 1) * c2 + m(1, 3) * c0) * k;
    r[2][1] = (-m(0, 0) * c4 + m(0, 1) * c2 - m(0, 3) * c0) * k;
    r[2][2] = (m(3, 0) * s4 - m(3, 1) * s2 + m(3, 3) * s0) * k;
    r[2][3] = (-m(2, 0) * s4 + m(2, 1) * s2 - m(2, 3) * s0) * k;
    r[3][0] = (-m(1, 0) * c3 + m(1, 1) * c1 - m(1, 2) * c0) * k;
    r[3][1] = (m(0, 0) * c3 - m(0, 1) * c1 + m(0, 2) * c0) * k;
    r[3][2] = (-m(3, 0) * s3 + m(3, 1) * s1 - m(3, 2) * s0) * k;
    r[3][3] = (m(2, 0) * s3 - m(2, 1) * s1 + m(2, 2) * s0) * k;
    Matrix4x4 out;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) out(row, col) = static_cast<float>(r[row][col]);
    return out;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 t;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) t(row, col) = (*this)(col, row);
    return t;
}

bool Matrix4x4::isIdentity() const {
    // There is no tolerance, so a matrix times its inverse can fail this through rounding alone.
    return Equals(identity());
}

Vector3 Matrix4x4::lossyScale() const {
    const Vector3 c0(m00, m10, m20), c1(m01, m11, m21), c2(m02, m12, m22);
    // A negative determinant of the upper 3x3 part means the axes are mirrored. Column lengths
    // can't tell which axis was flipped, so x takes the sign: Scale(1, -2, 3) reports (-1, 2, 3).
    const float det3 = Vector3::Dot(Vector3::Cross(c0, c1), c2);
    const float sx = c0.magnitude();
    return {det3 < 0.0f ? -sx : sx, c1.magnitude(), c2.magnitude()};
}

Quaternion Matrix4x4::rotation() const {
    const Vector3 s = lossyScale();
    // An axis scaled to zero has lost its direction, and the reciprocals below would divide by
    // zero.
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return Quaternion::identity();
    // Dividing by the signed scale also undoes mirroring, so a proper rotation is left. Scale(1,
    // -2, 3) reduces to the diagonal -1, -1, 1, a half turn about z.
    const double ix = 1.0 / s.x, iy = 1.0 / s.y, iz = 1.0 / s.z;
    return MathDetail::QuaternionFromMatrix(m00 * ix, m01 * iy, m02 * iz, m10 * ix, m11 * iy, m12 * iz,
                                            m20 * ix, m21 * iy, m22 * iz);
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // fov is the full vertical angle in degrees; dividing by 360 halves it and converts to radians
    // in one step. 90 gives tan(45 degrees) and so a cot of 1.
    const double cot = 1.0 / std::tan(fov * 3.14159265358979323846 / 360.0);
    // Negative when zNear < zFar. Together with m32 = -1 this maps z = -zNear to -1 and z = -zFar
    // to 1 after the division by w.
    const double depth = static_cast<double>(zNear) - zFar;
    Matrix4x4 m;
    m.m00 = static_cast<float>(cot / aspect);
    m.m11 = static_cast<float>(cot);
    m.m22 = static_cast<float>((static_cast<double>(zFar) + zNear) / depth);
    m.m23 = static_cast<float>(2.0 * zFar * zNear / depth);
    // Makes w equal to -z, so the later division shrinks things with distance.
    m.m32 = -1.0f;
    return m;
}

// Maps the box to -1..1 on each axis and leaves w at 1. With left 0 and right 10, m00 is 0.2 and
// m03 is -1, so x = 0 goes to -1 and x = 10 to 1. The two bounds of a pair must differ, since
// their difference is a divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    m.m00 = 2.0f / (right - left);
    m.m03 = -(right + left) / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    m.m33 = 1.0f;
    return m;
}

// The four side bounds are measured on the near plane. The offset of an off-centre window sits in
// the third column because it is multiplied by z and later divided by w = -z; for a symmetric
// window both offsets are 0.
Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    m.m00 = 2.0f * zNear / (right - left);
    m.m02 = (right + left) / (right - left);
    m.m11 = 2.0f * zNear / (top - bottom);
    m.m12 = (top + bottom) / (top - bottom);
    m.m22 = -(zFar + zNear) / (zFar - zNear);
    m.m23 = -2.0f * zFar * zNear / (zFar - zNear);
    m.m32 = -1.0f;
    return m;
}

// Places an object at from and turns it towards to, so the result maps local to world space. A
// view transform would need its inverse.
Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

bool Matrix4x4::Equals(const Matrix4x4& o) const {
    for (int i = 0; i < 16; ++i)
        if (!MathDetail::SameFloat((*this)[i], o[i])) return false;
    return true;
}

std::string Matrix4x4::ToString() const {
    std::string s;
    // Prints row by row although storage runs by column. The last row ends in a newline as well.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            s += MathText::Fixed((*this)(row, col), 5);
            s += col < 3 ? '\t' : '\n';
        }
    }
    return s;
}

// In a product applied to a vector, b acts first: Translate * Scale scales and then moves, while
// the reverse order scales the offset too.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            r(row, col) =
                a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
    return r;
}

// Keeps w and does no division, so projected points still have to be divided by it.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Compares through Vector4's own operator, so its rules for rounding and NaN apply here, whereas
// Equals tests the elements exactly and treats NaN as equal to NaN.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        if (a.GetColumn(c) != b.GetColumn(c)) return false;
    return true;
}

}  // namespace Engine
