#pragma once
// The privacy module: its installer binds the privacy settings and the service; the module's start
// runs the service's flow to its end. The configuration hook (after the first scene has loaded) adds
// the installer.
#include <memory>

#include "publisher-sdk/core/abstract_module_installer.h"
#include "publisher-sdk/core/privacy_policy_settings.h"
#include "publisher-sdk/privacy/iprivacy_policy_service.h"

namespace QuenloSDK::Module::PrivacyPolicy {

class PrivacyPolicyModuleInstaller final : public ::QuenloSDK::Module::Core::AbstractModuleInstaller {
    ENGINE_RECORD_POLY(PrivacyPolicyModuleInstaller, ::QuenloSDK::Module::Core::AbstractModuleInstaller,
                       "QuenloSDK.Module.PrivacyPolicy.PrivacyPolicyModuleInstaller",
                       "QuenloSDK.Module.PrivacyPolicy")

    // Takes the privacy settings of the SDK's settings asset (none without an asset).
    PrivacyPolicyModuleInstaller();

    ::QuenloSDK::Module::Core::ModuleType Module() const override {
        return ::QuenloSDK::Module::Core::ModuleType::PrivacyPolicy;
    }
    // Marks the module started once the whole flow has ended.
    ::Engine::Routine Initialize() override;

protected:
    void InstallModule() override;

private:
    std::shared_ptr<::QuenloSDK::Module::Core::PrivacyPolicySettings> _privacyPolicySettings;
    std::shared_ptr<IPrivacyPolicyService> _privacyPolicyService;
};

struct PrivacyPolicyModuleConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.PrivacyPolicyModuleConfiguration.Configure";
    static void Configure();
    // Adds Configure to the engine's after-first-scene start-up step.
    static void RegisterRunOnLoad();
};

}  // namespace QuenloSDK::Module::PrivacyPolicy
