#pragma once
// The damped-spring step behind the SmoothDamp functions.
#include <cmath>

#include "engine/core/math/mathf.h"

namespace Engine::MathDetail {

// The spring's decay over deltaTime: a close fit of exp(-omega * deltaTime).
inline float SmoothDampDecay(float omega, float deltaTime) {
    const float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

// For a vector type with the usual operators, sqrMagnitude(), Dot and zero().
template <class V>
V SmoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float exp = SmoothDampDecay(omega, deltaTime);
    V change = current - target;
    const V originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sq = change.sqrMagnitude();
    if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
    target = current - change;
    const V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    V output = target + (change + temp) * exp;
    // No overshoot: stop on the target.
    if (V::Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = V::zero();
    }
    return output;
}

}  // namespace Engine::MathDetail
