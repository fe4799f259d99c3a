#include "publisher-sdk/remote-config/remote_config_module_initializer.h"

#include "engine/core/run_on_load.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/remote-config/quenlo_remote_config.h"
#include "publisher-sdk/remote-config/remote_config_defaults.h"

namespace QuenloSDK::Module::RemoteConfig {

using ::QuenloSDK::Module::Core::Quenlo;

void RemoteConfigModuleInitializer::Describe(::Engine::TypeBuilder<RemoteConfigModuleInitializer>&) {}

void RemoteConfigModuleInitializer::InstallModule() {
    ServiceLocator().Bind<IRemoteConfigDefaults>()->FromInstance(RemoteConfigDefaults::Shared());
    ServiceLocator().Bind<IRemoteConfig>()->AsSingleton<QuenloRemoteConfig>(true);
}

::Engine::Routine RemoteConfigModuleInitializer::Initialize() {
    _quenloRemote = ServiceLocator().Resolve<IRemoteConfig>();
    if (_quenloRemote) _quenloRemote->Initialize();
    set_IsInitialized(true);
    co_return;
}

void RemoteConfigModuleInitializer::PostInitialize() { AbstractModuleInstaller::PostInitialize(); }

void RemoteConfigConfiguration::Configure() {
    Quenlo::ServiceLocator()->AddInstaller(std::make_shared<RemoteConfigModuleInitializer>());
}

void RemoteConfigConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &RemoteConfigConfiguration::Configure);
}

}  // namespace QuenloSDK::Module::RemoteConfig
