/*
 * Puts the privacy settings and the privacy service into the SDK's service locator and then drives
 * the service's start-up flow. The constructor publishes the settings, InstallModule binds the
 * service, and Initialize resolves that service again through the locator, so the binding has to
 * be in place before Initialize runs. Configure is the entry point that hands a new installer to
 * the locator.
 */
#include "publisher-sdk/privacy/privacy_policy_module_installer.h"

#include "engine/core/run_on_load.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/privacy/privacy_policy_service.h"

namespace QuenloSDK::Module::PrivacyPolicy {

namespace Core = ::QuenloSDK::Module::Core;

void PrivacyPolicyModuleInstaller::Describe(::Engine::TypeBuilder<PrivacyPolicyModuleInstaller>&) {}

PrivacyPolicyModuleInstaller::PrivacyPolicyModuleInstaller() {
    auto settings = Core::Quenlo::Settings();
    // Without settings the member stays null and this constructor binds nothing.
    if (!settings) return;
    // A copy: the asset's section would dangle once the asset is unloaded.
    _privacyPolicySettings =
        std::make_shared<Core::PrivacyPolicySettings>(settings->GetPrivacyPolicySettings());
    Core::Quenlo::ServiceLocator()->Bind<Core::PrivacyPolicySettings>()->FromInstance(_privacyPolicySettings);
}

void PrivacyPolicyModuleInstaller::InstallModule() {
    ServiceLocator().Bind<IPrivacyPolicyService>()->AsSingleton<PrivacyPolicyService>();
}

::Engine::Routine PrivacyPolicyModuleInstaller::Initialize() {
    _privacyPolicyService = Core::Quenlo::ServiceLocator()->Resolve<IPrivacyPolicyService>();
    auto service = _privacyPolicyService;  // alive for the whole flow
    // A missing service doesn't hold up the module: the flag below is set at once. With a service
    // it is set only after the policy is accepted and the initial consent form is done.
    if (service) co_await service->InitializeGDPR();
    set_IsInitialized(true);
}

void PrivacyPolicyModuleConfiguration::Configure() {
    Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<PrivacyPolicyModuleInstaller>());
}

void PrivacyPolicyModuleConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &PrivacyPolicyModuleConfiguration::Configure);
}

}  // namespace QuenloSDK::Module::PrivacyPolicy
