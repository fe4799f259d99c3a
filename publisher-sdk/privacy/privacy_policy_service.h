#pragma once
// PrivacyPolicyService: acceptance kept in the application's stored settings, links opened through the
// web presenter, and the start-up flow: consent status, the privacy window until the policy is
// accepted, then the consent manager's initial form.
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/type.h"
#include "publisher-sdk/core/bind_info.h"
#include "publisher-sdk/core/init_observer.h"
#include "publisher-sdk/core/privacy_policy_settings.h"
#include "publisher-sdk/core/web_presenter.h"
#include "publisher-sdk/privacy/iconsent_manager.h"
#include "publisher-sdk/privacy/iprivacy_policy_service.h"

namespace QuenloSDK::Module::PrivacyPolicy {

class PrivacyPolicyService final : public IPrivacyPolicyService,
                                   public ::QuenloSDK::Module::Core::DependencyInjection::IResolvable {
    ENGINE_RECORD_POLY(PrivacyPolicyService, void, "QuenloSDK.Module.PrivacyPolicy.PrivacyPolicyService",
                       "QuenloSDK.Module.PrivacyPolicy")

    static constexpr const char* RequestMessage = "Request GDPR";
    static constexpr const char* UserTimeRecordName = "user_gdpr_time";
    static constexpr const char* MissingWindowMessage =
        "Privacy window template has no PrivacyPolicyController: the privacy policy stays not accepted";

    PrivacyPolicyService() = default;
    PrivacyPolicyService(const PrivacyPolicyService&) = delete;
    PrivacyPolicyService& operator=(const PrivacyPolicyService&) = delete;

    std::string PrivacyPolicyLink() const override;
    std::string TermsOfUseLink() const override;
    bool IsGdprAccepted() const override;
    bool IsTcfGdprAccepted() const override;
    bool IsTcfGdprNeeded() const override;
    ::Engine::Routine InitializeGDPR() override;
    void AcceptPrivacyPolicy() override;
    void OpenPrivacyPolicyLink() override;
    void OpenTermsOfUseLink() override;
    void AcceptTcfPrivacyPolicy() override;

    // Keeps a copy of the bound settings (the bound section lives in an asset that may go away).
    void ResolveDependencies(
        ::QuenloSDK::Module::Core::DependencyInjection::IServiceLocator& serviceLocator) override;

    const std::shared_ptr<IConsentManager>& ConsentManager() const { return _consentManager; }

private:
    ::Engine::Routine ShowGdpr();
    bool IsSettled() const { return IsGdprAccepted() && !IsTcfGdprNeeded(); }

    std::shared_ptr<::QuenloSDK::Module::Core::PrivacyPolicySettings> _privacyPolicySettings;
    std::shared_ptr<IConsentManager> _consentManager;
    std::shared_ptr<::QuenloSDK::Module::Core::IWebPresenter> _webPresenter;
    std::shared_ptr<::QuenloSDK::Module::Core::IInitObserver> _initObserver;
};

}  // namespace QuenloSDK::Module::PrivacyPolicy
