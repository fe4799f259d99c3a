/*
 * Wires remote configuration into the service container and starts its facade. Configure adds the
 * installer, InstallModule makes the bindings, and Initialize resolves the facade and starts it.
 * Two static hook tables let other modules join in, and a hook set after its stage has run is not
 * called for that run.
 */
#include "publisher-sdk/remote-config/remote_config_module_initializer.h"

#include "engine/core/run_on_load.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/remote-config/quenlo_remote_config.h"
#include "publisher-sdk/remote-config/remote_config_defaults.h"
#include "publisher-sdk/remote-config/remote_data.h"

#include <map>

namespace QuenloSDK::Module::RemoteConfig {

using ::QuenloSDK::Module::Core::Quenlo;

void RemoteConfigModuleInitializer::Describe(::Engine::TypeBuilder<RemoteConfigModuleInitializer>&) {}

namespace {
using HookMap = std::map<std::string, RemoteConfigModuleInitializer::Hook>;
// Built on the first call, so a hook can be set even during the static initialisation of another
// source file. The map is sorted, so hooks run by name and not in the order they were added.
HookMap& InstallHooks() {
    static HookMap hooks;
    return hooks;
}
HookMap& PostInitializeHooks() {
    static HookMap hooks;
    return hooks;
}
}  // namespace

void RemoteConfigModuleInitializer::SetInstallHook(const std::string& name, Hook hook) {
    InstallHooks()[name] = std::move(hook);
}
void RemoteConfigModuleInitializer::SetPostInitializeHook(const std::string& name, Hook hook) {
    PostInitializeHooks()[name] = std::move(hook);
}

void RemoteConfigModuleInitializer::InstallModule() {
    auto defaults = RemoteConfigDefaults::Shared();
    ServiceLocator().Bind<IRemoteConfigDefaults>()->FromInstance(defaults);
    ServiceLocator().Bind<IRemoteConfig>()->AsSingleton<QuenloRemoteConfig>(true);
    RemoteDataTypes::Install(ServiceLocator(), defaults->GetDefaults());
    // Hooks run last so that they find the defaults, the facade binding and the remote data types
    // already in place.
    for (const auto& [name, hook] : InstallHooks())
        if (hook) hook(ServiceLocator());
}

::Engine::Routine RemoteConfigModuleInitializer::Initialize() {
    _quenloRemote = ServiceLocator().Resolve<IRemoteConfig>();
    // A facade that does not resolve is skipped, and the module still reports itself initialized.
    if (_quenloRemote) _quenloRemote->Initialize();
    set_IsInitialized(true);
    co_return;
}

void RemoteConfigModuleInitializer::PostInitialize() {
    AbstractModuleInstaller::PostInitialize();
    for (const auto& [name, hook] : PostInitializeHooks())
        if (hook) hook(ServiceLocator());
}

void RemoteConfigConfiguration::Configure() {
    Quenlo::ServiceLocator()->AddInstaller(std::make_shared<RemoteConfigModuleInitializer>());
}

void RemoteConfigConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &RemoteConfigConfiguration::Configure);
}

}  // namespace QuenloSDK::Module::RemoteConfig
