#pragma once
// The default equality of a value type as the properties compare values: numbers and bool by value
// (a NaN equals a NaN, zero equals negative zero), math vectors per component the same way, engine
// object handles by identity (a destroyed object equals none), curves key by key, everything else by ==.
#include <cmath>
#include <type_traits>

#include "engine/core/math/animation_curve.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"
#include "engine/core/ref.h"

namespace Tarnwick::MVVM::Runtime {

template <class T>
struct DefaultEquality {
    static bool Equals(const T& x, const T& y) {
        if constexpr (std::is_floating_point_v<T>)
            return x == y || (std::isnan(x) && std::isnan(y));
        else if constexpr (std::is_same_v<T, ::Engine::Vector2> || std::is_same_v<T, ::Engine::Vector3> ||
                           std::is_same_v<T, ::Engine::Vector4>)
            return x.Equals(y);
        else if constexpr (std::is_same_v<T, ::Engine::AnimationCurve>) {
            if (x.length() != y.length()) return false;
            for (int i = 0; i < x.length(); ++i)
                if (!x[i].Equals(y[i])) return false;
            return true;
        } else
            return x == y;
    }
};

}  // namespace Tarnwick::MVVM::Runtime
