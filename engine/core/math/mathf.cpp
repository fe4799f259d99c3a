/*
 * Holds the Mathf functions that need more than a line: damped motion, minimum and maximum of
 * lists, and powers of two. The damping overloads all end in one routine; the angle versions first
 * move the target to its nearest equivalent, and the versions without deltaTime read it through an
 * atomic function pointer shared by all threads.
 */
#include "engine/core/math/mathf.h"

#include <atomic>

#include "engine/core/math/smooth_damp.h"

namespace Engine {
namespace {
// Stands in until a source is installed, so the overloads without deltaTime then take a step of
// zero time.
float ZeroDelta() {
    return 0.0f;
}
std::atomic<Mathf::DeltaTimeSource> g_deltaSource{&ZeroDelta};

// Folds the values left to right with pick; 0 when there are none.
template <class T, class Pick>
T Fold(std::initializer_list<T> values, Pick pick) {
    if (values.size() == 0) return T{};
    T m = *values.begin();
    for (T v : values) m = pick(m, v);
    return m;
}
}  // namespace

void Mathf::SetDeltaTimeSource(DeltaTimeSource source) {
    // Null is replaced here, so FrameDeltaTime can call the stored pointer without a test.
    g_deltaSource.store(source ? source : &ZeroDelta);
}

float Mathf::FrameDeltaTime() {
    return g_deltaSource.load()();
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float exp = MathDetail::SmoothDampDecay(omega, deltaTime);
    const float originalTo = target;
    // Limits speed by limiting the distance the spring sees. An infinite maxSpeed leaves the
    // distance as it is.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    // Uses the old velocity, so it must come before the velocity update on the next line.
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // No overshoot: stop on the target (a zero-time step must not divide by zero).
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        // Reached when output passes the target from either side, and also when current equals
        // target and output isn't above it, since both comparisons are then false.
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, FrameDeltaTime());
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // From 350 to 10 the shortest difference is 20, so the target becomes 370. The result isn't
    // wrapped back below 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, maxSpeed, FrameDeltaTime());
}

float Mathf::Min(std::initializer_list<float> values) {
    return Fold(values, [](float a, float b) { return Min(a, b); });
}

float Mathf::Max(std::initializer_list<float> values) {
    return Fold(values, [](float a, float b) { return Max(a, b); });
}

int Mathf::Min(std::initializer_list<int> values) {
    return Fold(values, [](int a, int b) { return Min(a, b); });
}

int Mathf::Max(std::initializer_list<int> values) {
    return Fold(values, [](int a, int b) { return Max(a, b); });
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // The next power would be 2^31, which doesn't fit in an int.
    if (value > (1 << 30)) return 1 << 30;
    // Subtracting one first keeps exact powers: 64 becomes 63 and returns 64, while 65 becomes 64,
    // fills to 127 and returns 128.
    uint32_t v = static_cast<uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    const int next = NextPowerOfTwo(value);
    const int prev = next >> 1;
    if (next < value) return next;  // capped at 2^30
    // A tie goes to the lower power: 96 is 32 away from both 64 and 128 and gives 64.
    return (next - value) < (value - prev) ? next : prev;
}

}  // namespace Engine
