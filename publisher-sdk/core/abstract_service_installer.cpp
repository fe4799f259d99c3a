/*
 * Gives installers their container, falling back to Quenlo's while none has been passed in.
 */
#include "publisher-sdk/core/abstract_service_installer.h"

#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Core::DependencyInjection {

void AbstractServiceInstaller::Describe(::Engine::TypeBuilder<AbstractServiceInstaller>& t) {
    t.Implements<IServiceInstaller>();
}

IServiceLocator& AbstractServiceInstaller::ServiceLocator() const {
    if (_serviceLocator) return *_serviceLocator;
    return *::QuenloSDK::Module::Core::Quenlo::ServiceLocator();
}

void AbstractServiceInstaller::Install(IServiceLocator& serviceLocator) {
    // Stored before Install() runs, because overrides call ServiceLocator(). The pointer does not
    // own the container, which must outlive its use here.
    _serviceLocator = &serviceLocator;
    Install();
}

}  // namespace QuenloSDK::Module::Core::DependencyInjection
