/*
 * Resolves the tracking service once, awaits its authorization request and then marks the module
 * initialized, with or without a service; the service's own request finishes without suspending.
 */
#include "publisher-sdk/privacy/att_service.h"

#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Att {

namespace Core = ::QuenloSDK::Module::Core;

void AttService::Describe(::Engine::TypeBuilder<AttService>& t) {
    t.Implements<Core::IAttService>();
}

::Engine::Routine AttService::RequestAttAuthorization() {
    co_return;
}

void AttModuleInstaller::Describe(::Engine::TypeBuilder<AttModuleInstaller>&) {}

void AttModuleInstaller::InstallModule() {
    ServiceLocator().Bind<Core::IAttService>()->AsSingleton<AttService>();
}

::Engine::Routine AttModuleInstaller::Initialize() {
    if (!_attService) _attService = Core::Quenlo::ServiceLocator()->Resolve<Core::IAttService>();
    // The copied shared_ptr lives in the coroutine's frame, so the service outlasts the await even
    // if the member is reset.
    auto service = _attService;
    if (service) co_await service->RequestAttAuthorization();
    set_IsInitialized(true);
}

void AttModuleConfiguration::Configure() {
    Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<AttModuleInstaller>());
}

}  // namespace QuenloSDK::Module::Att
