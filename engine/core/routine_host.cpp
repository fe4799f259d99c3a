/*
 * Tells whether a host reference resolves to an active, enabled behaviour.
 */
#include "engine/core/routine_host.h"

#include "engine/core/behaviour.h"

namespace Engine {

bool RoutineHostActive(const Ref<Behaviour>& host) {
    Behaviour* b = host.Get();
    return b && b->isActiveAndEnabled();
}

}  // namespace Engine
