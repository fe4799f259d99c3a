/*
 * Holds the longer Vector3 code: spherical interpolation, plus thin forwards for smoothing and
 * text. SlerpUnclamped treats direction and length apart, and picks a separate path for inputs
 * that leave the turning plane undefined.
 */
#include "engine/core/math/vector3.h"

#include "engine/core/math/math_text.h"
#include "engine/core/math/smooth_damp.h"

namespace Engine {

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float la = a.magnitude();
    const float lb = b.magnitude();
    // A vector this short has no usable direction, so a straight blend replaces the arc.
    if (la < kEpsilon || lb < kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 na = a / la;
    const Vector3 nb = b / lb;
    const float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    const float length = la + (lb - la) * t;
    // Nearly parallel directions leave almost nothing to build side from; a normalised straight
    // blend is close enough to the arc.
    if (dot > 0.9999f) return Normalize(LerpUnclamped(na, nb, t)) * length;
    Vector3 side;
    // The helper axis must not be parallel to na, or the cross product vanishes; up is used when
    // na lies close to the X axis.
    if (dot < -0.9999f) {
        // Opposite: turn about any axis perpendicular to a.
        side = Cross(na, std::fabs(na.x) < 0.9f ? right() : up());
        side = Normalize(Cross(side, na));
    } else {
        // Removing the part along na leaves a unit vector at right angles to it, in the plane of
        // both inputs.
        side = Normalize(nb - na * dot);
    }
    // For a = (1, 0, 0), b = (0, 2, 0) and t = 0.5, theta is 45 degrees and length 1.5, giving
    // about (1.06, 1.06, 0).
    const float theta = std::acos(dot) * t;
    return (na * std::cos(theta) + side * std::sin(theta)) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    return MathDetail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

std::string Vector3::ToString() const {
    return ToString(2);
}

std::string Vector3::ToString(int decimals) const {
    return "(" + MathText::Fixed(x, decimals) + ", " + MathText::Fixed(y, decimals) + ", " +
           MathText::Fixed(z, decimals) + ")";
}

}  // namespace Engine
