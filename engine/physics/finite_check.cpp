/*
 * Reports a non-finite value as an error tied to its owner and returns true; the calling setter
 * must then skip the assignment itself.
 */
#include "engine/physics/finite_check.h"

#include <string>

#include "engine/core/debug.h"

namespace Engine::PhysicsCheck {

bool RefuseNonFinite(const Object& owner, const char* kind, const char* what, bool finite) {
    if (finite) return false;
    Debug::LogError(
        std::string(kind) + " " + what + " must be finite on '" + owner.name() + "'; the value was ignored.",
        &owner);
    return true;
}

}  // namespace Engine::PhysicsCheck
