/*
 * Defines the integer counterpart of Vector2, for values such as grid cells. Sums, differences and
 * products go through the MathDetail wrap helpers, because plain signed overflow is undefined in
 * C++. Lengths and distances are worked out in double instead, so they stay correct where the
 * integer square would wrap. It turns into a Vector2 implicitly, while the way back must name its
 * rounding through RoundToInt, FloorToInt or CeilToInt.
 */
#pragma once
// 2D int vector; arithmetic wraps on overflow.
#include <cmath>
#include <string>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/math_compare.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/vector2.h"

namespace Engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // A float holds integers exactly up to 16777216 in size; larger components may be rounded.
    // Comparing with a Vector2 goes through this conversion and so uses the approximate equality.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // The returned reference lets callers assign through the index; other indices throw with the
    // bad value in the message.
    int& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            default:
                throw IndexOutOfRangeException(
                    "Invalid Vector2Int index addressed: " + std::to_string(index) + "!");
        }
    }
    int operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }
    void Set(int nx, int ny) {
        x = nx;
        y = ny;
    }

    int sqrMagnitude() const {
        // Can wrap to a negative number: (50000, 0) gives 2500000000, which becomes -1794967296.
        // Use magnitude for large components.
        return MathDetail::WrapAdd(MathDetail::WrapMul(x, x), MathDetail::WrapMul(y, y));
    }
    float magnitude() const {
        // Widening first keeps the squares from overflowing; (50000, 0) yields 50000 here.
        const double dx = x, dy = y;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }
    static float Distance(Vector2Int a, Vector2Int b) {
        // The cast comes before the subtraction, so the difference itself is taken in double and
        // far apart coordinates cannot overflow an int.
        const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy));
    }
    static Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2Int Scale(Vector2Int a, Vector2Int b) {
        return {MathDetail::WrapMul(a.x, b.x), MathDetail::WrapMul(a.y, b.y)};
    }
    // The two-argument call resolves to the static overload, so both forms wrap alike.
    void Scale(Vector2Int s) { *this = Scale(*this, s); }
    void Clamp(Vector2Int min, Vector2Int max) {
        // The lower bound is applied first and the upper one last, so max wins if the bounds
        // cross: min 5, max 3 and x 4 give 3.
        x = Mathf::Min(max.x, Mathf::Max(min.x, x));
        y = Mathf::Min(max.y, Mathf::Max(min.y, y));
    }
    // Ties go to the even neighbour: 0.5 becomes 0, while 1.5 and 2.5 both become 2.
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
    // Rounds towards negative infinity, so -1.5 becomes -2, where a plain cast would give -1.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }

    bool Equals(const Vector2Int& o) const { return x == o.x && y == o.y; }
    // "(1, 2)"
    std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

inline Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {MathDetail::WrapAdd(a.x, b.x), MathDetail::WrapAdd(a.y, b.y)};
}
inline Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {MathDetail::WrapSub(a.x, b.x), MathDetail::WrapSub(a.y, b.y)};
}
// The lowest int has no positive counterpart and stays itself after wrapping.
inline Vector2Int operator-(Vector2Int a) {
    return {MathDetail::WrapNeg(a.x), MathDetail::WrapNeg(a.y)};
}
inline Vector2Int operator*(Vector2Int a, Vector2Int b) {
    return Vector2Int::Scale(a, b);
}
inline Vector2Int operator*(Vector2Int a, int d) {
    return {MathDetail::WrapMul(a.x, d), MathDetail::WrapMul(a.y, d)};
}
inline Vector2Int operator*(int d, Vector2Int a) {
    return a * d;
}
// Truncating division; throws on a zero divisor.
inline Vector2Int operator/(Vector2Int a, int d) {
    // Integer division by zero is undefined, so it must be caught before the division runs.
    if (d == 0) throw Exception("Attempted to divide by zero.");
    // The lowest int divided by -1 does not fit in an int and is undefined; wrapping negation
    // gives a defined result.
    if (d == -1) return -a;
    // Rounds towards zero: (-7, 7) / 2 is (-3, 3).
    return {a.x / d, a.y / d};
}
// Exact, unlike the Vector2 operator.
inline bool operator==(Vector2Int a, Vector2Int b) {
    return a.x == b.x && a.y == b.y;
}
inline bool operator!=(Vector2Int a, Vector2Int b) {
    return !(a == b);
}

}  // namespace Engine
