/*
 * Runs the core library's type registration, then the pooling one, and last hooks pool building
 * into the engine's start-up.
 */
#include "studio/pooling/pooling_startup.h"

#include "studio/core/runtime_types.h"
#include "studio/pooling/pooling_project_settings.h"
#include "studio/pooling/pooling_runtime_types.h"

namespace Tarnwick::Pooling::Runtime {

void RegisterStartup() {
    ::Tarnwick::Core::Runtime::RegisterTypes();
    RegisterTypes();
    PoolingProjectSettings::RegisterRunOnLoad();
}

}  // namespace Tarnwick::Pooling::Runtime
