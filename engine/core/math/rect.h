/*
 * Stores one corner and a signed size, and derives the edges from them on demand. With a negative
 * size the stored corner is not the minimum one, so the containment and overlap tests go through
 * xMin() to yMax() instead of reading x and y directly. The edge setters rewrite the stored
 * fields, so the order in which they read and write matters.
 */
#pragma once
// Axis-aligned 2D rectangle by position (x, y) and size (width, height); sizes may be negative.
#include <string>

#include "engine/core/math/math_compare.h"
#include "engine/core/math/math_text.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace Engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    // The arguments are not sorted: passing xmin greater than xmax produces a negative width.
    static Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    Vector2 position() const { return {x, y}; }
    void set_position(Vector2 v) {
        x = v.x;
        y = v.y;
    }
    Vector2 size() const { return {width, height}; }
    void set_size(Vector2 v) {
        width = v.x;
        height = v.y;
    }
    Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    // Moves the rectangle and leaves its size alone, so the size must be set first if both are to
    // change.
    void set_center(Vector2 c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }
    Vector2 min() const { return {xMin(), yMin()}; }
    void set_min(Vector2 v) {
        set_xMin(v.x);
        set_yMin(v.y);
    }
    Vector2 max() const { return {xMax(), yMax()}; }
    void set_max(Vector2 v) {
        set_xMax(v.x);
        set_yMax(v.y);
    }

    // Taking the smaller end handles negative widths: x = 4 with width = -4 gives min(4, 0) = 0.
    float xMin() const { return Mathf::Min(x, x + width); }
    float xMax() const { return Mathf::Max(x, x + width); }
    float yMin() const { return Mathf::Min(y, y + height); }
    float yMax() const { return Mathf::Max(y, y + height); }
    // Moving one edge keeps the opposite edge in place.
    void set_xMin(float v) {
        // xMax() depends on x, so it has to be read before x is overwritten. For x = 1 and width =
        // 3, moving the edge to 0 reads old = 4 and gives width = 4.
        const float old = xMax();
        x = v;
        width = old - x;
    }
    void set_yMin(float v) {
        const float old = yMax();
        y = v;
        height = old - y;
    }
    void set_xMax(float v) { width = v - x; }
    void set_yMax(float v) { height = v - y; }

    void Set(float nx, float ny, float w, float h) {
        x = nx;
        y = ny;
        width = w;
        height = h;
    }

    // Min edges inclusive, max edges exclusive.
    bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    // Ignores z.
    bool Contains(Vector3 p) const { return Contains(Vector2(p.x, p.y)); }
    // The strict comparisons mean that rectangles sharing only an edge or a corner do not overlap.
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    bool Equals(const Rect& o) const {
        return MathDetail::SameFloat(x, o.x) && MathDetail::SameFloat(y, o.y) &&
               MathDetail::SameFloat(width, o.width) && MathDetail::SameFloat(height, o.height);
    }
    // "(x:1.00, y:2.00, width:3.00, height:4.00)"
    std::string ToString() const {
        return "(x:" + MathText::Fixed(x, 2) + ", y:" + MathText::Fixed(y, 2) +
               ", width:" + MathText::Fixed(width, 2) + ", height:" + MathText::Fixed(height, 2) + ")";
    }
};

// Compares stored fields, not the area covered: (4, 0, -4, 2) and (0, 0, 4, 2) have the same edges
// but are unequal. A NaN field makes a rectangle unequal even to itself.
inline bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline bool operator!=(const Rect& a, const Rect& b) {
    return !(a == b);
}

}  // namespace Engine
