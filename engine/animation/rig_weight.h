#pragma once
// Weight rule of the rig constraints: within 0..1, a non-finite value counts as 0.
#include <algorithm>
#include <cmath>

namespace Engine::Rigging {

inline float ClampWeight(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

}  // namespace Engine::Rigging
