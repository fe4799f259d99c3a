#pragma once
// Plane of points p with Dot(normal, p) + distance == 0; normal is unit length.
#include <cmath>
#include <string>

#include "engine/core/math/math_text.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/ray.h"
#include "engine/core/math/vector3.h"

namespace Engine {

struct Plane {
    constexpr Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint)
        : _normal(inNormal.normalized()), _distance(-Vector3::Dot(_normal, inPoint)) {}
    Plane(Vector3 inNormal, float d) : _normal(inNormal.normalized()), _distance(d) {}
    // Normal by the winding a -> b -> c (Cross(b - a, c - a)).
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : _normal(Vector3::Cross(b - a, c - a).normalized()), _distance(-Vector3::Dot(_normal, a)) {}

    Vector3 normal() const { return _normal; }
    void set_normal(Vector3 v) { _normal = v; }
    float distance() const { return _distance; }
    void set_distance(float d) { _distance = d; }

    void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) { *this = Plane(inNormal, inPoint); }
    void Set3Points(Vector3 a, Vector3 b, Vector3 c) { *this = Plane(a, b, c); }
    void Flip() {
        _normal = -_normal;
        _distance = -_distance;
    }
    Plane flipped() const {
        Plane p = *this;
        p.Flip();
        return p;
    }
    void Translate(Vector3 translation) { _distance += Vector3::Dot(_normal, translation); }

    // Signed: positive on the normal's side.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(_normal, point) + _distance; }
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(Vector3 a, Vector3 b) const {
        const float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - _normal * GetDistanceToPoint(point); }

    // Distance along the ray to the plane. Parallel rays give false with enter 0; a plane behind the
    // origin gives false with a negative enter.
    bool Raycast(const Ray& ray, float& enter) const {
        const float vdot = Vector3::Dot(ray.direction(), _normal);
        const float ndot = -Vector3::Dot(ray.origin(), _normal) - _distance;
        if (Mathf::Approximately(vdot, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0.0f;
    }

    std::string ToString() const {
        return "(normal:" + _normal.ToString() + ", distance:" + MathText::Fixed(_distance, 2) + ")";
    }

private:
    Vector3 _normal;
    float _distance = 0.0f;
};

}  // namespace Engine
