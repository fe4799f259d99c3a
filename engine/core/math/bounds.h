/*
 * Stores a box as center and half size and derives the corners from them on demand. Edits that
 * move a corner go through SetMinMax, which turns two corners back into center and half size,
 * while Expand changes the half size alone. The queries compare against the derived corners, and
 * the ray test narrows an interval along the ray axis by axis.
 */
#pragma once
// Axis-aligned box by center and half size. The default is a zero box at the origin, and
// Encapsulate grows it from there (the origin stays inside).
#include <string>

#include "engine/core/math/ray.h"
#include "engine/core/math/vector3.h"

namespace Engine {

struct Bounds {
    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size)
        : _center(center), _extents(size.x * 0.5f, size.y * 0.5f, size.z * 0.5f) {}

    Vector3 center() const { return _center; }
    void set_center(Vector3 v) { _center = v; }
    Vector3 extents() const { return _extents; }
    void set_extents(Vector3 v) { _extents = v; }
    Vector3 size() const { return _extents * 2.0f; }
    void set_size(Vector3 v) { _extents = v * 0.5f; }
    Vector3 min() const { return _center - _extents; }
    // Moves one corner and keeps the opposite one, so both center and extents change. With corners
    // -1 and 1 on an axis, set_max to 3 gives center 1 and extent 2.
    void set_min(Vector3 v) { SetMinMax(v, max()); }
    Vector3 max() const { return _center + _extents; }
    void set_max(Vector3 v) { SetMinMax(min(), v); }

    // Expects min <= max on each axis, since the corners are not sorted here. The parameters hide
    // the methods of the same name.
    void SetMinMax(Vector3 min, Vector3 max) {
        _extents = (max - min) * 0.5f;
        _center = min + _extents;
    }
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    // Two opposite corners are enough, because the other six lie between them on each axis.
    void Encapsulate(const Bounds& b) {
        Encapsulate(b._center - b._extents);
        Encapsulate(b._center + b._extents);
    }
    // Grows the size (not the extents) by amount.
    void Expand(float amount) {
        // Half goes to each side of the fixed center: size 2 expanded by 1 has its extent go from
        // 1 to 1.5, so the size is 3.
        const float h = amount * 0.5f;
        _extents += Vector3(h, h, h);
    }
    void Expand(Vector3 amount) { _extents += amount * 0.5f; }

    // Faces included.
    bool Contains(Vector3 p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Two boxes overlap only if their ranges overlap on all three axes. Touching counts: [0, 1]
    // and [1, 2] intersect.
    bool Intersects(const Bounds& b) const {
        const Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
        return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z &&
               hi.z >= blo.z;
    }
    // The point itself when inside.
    Vector3 ClosestPoint(Vector3 p) const { return Vector3::Max(min(), Vector3::Min(max(), p)); }
    float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }

    bool IntersectRay(const Ray& ray) const {
        float d;
        // The other overload writes d on every return path, so it needs no initial value.
        return IntersectRay(ray, d);
    }
    // distance: where the ray enters the box, 0 when it starts inside.
    bool IntersectRay(const Ray& ray, float& distance) const;

    bool Equals(const Bounds& o) const { return _center.Equals(o._center) && _extents.Equals(o._extents); }
    // "Center: (0.00, 0.00, 0.00), Extents: (0.00, 0.00, 0.00)"
    std::string ToString() const {
        return "Center: " + _center.ToString() + ", Extents: " + _extents.ToString();
    }

private:
    Vector3 _center;
    Vector3 _extents;
};

inline bool operator==(const Bounds& a, const Bounds& b) {
    return a.center() == b.center() && a.extents() == b.extents();
}
inline bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

inline bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 o = ray.origin(), d = ray.direction(), lo = min(), hi = max();
    // Starts with the whole line; each axis can only shrink [tmin, tmax] to the part between its
    // two faces.
    float tmin = -Mathf::Infinity, tmax = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing could give 0 / 0. It
        // misses if the origin is outside this range, otherwise the axis sets no limit.
        if (d[axis] == 0.0f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) {
                distance = 0.0f;
                return false;
            }
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis];
        float t2 = (hi[axis] - o[axis]) / d[axis];
        // A negative direction meets the high face first, so the two are swapped to keep t1 as the
        // entry.
        if (t1 > t2) {
            const float s = t1;
            t1 = t2;
            t2 = s;
        }
        if (t1 > tmin) tmin = t1;
        if (t2 < tmax) tmax = t2;
    }
    // Either the box lies wholly behind the origin or the axis intervals share no point.
    if (tmax < 0.0f || tmin > tmax) {
        distance = 0.0f;
        return false;
    }
    // For a box from -1 to 1 and direction (1, 0, 0), an origin at x = -3 gives tmin 2 and
    // distance 2. From x = 0 tmin is -1, so the distance is 0.
    distance = tmin > 0.0f ? tmin : 0.0f;
    return true;
}

}  // namespace Engine
