/*
 * Builds, converts and blends rotation quaternions. Much of the work widens the float components
 * to QuatD, computes in double and narrows once at the end through ToFloat, while Angle, Normalize
 * and the Lerp pair stay in float. Degenerate input, such as a zero axis or direction, mostly
 * falls back to the identity instead of dividing by zero. LookRotation relies on FromToRotation
 * and QuaternionFromMatrix, and RotateTowards on Angle and SlerpUnclamped.
 */
#include "engine/core/math/quaternion.h"

#include <cmath>

#include "engine/core/math/math_text.h"

namespace Engine {
namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

struct QuatD {
    double x, y, z, w;
};

// The product a * b rotates by b first, then by a, so the order of arguments matters.
QuatD Mul(const QuatD& a, const QuatD& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion ToFloat(const QuatD& q) {
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
            static_cast<float>(q.w)};
}

// Unit copy in double; false for a (near) zero quaternion.
bool UnitD(Quaternion q, QuatD& out) {
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    const double len = std::sqrt(x * x + y * y + z * z + w * w);
    // Written as a negated >= so that a NaN length is rejected too. On false, out is left
    // untouched and the caller must supply its own fallback.
    if (!(len >= 1e-5)) return false;
    out = {x / len, y / len, z / len, w / len};
    return true;
}

// Wraps degrees into [0, 360) after the float conversion.
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input: -10 stays -10 and then becomes 350.
    double d = std::fmod(degrees, 360.0);
    if (d < 0.0) d += 360.0;
    float f = static_cast<float>(d);
    // A tiny negative angle such as -1e-6 becomes just under 360 in double but rounds to 360.0f as
    // a float, which would break the half-open range.
    if (f >= 360.0f) f = 0.0f;
    return f;
}

}  // namespace

Quaternion MathDetail::QuaternionFromMatrix(double m00, double m01, double m02, double m10, double m11,
                                            double m12, double m20, double m21, double m22) {
    QuatD q;
    const double trace = m00 + m11 + m22;
    // The trace equals 4w^2 - 1, so a positive one means |w| > 0.5 and dividing by s = 4w is well
    // conditioned. Otherwise the branches choose the largest of x, y and z as divisor. Half a turn
    // about Y has diagonal (-1, 1, -1): the third branch gets s = 4 and q = (0, 1, 0, 0).
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    // Rounding in the matrix entries leaves the length slightly off 1, so it is scaled back here.
    const double len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(len > 0.0)) return Quaternion::identity();
    return ToFloat({q.x / len, q.y / len, q.z / len, q.w / len});
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    const double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
    const QuatD qx{std::sin(hx), 0.0, 0.0, std::cos(hx)};
    const QuatD qy{0.0, std::sin(hy), 0.0, std::cos(hy)};
    const QuatD qz{0.0, 0.0, std::sin(hz), std::cos(hz)};
    return ToFloat(Mul(Mul(qy, qx), qz));
}

