#pragma once
// The refusal of a non-finite value by a physics setter.
#include "engine/core/object.h"

namespace Engine::PhysicsCheck {

// When !finite, logs "<kind> <what> must be finite on '<name>'; the value was ignored." against
// owner and returns true (refused); otherwise returns false.
bool RefuseNonFinite(const Object& owner, const char* kind, const char* what, bool finite);

}  // namespace Engine::PhysicsCheck
