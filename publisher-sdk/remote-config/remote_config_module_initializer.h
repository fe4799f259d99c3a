#pragma once
// The remote configuration module: its configuration hook adds the installer; installing binds the
// defaults and the facade (created on first resolution); starting the module starts the facade, which
// does not wait for the first fetch (FullyInitialized tells when values are ready).
#include <functional>
#include <memory>
#include <string>

#include "publisher-sdk/core/abstract_module_installer.h"
#include "publisher-sdk/remote-config/iremote_config.h"

namespace QuenloSDK::Module::RemoteConfig {

class RemoteConfigModuleInitializer final : public ::QuenloSDK::Module::Core::AbstractModuleInstaller {
    ENGINE_RECORD_POLY(RemoteConfigModuleInitializer, ::QuenloSDK::Module::Core::AbstractModuleInstaller,
                       "QuenloSDK.Module.RemoteConfig.RemoteConfigModuleInitializer",
                       "QuenloSDK.Module.RemoteConfig")

    ::QuenloSDK::Module::Core::ModuleType Module() const override {
        return ::QuenloSDK::Module::Core::ModuleType::RemoteConfig;
    }
    ::Engine::Routine Initialize() override;
    void PostInitialize() override;

    // Steps other modules add by name (a name added again replaces its step): after the bindings of
    // installation, and after post-initialisation.
    using Hook = std::function<void(::QuenloSDK::Module::Core::DependencyInjection::IServiceLocator&)>;
    static void SetInstallHook(const std::string& name, Hook hook);
    static void SetPostInitializeHook(const std::string& name, Hook hook);

protected:
    void InstallModule() override;

private:
    std::shared_ptr<IRemoteConfig> _quenloRemote;
};

struct RemoteConfigConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.RemoteConfigConfiguration.Configure";
    static void Configure();
    // Adds Configure to the engine's after-first-scene start-up step.
    static void RegisterRunOnLoad();
};

}  // namespace QuenloSDK::Module::RemoteConfig
