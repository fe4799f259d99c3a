#include "engine/core/math/vector3.h"

#include "engine/core/math/math_text.h"

namespace Engine {

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    const float la = a.magnitude();
    const float lb = b.magnitude();
    if (la < kEpsilon || lb < kEpsilon) return LerpUnclamped(a, b, t);
    const Vector3 na = a / la;
    const Vector3 nb = b / lb;
    const float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    const float length = la + (lb - la) * t;
    if (dot > 0.9999f) return Normalize(LerpUnclamped(na, nb, t)) * length;
    Vector3 side;
    if (dot < -0.9999f) {
        // Opposite: turn about any axis perpendicular to a.
        side = Cross(na, std::fabs(na.x) < 0.9f ? right() : up());
        side = Normalize(Cross(side, na));
    } else {
        side = Normalize(nb - na * dot);
    }
    const float theta = std::acos(dot) * t;
    return (na * std::cos(theta) + side * std::sin(theta)) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    const Vector3 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sq = change.sqrMagnitude();
    if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
    target = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    // No overshoot: stop on the target.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = zero();
    }
    return output;
}

std::string Vector3::ToString() const { return ToString(2); }

std::string Vector3::ToString(int decimals) const {
    return "(" + MathText::Fixed(x, decimals) + ", " + MathText::Fixed(y, decimals) + ", " +
           MathText::Fixed(z, decimals) + ")";
}

}  // namespace Engine
