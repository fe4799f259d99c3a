/*
 * Float helpers where the in-place and integer forms build on the by-value ones, so bound order
 * and tie rule each live in one place.
 */
#include "studio/core/single_ext.h"

#include <cmath>

#include "engine/core/text/rounding.h"

namespace Tarnwick::Core::Runtime {

bool SingleExt::IsDivisibleBy(float value, float by) {
    return Approximately(std::fmod(value, by), 0.0f);
}

float SingleExt::Root(float x, int n) {
    // Also keeps n = 0 from dividing by zero.
    if (n < 2) n = 1;
    return std::pow(x, 1.0f / static_cast<float>(n));
}

float& SingleExt::Clamp(float& x, float min, float max) {
    x = ClampNoRef(x, min, max);
    return x;
}

float SingleExt::ClampNoRef(float x, float min, float max) {
    // NaN fails both comparisons and comes back unchanged.
    return x < min ? min : (x > max ? max : x);
}

float& SingleExt::Clamp01(float& x) {
    return Clamp(x, 0.0f, 1.0f);
}

float SingleExt::RoundByStep(float value, float step) {
    return std::nearbyint(value / step) * step;
}

int SingleExt::RoundByStepToInt(float value, float step) {
    return Engine::RoundToInt(RoundByStep(value, step));
}

float SingleExt::CeilByStep(float value, float step) {
    return std::ceil(value / step) * step;
}

int SingleExt::CeilByStepToInt(float value, float step) {
    // The second ceil matters for fractional steps: 1.25 by 0.5 gives 1.5, then 2.
    return Engine::TruncateToInt(std::ceil(CeilByStep(value, step)));
}

}  // namespace Tarnwick::Core::Runtime
