#pragma once
// The host rule for routines: a routine resumes only while its host is active and enabled.
#include "engine/core/ref.h"

namespace Engine {
class Behaviour;
bool RoutineHostActive(const Ref<Behaviour>& host);
}  // namespace Engine
