#pragma once
// Base of installers: keeps the container it is installed into (Quenlo's container until then).
#include "publisher-sdk/core/iservice_locator.h"

namespace QuenloSDK::Module::Core::DependencyInjection {

class AbstractServiceInstaller : public IServiceInstaller {
    ENGINE_RECORD_POLY(AbstractServiceInstaller, void,
                       "QuenloSDK.Module.Core.DependencyInjection.AbstractServiceInstaller",
                       "QuenloSDK.Module.Core")

    ~AbstractServiceInstaller() override = default;

    IServiceLocator& ServiceLocator() const;
    void Install(IServiceLocator& serviceLocator) override;

protected:
    virtual void Install() = 0;

private:
    IServiceLocator* _serviceLocator = nullptr;
};

}  // namespace QuenloSDK::Module::Core::DependencyInjection
