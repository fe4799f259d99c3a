#pragma once
// Type inspection over the engine's type registry.
#include "engine/core/type.h"

namespace Tarnwick::Core::Runtime {

struct TypeExt {
    // Walks from toCheck up its base types (toCheck first) and stops with true at the first type
    // equal to target, a closed generic compared through its definition; resultType is that type.
    // The root object type, or a type without a base, ends the walk with false and a null result.
    static bool IsSubclassOfRawGeneric(const Engine::Type* toCheck, const Engine::Type* target,
                                       const Engine::Type*& resultType);
    static bool IsSubclassOfRawGeneric(const Engine::Type* toCheck, const Engine::Type* target);
};

}  // namespace Tarnwick::Core::Runtime
