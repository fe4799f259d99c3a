#pragma once
// QuenloPrivacyPolicy: what the game calls for privacy: open the policy or the terms, show the consent
// form again, reset the consent status, and hear when a consent form closes. The consent manager and
// the service are resolved from the SDK's container on first use and kept (asked again while none).
#include <memory>

#include "engine/core/base/event.h"
#include "publisher-sdk/core/privacy_policy_settings.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/privacy/iconsent_manager.h"
#include "publisher-sdk/privacy/iprivacy_policy_service.h"

namespace QuenloSDK::Module::PrivacyPolicy {

class QuenloPrivacyPolicy final {
public:
    static constexpr const char* FormClosedMessage = "CMP form closed.";
    static constexpr const char* RunOnLoadName = "QuenloSDK.QuenloPrivacyPolicy.Setup";

    QuenloPrivacyPolicy() = delete;

    static bool IsConsentFormAvailable();
    static void ShowUpdateConsentForm();
    static void ResetConsentFormStatus();
    static void ShowPrivacyPolicy();
    static void ShowTermsOfUse();
    static std::shared_ptr<IConsentManager> ConsentManager();
    static std::shared_ptr<IPrivacyPolicyService> PrivacyPolicyService();
    static ::Engine::EventSink<>& OnConsentFormClosed();

    // Subscribes to the SDK root's start: then the consent manager's closings are relayed.
    static void Setup();
    // Adds Setup to the engine's before-first-scene start-up step.
    static void RegisterRunOnLoad();

private:
    struct Statics;
    static Statics& State();
    static void OnQuenloInitStarted();
};

// Localises the privacy window: fills the bound texts, or binds these as the texts.
struct PrivacyPolicyExtensions {
    static void SetPrivacyPolicyTexts(::QuenloSDK::Module::Core::Configuration& configuration,
                                      const ::QuenloSDK::Module::Core::PrivacyPolicyTexts& texts);
};

}  // namespace QuenloSDK::Module::PrivacyPolicy
