/*
 * Computes rigidbody velocities that make up for drag and solves ballistic throws. The two drag
 * methods scale the wanted velocity; the throw method first picks a launch speed from the height
 * difference and arcRatio, then solves the flight time at that speed and derives the velocity from
 * the time. Nothing is kept between calls, but each throw reads the current physics gravity.
 */
#include "studio/extensions/rigidbody_ext.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/math/mathf.h"
#include "engine/physics/physics.h"
#include "studio/core/extension_messages.h"

namespace Tarnwick::Core::Runtime {

using Engine::Mathf;
using Engine::Vector3;

Vector3 RigidbodyExt::CompensateDrag(Vector3 desiredVelocity, float drag, float deltaTime) {
    const float k = 1.0f - drag * deltaTime;
    // The guard avoids dividing by zero when drag * deltaTime is 1 and flipping the direction
    // above it: a product of 2 would give -desiredVelocity.
    return k <= 0.0f ? desiredVelocity : desiredVelocity / k;
}

Vector3 RigidbodyExt::CompensateDragByTime(Vector3 desiredVelocity, float drag, float timeToReach) {
    return desiredVelocity * std::exp(drag * timeToReach);
}

bool RigidbodyExt::TryGetThrowVelocity(Vector3 fromPoint, Vector3 toPoint, float arcRatio, Vector3& velocity,
                                       float& totalTime) {
    const Vector3 g = Engine::Physics::gravity();
    const float G = g.magnitude();
    const Vector3 d = toPoint - fromPoint;
    const float H = Vector3::ProjectOnPlane(d, Vector3::up()).magnitude();
    float h = d.y;
    // Limits the drop used for the speed estimate only; d keeps the true offset. For an offset of
    // (10, -100, 0), h becomes -5.
    if (h < 0.0f && h < -H / 2.0f) h = -H / 2.0f;

    // arcRatio is unclamped here, so values outside 0 to 1 still change the launch speed, although
    // the later blend is clamped. Equal heights give t0 = 0, and h / t0 becomes NaN.
    const float t0 = (arcRatio + 1.5f) * std::sqrt(2.0f * std::fabs(h) / G);
    const float vy = h / t0 + G * 0.5f * t0;
    const float horizontal = H / t0;
    const float minSpeed = std::sqrt(horizontal * horizontal + vy * vy);
    const float speed = minSpeed + 0.5f;
    const float b = speed * speed + Vector3::Dot(d, g);
    // Putting d = v * T + g * T * T / 2 into |v| = speed gives a quadratic in T * T. A negative
    // discriminant means that no flight time fits this speed.
    const float discriminant = b * b - d.sqrMagnitude() * (G * G);

    const auto fail = [&] {
        Engine::Debug::LogError(
            Engine::Format(ExtensionText::UnableToReachTarget, b, discriminant, minSpeed, speed));
        totalTime = 0.0f;
        velocity = Vector3::zero();
        return false;
    };
    // NaN fails the finiteness test, which also covers a NaN discriminant.
    if (!std::isfinite(discriminant) || !std::isfinite(speed)) return fail();
    if (discriminant < 0.0f) return fail();

    const float root = std::sqrt(discriminant);
    const float tLow = std::sqrt(2.0f * (b - root)) / G;
    const float tHigh = std::sqrt(2.0f * (b + root)) / G;
    const float T = tLow + Mathf::Clamp01(arcRatio) * (tHigh - tLow);
    const Vector3 v(d.x / T, d.y / T + G * T * 0.5f, d.z / T);
    // A negative b passes the discriminant test but makes tLow NaN, and a T of 0 breaks the
    // divisions; both end here before the outputs are written.
    if (!std::isfinite(T) || !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return fail();
    totalTime = T;
    velocity = v;
    return true;
}

}  // namespace Tarnwick::Core::Runtime
