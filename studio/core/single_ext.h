#pragma once
// 32-bit float extensions. Approximate tests use Approximately: a relative tolerance of 1e-6, and
// 8 times the smallest positive float near zero (so 1e-20 is not zero).
#include "engine/core/math/mathf.h"

namespace Tarnwick::Core::Runtime {

struct SingleExt {
    static bool Approximately(float a, float b) { return Engine::Mathf::Approximately(a, b); }

    // Approximately(fmod(value, by), 0); the remainder keeps the sign of value.
    static bool IsDivisibleBy(float value, float by);
    static bool IsNotDivisibleBy(float value, float by) { return !IsDivisibleBy(value, by); }
    static bool IsEven(float value) { return IsDivisibleBy(value, 2.0f); }
    static bool IsOdd(float value) { return !IsDivisibleBy(value, 2.0f); }

    static bool IsPositive(float x) { return x > 0.0f; }
    static bool IsNegative(float x) { return x < 0.0f; }
    static bool IsPositiveOrZero(float x) { return x > 0.0f || Approximately(x, 0.0f); }
    static bool IsNegativeOrZero(float x) { return x < 0.0f || Approximately(x, 0.0f); }
    static bool IsZero(float x) { return Approximately(x, 0.0f); }

    // x to the power 1 / n; n below 2 counts as 1.
    static float Root(float x, int n);

    // min when x < min, else max when x > max, else x (in place, and returned).
    static float& Clamp(float& x, float min, float max);
    static float ClampNoRef(float x, float min, float max);
    static float& Clamp01(float& x);

    // round(value / step) * step, halves to even.
    static float RoundByStep(float value, float step);
    static int RoundByStepToInt(float value, float step);
    // ceil(value / step) * step.
    static float CeilByStep(float value, float step);
    static int CeilByStepToInt(float value, float step);
    static float RoundByStep(float value, int step) { return RoundByStep(value, static_cast<float>(step)); }
    static int RoundByStepToInt(float value, int step) {
        return RoundByStepToInt(value, static_cast<float>(step));
    }
    static float CeilByStep(float value, int step) { return CeilByStep(value, static_cast<float>(step)); }
    static int CeilByStepToInt(float value, int step) {
        return CeilByStepToInt(value, static_cast<float>(step));
    }
};

}  // namespace Tarnwick::Core::Runtime
