#pragma once
// Axis-aligned box extensions.
#include "engine/core/math/bounds.h"

namespace Tarnwick::Core::Runtime {

struct BoundsExt {
    // Whether bounds contains both the minimum and the maximum corner of toCheck (faces included).
    static bool Encapsulates(const Engine::Bounds& bounds, const Engine::Bounds& toCheck) {
        return bounds.Contains(toCheck.min()) && bounds.Contains(toCheck.max());
    }
};

}  // namespace Tarnwick::Core::Runtime
