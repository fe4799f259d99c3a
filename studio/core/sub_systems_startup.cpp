/*
 * Gathers the library's registrations in one call; the sub-system steps are only entered here and
 * run later, in their load phases.
 */
#include "studio/core/sub_systems_startup.h"

#include "studio/core/runtime_types.h"
#include "studio/core/static_player_loop.h"
#include "studio/core/sub_systems_initializer.h"

namespace Tarnwick::Common::Runtime {

void RegisterStartup() {
    ::Tarnwick::Core::Runtime::RegisterTypes();
    ::Dovecrest::Core::Runtime::StaticPlayerLoop::RegisterRunOnLoad();
    SubSystemsInitializer::RegisterRunOnLoad();
}

}  // namespace Tarnwick::Common::Runtime
