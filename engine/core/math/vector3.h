/*
 * Defines the 3D float vector with its geometry helpers and free operators. Normalize, Dot and
 * Cross are the base on which the angle, projection and interpolation methods rest, and inputs too
 * short to have a direction get a fixed fallback instead of a division by nearly zero. The static
 * methods take their vectors by value and return results, apart from SmoothDamp, which also takes
 * a velocity by reference for the caller to keep. The longer bodies, for SlerpUnclamped,
 * six-argument SmoothDamp and ToString, are defined out of line.
 */
#pragma once
// 3D float vector; left-handed, X right, Y up, Z forward. `==` is approximate (squared distance
// < 1e-10); Equals is exact per component (NaN equals NaN, 0 equals -0).
#include <cmath>
#include <string>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/math_compare.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/vector2.h"

namespace Engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Shortest length treated as having a direction, used by both Normalize and SlerpUnclamped.
    static constexpr float kEpsilon = 0.00001f;
    // Lower limit in Angle for the product of two lengths, hence far smaller than kEpsilon.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    // Implicit both ways, as the platform converts: z is dropped or set to 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    // With conversions in both directions, Vector2 + Vector3 fits the operators of both types
    // equally well and does not compile until one side is cast. Passing a Vector3 where a Vector2
    // is expected loses z without a warning.
    constexpr operator Vector2() const { return {x, y}; }

    // Built on each call as constexpr values, since the struct cannot hold a constexpr member of
    // its own unfinished type.
    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 positiveInfinity() {
        return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
    }
    static constexpr Vector3 negativeInfinity() {
        return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    }

    // Gives write access to a component by number; an index outside 0 to 2 throws.
    float& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            default:
                throw IndexOutOfRangeException("Invalid Vector3 index!");
        }
    }
    // Borrows the non-const switch, then returns a copy, so a const vector cannot be changed
    // through it.
    float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }
    void Set(float nx, float ny, float nz) {
        x = nx;
        y = ny;
        z = nz;
    }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Zero when the magnitude is <= 1e-5.
    Vector3 normalized() const { return Normalize(*this); }
    // Replaces the vector with the static version's result. The overloads differ only in their
    // argument, so v.Normalize() changes v while Vector3::Normalize(v) leaves it alone.
    void Normalize() { *this = Normalize(*this); }
    static Vector3 Normalize(Vector3 v) {
        const float mag = v.magnitude();
        // The test is written as "greater than" so that a NaN length also falls through to zero.
        if (mag > kEpsilon) return {v.x / mag, v.y / mag, v.z / mag};
        return zero();
    }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(Vector3 a, Vector3 b) {
        // Order matters, as swapping a and b flips the sign: right cross up is (0, 0, 1), which is
        // forward. Parallel inputs give zero, and the length is otherwise the area spanned by both
        // vectors.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
    }
    // Unsigned angle in degrees; 0 when either vector is (near) zero.
    static float Angle(Vector3 from, Vector3 to) {
        // Root of the product of squares, equal to the product of both lengths with a single sqrt.
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Keeps rounding errors from taking acos outside its domain, which would return NaN.
        const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    // Angle signed by Dot(axis, Cross(from, to)), positive for 0.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // From forward to right, the cross product is (0, 1, 0), so with axis up the result is
        // +90, and with axis down -90. The axis only picks the sign; the angle is not measured
        // around it.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Values of t below 0 or above 1 continue the line past a or b.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Turns the direction along the arc and blends the length linearly.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Without the clamp, t beyond 1 keeps turning past b and keeps changing the length at the same
    // rate.
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const float dx = target.x - current.x, dy = target.y - current.y, dz = target.z - current.z;
        const float sq = dx * dx + dy * dy + dz * dz;
        // Returning target itself ends the motion on the exact value, with no overshoot. The zero
        // case protects the division below, and a negative delta is kept out because its square
        // would look like a valid reach.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        const float dist = std::sqrt(sq);
        // The offset divided by dist is a unit direction, so the step is exactly maxDistanceDelta
        // long, up to rounding; a negative one steps away from target.
        return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta,
                current.z + dz / dist * maxDistanceDelta};
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        const float sq = Dot(onNormal, onNormal);
        if (sq < Mathf::Epsilon) return zero();
        // Dividing by the squared length means onNormal need not be a unit vector. For v = (2, 3,
        // 0) on (0, 2, 0), d = 6 / 4 = 1.5 and the result is (0, 3, 0).
        const float d = Dot(v, onNormal) / sq;
        return {onNormal.x * d, onNormal.y * d, onNormal.z * d};
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        const float sq = Dot(planeNormal, planeNormal);
        // With no usable normal there is nothing to remove, so v comes back whole, where Project
        // returns zero.
        if (sq < Mathf::Epsilon) return v;
        const float d = Dot(v, planeNormal) / sq;
        // Subtracts what Project would return, leaving the part within the plane: (2, 3, 0) with
        // normal (0, 2, 0) becomes (2, 0, 0).
        return {v.x - planeNormal.x * d, v.y - planeNormal.y * d, v.z - planeNormal.z * d};
    }
    static Vector3 Reflect(Vector3 direction, Vector3 normal) {
        // Unlike the projections, this needs a unit normal: (1, -1, 0) on (0, 1, 0) gives (1, 1,
        // 0), but a normal of (0, 2, 0) would give (1, 7, 0).
        const float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    void Scale(Vector3 s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
    }
    static Vector3 Min(Vector3 a, Vector3 b) {
        // Chosen per component, so two opposite corners of a box yield its lowest corner; Max
        // yields the highest.
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        const float sq = v.sqrMagnitude();
        // The root is taken only when the vector is too long; a shorter one is returned bit for
        // bit.
        if (sq > maxLength * maxLength) {
            const float mag = std::sqrt(sq);
            return {v.x / mag * maxLength, v.y / mag * maxLength, v.z / mag * maxLength};
        }
        return v;
    }
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Uses the current frame's time step, so a caller stepping at another rate should pass
    // deltaTime itself. The same velocity variable has to be passed on every call of one motion.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Mathf::FrameDeltaTime());
    }

    // Unlike ==, this treats a vector holding NaN as equal to itself, which makes it the one to
    // use for lookups and change checks.
    bool Equals(const Vector3& o) const {
        return MathDetail::SameFloat(x, o.x) && MathDetail::SameFloat(y, o.y) &&
               MathDetail::SameFloat(z, o.z);
    }
    // "(1.00, 2.00, 3.00)"
    std::string ToString() const;
    std::string ToString(int decimals) const;

    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }
    // Dividing by zero gives infinities or NaN and no exception.
    Vector3& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        return *this;
    }
};

inline Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3 operator-(Vector3 a) {
    return {-a.x, -a.y, -a.z};
}
inline Vector3 operator*(Vector3 a, float d) {
    return {a.x * d, a.y * d, a.z * d};
}
inline Vector3 operator*(float d, Vector3 a) {
    return {a.x * d, a.y * d, a.z * d};
}
inline Vector3 operator/(Vector3 a, float d) {
    return {a.x / d, a.y / d, a.z / d};
}
inline bool operator==(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    // Components 1.0 and 1.000001 differ by about 1e-6, whose square of 1e-12 is under the limit,
    // so they match. A NaN in either vector makes this false and != true.
    return dx * dx + dy * dy + dz * dz < 1e-10f;
}
inline bool operator!=(Vector3 a, Vector3 b) {
    return !(a == b);
}

}  // namespace Engine
