/*
 * Defines the four-component float vector, with w treated like any other component in lengths, dot
 * products and comparisons. It sits above Vector2 and Vector3 in the includes and therefore holds
 * the conversions to and from both. Fallbacks follow the smaller types: Normalize returns zero for
 * a very short vector, Project returns zero for a very short target, and MoveTowards stops exactly
 * on its target. There are no angle or cross product methods here.
 */
#pragma once
// 4D float vector. `==` is approximate (squared distance < 1e-10); Equals is exact.
#include <cmath>
#include <string>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/math_compare.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Normalize gives a direction only to vectors longer than this.
    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // The shorter constructors fill the missing components with 0, w included.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0.0f), w(0.0f) {}
    // Implicit, and w becomes 0. Where a position needs w = 1, build the vector from four numbers
    // instead.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Drops w without dividing by it, so a homogeneous result must be divided by w beforehand.
    constexpr operator Vector3() const { return {x, y, z}; }
    // Keeps x and y only. As these conversions are implicit, an expression mixing vector types can
    // be ambiguous and may need a cast.
    constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Vector4 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector4 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                Mathf::NegativeInfinity};
    }

    // Maps 0 to 3 onto x, y, z and w as writable references; other values throw.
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
                throw IndexOutOfRangeException("Invalid Vector4 index!");
        }
    }
    // Returns by value, so going through the non-const version cannot expose a const vector to
    // writes.
    float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }
    void Set(float nx, float ny, float nz, float nw) {
        x = nx;
        y = ny;
        z = nz;
        w = nw;
    }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // Scales by the length over four components: (1, 1, 1, 1) has length 2 and becomes 0.5 in
    // each. To normalise only the first three, convert to Vector3 first. A NaN length fails the
    // comparison and gives zero.
    static Vector4 Normalize(Vector4 v) {
        const float mag = v.magnitude();
        if (mag > kEpsilon) return {v.x / mag, v.y / mag, v.z / mag, v.w / mag};
        return zero();
    }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    // Limits t to 0 to 1, so the result stays between a and b; the unclamped form goes past either
    // end.
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        // Kept as a vector so that its squared length and the final step use the same differences.
        const Vector4 d(target.x - current.x, target.y - current.y, target.z - current.z,
                        target.w - current.w);
        const float sq = d.sqrMagnitude();
        // Covers both arrival and a start already on the target, where the division below would
        // have a zero divisor. A negative delta skips arrival and moves away.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        // One factor serves the four components. For an offset of (2, 2, 2, 2) the distance is 4,
        // so a delta of 1 gives k = 0.25 and a step of 0.5 in each.
        const float k = maxDistanceDelta / std::sqrt(sq);
        return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k, current.w + d.w * k};
    }
    static Vector4 Project(Vector4 a, Vector4 b) {
        const float sq = Dot(b, b);
        // A b of nearly zero length defines no line to project on, and dividing by sq would blow
        // up.
        if (sq < Mathf::Epsilon) return zero();
        // Using the squared length lets b have any other length: a = (2, 3, 0, 0) on b = (0, 2, 0,
        // 0) gives k = 1.5 and (0, 3, 0, 0).
        const float k = Dot(a, b) / sq;
        return {b.x * k, b.y * k, b.z * k, b.w * k};
    }
    static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    void Scale(Vector4 s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
        w *= s.w;
    }
    // Takes the smaller value per component, so the result can mix parts of a and b.
    static Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    // Uses the exact per-component test, so tiny differences that == accepts are reported here.
    bool Equals(const Vector4& o) const {
        return MathDetail::SameFloat(x, o.x) && MathDetail::SameFloat(y, o.y) &&
               MathDetail::SameFloat(z, o.z) && MathDetail::SameFloat(w, o.w);
    }
    // "(1.00, 2.00, 3.00, 4.00)"
    std::string ToString() const;
    std::string ToString(int decimals) const;

    Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    Vector4& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        w *= d;
        return *this;
    }
    // Divides as floats do: zero gives infinity or NaN instead of an exception.
    Vector4& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        w /= d;
        return *this;
    }
};

inline Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline Vector4 operator-(Vector4 a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
inline Vector4 operator*(Vector4 a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
inline Vector4 operator*(float d, Vector4 a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
inline Vector4 operator/(Vector4 a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
inline bool operator==(Vector4 a, Vector4 b) {
    const Vector4 d = a - b;
    // True when the vectors lie within about 1e-5 of each other over four dimensions; a difference
    // in w alone can break equality. A NaN difference makes the test false.
    return d.sqrMagnitude() < 1e-10f;
}
// Defined by negation, so it is true whenever NaN is involved, even for a vector compared with
// itself.
inline bool operator!=(Vector4 a, Vector4 b) {
    return !(a == b);
}

}  // namespace Engine
