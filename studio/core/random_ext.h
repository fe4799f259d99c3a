#pragma once
// Extensions of a pseudo-random generator.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/random.h"
#include "engine/core/type.h"

namespace Tarnwick::Core::Runtime {

struct RandomExt {
    // min + NextDouble() * (max - min), in double, returned as float: [min, max).
    static float NextFloat(Engine::SystemRandom& random, float min, float max);
    // Next() above 2^30 - 1: probability one half.
    static bool NextBool(Engine::SystemRandom& random);
    // One of T's defined values, at index Next(count) of the values sorted by value (unsigned order).
    // An enumeration without values throws IndexOutOfRangeException.
    template <class T>
    static T NextEnum(Engine::SystemRandom& random) {
        const std::vector<std::int64_t> values = Engine::TypeOf<T>()->EnumValues();
        const int index = random.Next(static_cast<int>(values.size()));
        if (static_cast<std::size_t>(index) >= values.size())
            throw Engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
        return static_cast<T>(values[static_cast<std::size_t>(index)]);
    }
};

}  // namespace Tarnwick::Core::Runtime
