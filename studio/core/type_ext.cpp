/*
 * Tells whether a type is, or derives from, a given type by walking its base chain, treating each
 * closed generic as its definition.
 */
#include "studio/core/type_ext.h"

namespace Tarnwick::Core::Runtime {

bool TypeExt::IsSubclassOfRawGeneric(const Engine::Type* toCheck, const Engine::Type* target,
                                     const Engine::Type*& resultType) {
    const Engine::Type* root = Engine::Builtin::Object();
    for (const Engine::Type* t = toCheck; t != nullptr && t != root; t = t->BaseType()) {
        // Only the comparison uses the definition; the caller gets t itself, so a match on
        // Generic<int> keeps its type argument.
        const Engine::Type* current = t->IsGenericType() ? t->GenericTypeDefinition() : t;
        if (current == target) {
            resultType = t;
            return true;
        }
    }
    resultType = nullptr;
    return false;
}

bool TypeExt::IsSubclassOfRawGeneric(const Engine::Type* toCheck, const Engine::Type* target) {
    const Engine::Type* ignored = nullptr;
    return IsSubclassOfRawGeneric(toCheck, target, ignored);
}

}  // namespace Tarnwick::Core::Runtime
