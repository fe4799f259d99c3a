/*
 * Defines the 3D integer vector on the same plan as Vector2Int. Component arithmetic runs through
 * the wrap helpers so that overflow has a defined result, while magnitude and Distance use double
 * to avoid wrapping at all. Widening to Vector3 is implicit, dropping to Vector2Int has to be
 * written out, and coming from floats requires a named rounding method. Equality and Equals both
 * compare the integers exactly.
 */
#pragma once
// 3D int vector; arithmetic wraps on overflow.
#include <cmath>
#include <string>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/math_compare.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/vector2_int.h"
#include "engine/core/math/vector3.h"

namespace Engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // The default for z lets a 2D position be given with two numbers, on the plane z = 0.
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    // Components beyond 16777216 in size may lose their lowest digits, as float keeps 24
    // significant bits.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Explicit because z is lost; a caller has to ask for it with a cast.
    explicit constexpr operator Vector2Int() const { return {x, y}; }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    // Returns a reference for reading or writing; an index outside 0 to 2 throws and reports the
    // value.
    int& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            default:
                throw IndexOutOfRangeException(
                    "Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
        }
    }
    // Shares the non-const lookup but hands back a copy, so a const object stays unchanged.
    int operator[](int index) const { return const_cast<Vector3Int&>(*this)[index]; }
    void Set(int nx, int ny, int nz) {
        x = nx;
        y = ny;
        z = nz;
    }

    int sqrMagnitude() const {
        using namespace MathDetail;
        // Every product and sum wraps on its own, so a large vector can yield a negative or a
        // small value. Do not use this to compare lengths unless the components are known to be
        // small; magnitude has no such limit.
        return WrapAdd(WrapAdd(WrapMul(x, x), WrapMul(y, y)), WrapMul(z, z));
    }
    float magnitude() const {
        // The copies in double hold any int exactly, and their squares are far below the double
        // limit.
        const double dx = x, dy = y, dz = z;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    static float Distance(Vector3Int a, Vector3Int b) {
        // Casting one operand first makes the whole subtraction run in double. Done in int,
        // 2000000000 minus -2000000000 would overflow.
        const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y,
                     dz = static_cast<double>(a.z) - b.z;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    static Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3Int Scale(Vector3Int a, Vector3Int b) {
        return {MathDetail::WrapMul(a.x, b.x), MathDetail::WrapMul(a.y, b.y), MathDetail::WrapMul(a.z, b.z)};
    }
    void Scale(Vector3Int s) { *this = Scale(*this, s); }
    void Clamp(Vector3Int min, Vector3Int max) {
        // Max with the lower bound runs first, then Min with the upper, so crossed bounds end at
        // max. Both bounds are inclusive: x = 9 in 0 to 5 becomes 5.
        x = Mathf::Min(max.x, Mathf::Max(min.x, x));
        y = Mathf::Min(max.y, Mathf::Max(min.y, y));
        z = Mathf::Min(max.z, Mathf::Max(min.z, z));
    }
    // Half to even per component.
    static Vector3Int RoundToInt(Vector3 v) {
        // So 2.5 becomes 2 and 3.5 becomes 4.
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    static Vector3Int FloorToInt(Vector3 v) {
        // Goes down for negatives too: -0.5 becomes -1, which keeps cells the same width on both
        // sides of zero.
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        // Goes up, so -0.5 becomes 0 and 0.5 becomes 1.
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }

    bool Equals(const Vector3Int& o) const { return x == o.x && y == o.y && z == o.z; }
    // "(1, 2, 3)"
    std::string ToString() const {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
    }
};

inline Vector3Int operator+(Vector3Int a, Vector3Int b) {
    using namespace MathDetail;
    return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y), WrapAdd(a.z, b.z)};
}
inline Vector3Int operator-(Vector3Int a, Vector3Int b) {
    using namespace MathDetail;
    return {WrapSub(a.x, b.x), WrapSub(a.y, b.y), WrapSub(a.z, b.z)};
}
inline Vector3Int operator-(Vector3Int a) {
    using namespace MathDetail;
    // Negating the lowest int wraps back to the same value, so the result is not always of
    // opposite sign.
    return {WrapNeg(a.x), WrapNeg(a.y), WrapNeg(a.z)};
}
inline Vector3Int operator*(Vector3Int a, Vector3Int b) {
    // Multiplies matching components; this is neither a dot nor a cross product.
    return Vector3Int::Scale(a, b);
}
inline Vector3Int operator*(Vector3Int a, int d) {
    using namespace MathDetail;
    return {WrapMul(a.x, d), WrapMul(a.y, d), WrapMul(a.z, d)};
}
inline Vector3Int operator*(int d, Vector3Int a) {
    return a * d;
}
// Truncating division; throws on a zero divisor.
inline Vector3Int operator/(Vector3Int a, int d) {
    // The check has to precede the division, which is undefined for a zero int divisor.
    if (d == 0) throw Exception("Attempted to divide by zero.");
    // Handled apart because the lowest int divided by -1 overflows; negation through WrapNeg is
    // defined.
    if (d == -1) return -a;
    // Fractions are dropped towards zero, so -7 / 2 is -3, while FloorToInt of -3.5 would be -4.
    return {a.x / d, a.y / d, a.z / d};
}
// No tolerance is involved, so this agrees with Equals.
inline bool operator==(Vector3Int a, Vector3Int b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool operator!=(Vector3Int a, Vector3Int b) {
    return !(a == b);
}

}  // namespace Engine
