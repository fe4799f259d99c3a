/*
 * Registers the runtime types first and then the run-on-load step of the pooling settings.
 */
#include "studio/core/pooling_startup.h"

#include "studio/core/pooling_project_settings.h"
#include "studio/core/runtime_types.h"

namespace Tarnwick::Pooling::Runtime {

void RegisterStartup() {
    ::Tarnwick::Core::Runtime::RegisterTypes();
    PoolingProjectSettings::RegisterRunOnLoad();
}

}  // namespace Tarnwick::Pooling::Runtime
