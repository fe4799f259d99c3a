/*
 * Defines a small value type for 2D float maths and the free operators that go with it. Methods
 * are mostly pure: they take vectors by value and return a new one, while Set, Normalize, the
 * member Scale and the compound operators change the object in place. Length tests work on squared
 * magnitudes where they can and take a square root only when a real length is needed. Nothing is
 * shared between calls; the one value carried from call to call is the velocity that SmoothDamp
 * takes by reference, and the caller owns it.
 */
#pragma once
// 2D float vector. `==` is approximate (squared distance < 1e-10); Equals is exact.
#include <cmath>
#include <string>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/math_compare.h"
#include "engine/core/math/mathf.h"

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Length limit used by Normalize; at or below it, dividing would mostly magnify rounding
    // noise.
    static constexpr float kEpsilon = 0.00001f;
    // Angle compares this with the product of the two lengths, not with one length. Two vectors of
    // length 1e-6 give 1e-12 and still get an angle, though Normalize would turn either into zero.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // The constants are functions because a static constexpr member of type Vector2 cannot be
    // initialised inside the struct, where the type is still incomplete.
    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

    // Returns a reference, so v[0] = 3 writes x. An index other than 0 or 1 throws instead of
    // reading past the fields.
    float& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            default:
                throw IndexOutOfRangeException("Invalid Vector2 index!");
        }
    }
    // Reuses the switch and the throw of the non-const version. The cast does no harm to constness
    // for callers, since the result is a copy and nothing is written.
    float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }
    void Set(float nx, float ny) {
        x = nx;
        y = ny;
    }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Zero when the magnitude is <= 1e-5.
    Vector2 normalized() const {
        Vector2 v = *this;
        v.Normalize();
        return v;
    }
    void Normalize() {
        // The length is taken before x changes; computing it again for y would use the already
        // scaled x. For (3, 4) it is 5, giving (0.6, 0.8). A NaN length fails the test below and
        // also ends as zero.
        const float mag = magnitude();
        if (mag > kEpsilon) {
            x /= mag;
            y /= mag;
        } else {
            *this = zero();
        }
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (Vector2(a.x - b.x, a.y - b.y)).magnitude(); }
    static float SqrMagnitude(Vector2 v) { return v.sqrMagnitude(); }
    // Unsigned angle in degrees; 0 when either vector is (near) zero.
    static float Angle(Vector2 from, Vector2 to) {
        // One root of the product of squares equals the product of both lengths, saving a second
        // root. For (1, 0) and (0, 2) it is sqrt(1 * 4) = 2.
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denominator < kEpsilonNormalSqrt) return 0.0f;
        // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN;
        // the clamp prevents that.
        const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    // Positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The 2D cross product supplies the sign: from (1, 0) to (0, 1) it is 1 * 1 - 0 * 0 = 1,
        // so the result is +90, and swapping the arguments gives -90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside 0 to 1 extrapolates: from 0 to 10 with t = 1.5 gives 15.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const float dx = target.x - current.x, dy = target.y - current.y;
        const float sq = dx * dx + dy * dy;
        // An equal position must leave here, as the division below would be 0 / 0. The sign test
        // matters because squaring hides it: a delta of -5 would otherwise count as reaching a
        // target 5 away.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
            return target;
        const float dist = std::sqrt(sq);
        // From (0, 0) towards (3, 4) with delta 2, dist is 5 and the result is (1.2, 1.6). A
        // negative delta moves away from the target along the same line.
        return {current.x + dx / dist * maxDistanceDelta, current.y + dy / dist * maxDistanceDelta};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    void Scale(Vector2 s) {
        x *= s.x;
        y *= s.y;
    }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // Quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
    static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 Reflect(Vector2 direction, Vector2 normal) {
        // The normal must have length 1, as it is not normalised here. Direction (1, -1) on normal
        // (0, 1) has dot -1, so f = 2 and the result is (1, 1).
        const float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y};
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        const float sq = v.sqrMagnitude();
        // Comparing squares avoids the root for vectors already short enough, which come back
        // unchanged. (6, 8) with limit 5 has 100 > 25, so it is scaled to (3, 4).
        if (sq > maxLength * maxLength) {
            const float mag = std::sqrt(sq);
            return {v.x / mag * maxLength, v.y / mag * maxLength};
        }
        return v;
    }
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity) {
        // Passing six arguments picks the overload with an explicit time step; this one reads the
        // frame's step at the time of the call.
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Mathf::FrameDeltaTime());
    }

    bool Equals(const Vector2& o) const {
        return MathDetail::SameFloat(x, o.x) && MathDetail::SameFloat(y, o.y);
    }
    // "(1.00, 2.00)"
    std::string ToString() const;
    std::string ToString(int decimals) const;

    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    // A zero divisor does not throw; float division yields infinity or NaN, unlike the integer
    // vectors.
    Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }
};

inline Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
// Component by component, not a dot product; use Dot for that.
inline Vector2 operator*(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
inline Vector2 operator/(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}
inline Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
inline Vector2 operator*(Vector2 a, float d) {
    return {a.x * d, a.y * d};
}
inline Vector2 operator*(float d, Vector2 a) {
    return {a.x * d, a.y * d};
}
inline Vector2 operator/(Vector2 a, float d) {
    return {a.x / d, a.y / d};
}
inline bool operator==(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    // The limit is a distance of about 1e-5, whatever the size of the vectors. The relation is not
    // transitive, so it does not suit hash keys or sorting. A NaN difference compares false, which
    // includes infinity minus infinity.
    return dx * dx + dy * dy < 1e-10f;
}
inline bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

}  // namespace Engine
