#pragma once
// Base of module installers: when installed it binds the module's services (InstallModule) and
// registers the module with the modules initializer. Must be held by a shared pointer.
#include <memory>

#include "publisher-sdk/core/abstract_service_installer.h"
#include "publisher-sdk/core/core_settings.h"
#include "publisher-sdk/core/imodule_initializer.h"

namespace QuenloSDK::Module::Core {

class AbstractModuleInstaller : public DependencyInjection::AbstractServiceInstaller,
                                public IModuleInitializer,
                                public std::enable_shared_from_this<AbstractModuleInstaller> {
    ENGINE_RECORD_POLY(AbstractModuleInstaller, DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Core.AbstractModuleInstaller", "QuenloSDK.Module.Core")

    DependencyInjection::InstallerPriority Priority() const override {
        return DependencyInjection::InstallerPriority::Module;
    }
    bool IsInitialized() const override { return _isInitialized; }
    void PostInitialize() override {}

protected:
    void Install() override;
    virtual void InstallModule() = 0;
    virtual bool IsModuleNeedToBeInstalled() const { return true; }
    // The core settings from the container, resolved on first use (none when unbound).
    const std::shared_ptr<CoreSettings>& GetCoreSettings();

    void set_IsInitialized(bool value) { _isInitialized = value; }

private:
    std::shared_ptr<CoreSettings> _coreSettings;
    bool _isInitialized = false;
};

}  // namespace QuenloSDK::Module::Core
