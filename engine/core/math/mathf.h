/*
 * Collects scalar maths as static functions on a type without instance data; results depend on the
 * arguments alone, except where the frame time source is read. The wrapping helpers build on one
 * another: PingPong and DeltaAngle use Repeat, which ends in Clamp, and LerpAngle and
 * MoveTowardsAngle use DeltaAngle. Conversions from float to int go through ToIntSaturated,
 * because a plain cast of NaN or an out-of-range value is undefined.
 */
#pragma once
// Scalar float helpers with the engine's exact rules: Clamp lets NaN and min > max through,
// rounding is half to even, Epsilon is the smallest subnormal.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace Engine {

struct Mathf {
    static constexpr float PI = 3.1415927f;
    static constexpr float Deg2Rad = 0.017453292f;
    static constexpr float Rad2Deg = 57.29578f;
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static bool Approximately(float a, float b) {
        // The tolerance is a millionth of the larger magnitude, about 1 for values near 1e6. The
        // subnormal floor lets 0 match 0 despite the strict comparison, and NaN on either side
        // gives false.
        return std::fabs(b - a) < Max(0.000001f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }

    static float Clamp(float value, float min, float max) {
        // The order of the tests decides inverted ranges: with min 10 and max 0, 5 gives 10 and 15
        // gives 0.
        return value < min ? min : (value > max ? max : value);
    }
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

    // At t = 1 this computes a + (b - a), which rounding can leave slightly off b when the
    // magnitudes differ widely.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b.
    static float InverseLerp(float a, float b, float value) {
        // Equal ends would divide by zero. A descending range works too: from 4 to 2, the value 3
        // gives -1 / -2 = 0.5.
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }

    static float Repeat(float t, float length) {
        // Floor, unlike a truncating remainder, brings negative input into range: t = -0.5 with
        // length 2 gives -0.5 + 2 = 1.5. A tiny negative t can round up to length itself, so the
        // upper end is possible.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    static float PingPong(float t, float length) {
        // Wraps over a double length, then folds the second half back: with length 1, t = 1.5
        // gives 1 - |1.5 - 1| = 0.5.
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Shortest signed difference in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        // Exactly 180 is kept, so a half turn comes out positive in both directions; 181 becomes
        // -179.
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // The result isn't wrapped: halfway from 350 to 10 is 360.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Landing exactly on the target stops it from swinging back and forth around it. A
        // negative maxDelta fails this test and moves away from the target.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float delta = DeltaAngle(current, target);
        // Within reach the caller's own target is returned: from 350 towards 10 a step of 30 gives
        // 10. A shorter step works on the unwrapped value, so 5 gives 355, and a step equal to the
        // gap of 20 ends on 370.
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        // The cubic 3t^2 - 2t^3 has zero slope at both ends; t = 0.25 gives 0.1875 - 0.03125 =
        // 0.15625.
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Critically damped spring towards target; velocity is carried between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed = Infinity);
    // Frame time used by the overloads without deltaTime; the frame clock installs itself here.
    using DeltaTimeSource = float (*)();
    // Takes a plain function pointer, so a lambda passed here can't capture anything. Null
    // restores a source that returns 0.
    static void SetDeltaTimeSource(DeltaTimeSource source);
    static float FrameDeltaTime();

    // Half to even.
    static float Round(float f) { return std::nearbyint(f); }
    // nearbyint follows the current floating-point rounding mode, which by default sends 2.5 to 2
    // and 3.5 to 4.
    static int RoundToInt(float f) { return ToIntSaturated(std::nearbyint(f)); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
    static int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }

    // 1 for zero and positive values, -1 otherwise.
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float f) { return std::fabs(f); }
    // Negating as unsigned avoids signed overflow; the smallest int comes back unchanged.
    static int Abs(int v) { return v < 0 ? static_cast<int>(0u - static_cast<uint32_t>(v)) : v; }

    // A failed comparison picks the second argument, so the order matters for NaN: Min(NaN, 1) is
    // 1, but Min(1, NaN) is NaN.
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // Of a list: 0 when empty.
    static float Min(std::initializer_list<float> values);
    static float Max(std::initializer_list<float> values);
    static int Min(std::initializer_list<int> values);
    static int Max(std::initializer_list<int> values);

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // False for 0 and negatives.
    static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // Smallest power of two >= value; 0 for values <= 0, 2^30 at most.
    static int NextPowerOfTwo(int value);
    // The lower power wins a tie. Values <= 1 give 1, and the result is at most 2^30.
    static int ClosestPowerOfTwo(int value);

    // NaN gives 0, out-of-range values the nearest int limit.
    static int ToIntSaturated(float integral) {
        // NaN fails both range tests below and would otherwise reach the cast.
        if (std::isnan(integral)) return 0;
        // The largest int, 2^31 - 1, has no exact float, so the test is against 2^31 with >=. The
        // lower limit -2^31 is exact and valid, hence the strict < there.
        if (integral >= 2147483648.0f) return std::numeric_limits<int>::max();
        if (integral < -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(integral);
    }
};

}  // namespace Engine
