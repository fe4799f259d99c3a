#pragma once
// Rotation quaternion {x, y, z, w}. The default value is all zeros, not the identity.
// Euler angles are degrees applied z, then x, then y (q = qy * qx * qz).
#include <string>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/math_compare.h"
#include "engine/core/math/vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr float kEpsilon = 0.000001f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    float& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                throw IndexOutOfRangeException("Invalid Quaternion index!");
        }
    }
    float operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }
    void Set(float nx, float ny, float nz, float nw) {
        x = nx;
        y = ny;
        z = nz;
        w = nw;
    }

    // Each angle in [0, 360).
    Vector3 eulerAngles() const;
    void set_eulerAngles(Vector3 euler) { *this = Euler(euler); }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }

    // The identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Angle in [0, 360]; axis (1, 0, 0) when the rotation is (near) none.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
    void SetFromToRotation(Vector3 fromDirection, Vector3 toDirection) {
        *this = FromToRotation(fromDirection, toDirection);
    }
    // +Z onto forward, +Y towards upwards. Zero forward gives the identity; forward parallel
    // to upwards gives FromToRotation(+Z, forward).
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    void SetLookRotation(Vector3 view, Vector3 up = Vector3::up()) { *this = LookRotation(view, up); }

    // Conjugate: the inverse of a unit quaternion.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Degrees between two rotations; 0 when they are equal under ==.
    static float Angle(Quaternion a, Quaternion b);

    // A length below 1e-5 gives the identity.
    static Quaternion Normalize(Quaternion q);
    void Normalize() { *this = Normalize(*this); }
    Quaternion normalized() const { return Normalize(*this); }

    // Normalised blend along the shorter way; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Spherical blend along the shortest arc.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    bool Equals(const Quaternion& o) const {
        return MathDetail::SameFloat(x, o.x) && MathDetail::SameFloat(y, o.y) &&
               MathDetail::SameFloat(z, o.z) && MathDetail::SameFloat(w, o.w);
    }
    // "(0.00000, 0.00000, 0.00000, 1.00000)"
    std::string ToString() const;
    std::string ToString(int decimals) const;
};

inline Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

inline Vector3 operator*(Quaternion q, Vector3 v) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

// Same rotation: |dot| > 1 - 1e-6.
inline bool operator==(Quaternion a, Quaternion b) {
    const float d = Quaternion::Dot(a, b);
    return (d < 0.0f ? -d : d) > 1.0f - Quaternion::kEpsilon;
}
inline bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}

}  // namespace Engine

namespace Engine::MathDetail {
// Rotation of an orthonormal 3x3 matrix (row r, column c as m<r><c>).
Quaternion QuaternionFromMatrix(double m00, double m01, double m02, double m10, double m11, double m12,
                                double m20, double m21, double m22);
}  // namespace Engine::MathDetail
