#pragma once
// An installer makes bindings when the container installs it.
#include "engine/core/type.h"
#include "publisher-sdk/core/installer_priority.h"

namespace QuenloSDK::Module::Core::DependencyInjection {

class IServiceLocator;

class IServiceInstaller {
    ENGINE_INTERFACE(IServiceInstaller, "QuenloSDK.Module.Core.DependencyInjection.IServiceInstaller",
                     "QuenloSDK.Module.Core")

public:
    virtual ~IServiceInstaller() = default;
    // The installer's run-time type: the container keeps one installer per type.
    virtual const ::Engine::Type* GetType() const = 0;
    virtual InstallerPriority Priority() const = 0;
    virtual void Install(IServiceLocator& serviceLocator) = 0;
};

}  // namespace QuenloSDK::Module::Core::DependencyInjection
