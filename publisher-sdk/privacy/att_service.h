#pragma once
// Tracking permission. This platform has none: the module's installer declines to install, so no
// IAttService is bound and consumers read tracking as off. AttService itself reports tracking on and
// asks for nothing.
#include <memory>

#include "engine/core/routine.h"
#include "engine/core/type.h"
#include "publisher-sdk/core/abstract_module_installer.h"

namespace QuenloSDK::Module::Core {

class IAttService {
    ENGINE_INTERFACE(IAttService, "QuenloSDK.Module.Core.IAttService", "QuenloSDK.Module.Core")

public:
    virtual ~IAttService() = default;
    virtual bool IsTrackingEnabled() const = 0;
    virtual ::Engine::Routine RequestAttAuthorization() = 0;
};

}  // namespace QuenloSDK::Module::Core

namespace QuenloSDK::Module::Att {

class AttService final : public ::QuenloSDK::Module::Core::IAttService {
    ENGINE_RECORD_POLY(AttService, void, "QuenloSDK.Module.Att.AttService", "QuenloSDK.Module.Att")

    bool IsTrackingEnabled() const override { return true; }
    ::Engine::Routine RequestAttAuthorization() override;
};

class AttModuleInstaller final : public ::QuenloSDK::Module::Core::AbstractModuleInstaller {
    ENGINE_RECORD_POLY(AttModuleInstaller, ::QuenloSDK::Module::Core::AbstractModuleInstaller,
                       "QuenloSDK.Module.Att.AttModuleInstaller", "QuenloSDK.Module.Att")

    ::QuenloSDK::Module::Core::ModuleType Module() const override {
        return ::QuenloSDK::Module::Core::ModuleType::Att;
    }
    ::Engine::Routine Initialize() override;

protected:
    void InstallModule() override;
    bool IsModuleNeedToBeInstalled() const override { return false; }

private:
    std::shared_ptr<::QuenloSDK::Module::Core::IAttService> _attService;
};

// Not a start-up entry on this platform; nothing calls it.
struct AttModuleConfiguration {
    static void Configure();
};

}  // namespace QuenloSDK::Module::Att
