/*
 * Registers Configure with the engine under RunOnLoadName; start-up code has to call
 * RegisterRunOnLoad for this to happen.
 */
#include "publisher-sdk/core/debug_configuration.h"

#include "engine/core/run_on_load.h"

namespace QuenloSDK::Module::Debug {

void DebugConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad, RunOnLoadName,
                                  &DebugConfiguration::Configure);
}

}  // namespace QuenloSDK::Module::Debug