Vector3 Quaternion::eulerAngles() const {
    QuatD q;
    if (!UnitD(*this, q)) return Vector3::zero();
    // Rotation matrix of R = Ry * Rx * Rz; m12 = -sin(x).
    const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
    const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);
    // m10 = cos(x)sin(z) and m11 = cos(x)cos(z), so their length is |cos(x)|. Being non-negative,
    // it keeps x within [-90, 90] before wrapping; Euler(100, 0, 0) therefore reads back as (80,
    // 180, 180), the same rotation.
    const double cosX = std::sqrt(m10 * m10 + m11 * m11);
    double ex, ey, ez;
    ex = std::atan2(-m12, cosX);
    // Near cos(x) = 0 both atan2 pairs below vanish and y and z turn about the same axis. Only
    // their difference (x = 90) or sum (x = -90) is defined: Euler(90, 30, 20) reads back as about
    // (90, 10, 0).
    if (cosX > 1e-6) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: put the whole turn on y.
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const double ax = axis.x, ay = axis.y, az = axis.z;
    const double len = std::sqrt(ax * ax + ay * ay + az * az);
    if (!(len > 1e-12)) return identity();
    const double h = angle * kDeg2Rad * 0.5;
    // Dividing by the length here lets callers pass an axis of another length.
    const double s = std::sin(h) / len;
    return ToFloat({ax * s, ay * s, az * s, std::cos(h)});
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    QuatD q;
    if (!UnitD(*this, q)) {
        angle = 0.0f;
        axis = Vector3::right();
        return;
    }
    // Rounding can push w just past 1, where acos would return NaN.
    const double w = q.w > 1.0 ? 1.0 : (q.w < -1.0 ? -1.0 : q.w);
    // The angle is not folded to the shorter way: w = -0.5 gives 240 degrees, with the axis to
    // match.
    angle = static_cast<float>(2.0 * std::acos(w) * kRad2Deg);
    const double s = std::sqrt(1.0 - w * w);
    if (s < 1e-6) {
        axis = Vector3::right();
    } else {
        axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
    }
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const double ax = fromDirection.x, ay = fromDirection.y, az = fromDirection.z;
    const double bx = toDirection.x, by = toDirection.y, bz = toDirection.z;
    const double la2 = ax * ax + ay * ay + az * az;
    const double lb2 = bx * bx + by * by + bz * bz;
    if (!(la2 > 1e-20) || !(lb2 > 1e-20)) return identity();
    const double n = std::sqrt(la2 * lb2);
    const double d = ax * bx + ay * by + az * bz;
    // For opposite directions the cross product and n + d both approach zero, so the general
    // formula below would lose the axis.
    if (d / n < -0.999999) {
        // Opposite: half a turn about any axis perpendicular to from.
        const Vector3 a(fromDirection.x, fromDirection.y, fromDirection.z);
        Vector3 axis = Vector3::Cross(a, Vector3::right());
        // The cross product with right vanishes when from lies along x, so up is used instead.
        // Scaling the threshold by la2 makes the test independent of the length of from.
        if (axis.sqrMagnitude() < 1e-6f * static_cast<float>(la2)) axis = Vector3::Cross(a, Vector3::up());
        return AngleAxis(180.0f, axis);
    }
    // The cross product has length n*sin(angle) and w is n*(1 + cos(angle)); their ratio is
    // tan(angle/2), so normalising yields the half-angle form without trigonometry. Forward to
    // right gives (0, 1, 0, 1), which becomes 90 degrees about Y.
    QuatD q{ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx, n + d};
    const double len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return ToFloat({q.x / len, q.y / len, q.z / len, q.w / len});
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(upwards, f);
    // A zero upwards vector also ends here. The roll about f is then whatever the shortest
    // rotation gives.
    if (r.magnitude() < 1e-6f) return FromToRotation(Vector3::forward(), f);
    r = r.normalized();
    const Vector3 u = Vector3::Cross(f, r);
    // r, u and f are the matrix columns, the images of +X, +Y and +Z.
    return MathDetail::QuaternionFromMatrix(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = Dot(a, b);
    // q and -q are the same rotation, so the sign of the dot product is dropped. Inputs should be
    // unit length; a zero quaternion yields 180.
    d = d < 0.0f ? -d : d;
    // This cutoff makes differences below about 0.16 degrees read as 0.
    if (d > 1.0f - kEpsilon) return 0.0f;
    return std::acos(d > 1.0f ? 1.0f : d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = std::sqrt(Dot(q, q));
    if (!(mag >= 1e-5f)) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Flipping b when the dot product is negative keeps the blend on the shorter way and stops the
    // two ends from cancelling for t in [0, 1].
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float s = 1.0f - t, u = t * sign;
    return Normalize({a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    QuatD qa, qb;
    if (!UnitD(a, qa)) qa = {0.0, 0.0, 0.0, 1.0};
    if (!UnitD(b, qb)) qb = {0.0, 0.0, 0.0, 1.0};
    double d = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
    if (d < 0.0) {
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
        d = -d;
    }
    double s0, s1;
    // As theta nears 0 so does sinTheta, and the division below would break down; linear weights
    // are accurate enough at this size. The branch also keeps a d slightly above 1 away from acos.
    if (d > 0.9999995) {
        s0 = 1.0 - t;
        s1 = t;
    } else {
        const double theta = std::acos(d);
        const double sinTheta = std::sin(theta);
        // From the identity to 90 degrees about Y, theta is 45 degrees; at t = 0.5 both weights
        // are sin(22.5)/sin(45), about 0.541.
        s0 = std::sin((1.0 - t) * theta) / sinTheta;
        s1 = std::sin(t * theta) / sinTheta;
    }
    QuatD r{qa.x * s0 + qb.x * s1, qa.y * s0 + qb.y * s1, qa.z * s0 + qb.z * s1, qa.w * s0 + qb.w * s1};
    const double len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    if (!(len > 0.0)) return identity();
    return ToFloat({r.x / len, r.y / len, r.z / len, r.w / len});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Returning here also avoids dividing by zero below.
    if (angle == 0.0f) return to;
    // The cap stops the step at the target: 30 of 90 degrees gives t = 1/3, 500 gives 1. A
    // negative delta is not clamped and turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::string Quaternion::ToString() const {
    return ToString(5);
}

std::string Quaternion::ToString(int decimals) const {
    return "(" + MathText::Fixed(x, decimals) + ", " + MathText::Fixed(y, decimals) + ", " +
           MathText::Fixed(z, decimals) + ", " + MathText::Fixed(w, decimals) + ")";
}

}  // namespace Engine
