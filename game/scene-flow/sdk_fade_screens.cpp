/*
 * Two fade screens that replace the level events of FadeScreen with SDK events by overriding
 * Subscribe and Unsubscribe, while the covering itself stays in the inherited Show and Hide. The
 * ad screen listens between enable and disable. The privacy screen listens from SDK initialisation
 * until it is destroyed, and also runs a coroutine that uncovers once consent and policy are
 * settled.
 */
#include "game/scene-flow/sdk_fade_screens.h"

#include "engine/core/waits.h"
#include "game/integrations/ads_manager.h"
#include "game/integrations/integration_manager.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/privacy/iconsent_manager.h"
#include "publisher-sdk/privacy/iprivacy_policy_service.h"

namespace Game::Scripts::Runtime {

using ::QuenloSDK::Module::Core::Quenlo;
using ::QuenloSDK::Module::PrivacyPolicy::IConsentManager;
using ::QuenloSDK::Module::PrivacyPolicy::IPrivacyPolicyService;

void AdFadeScreen::Describe(::Engine::TypeBuilder<AdFadeScreen>&) {}

void PrivacyPolicyFadeScreen::Describe(::Engine::TypeBuilder<PrivacyPolicyFadeScreen>&) {}

// --- ads ---

void AdFadeScreen::OnEnable() {
    // The base calls the virtual Subscribe, which lands in the override below, so the ad events
    // are bound before the first Hide.
    FadeScreen::OnEnable();
    Hide();
}

void AdFadeScreen::Subscribe() {
    // Drops an earlier handler first, so a repeated call never leaves two; on the first call the
    // token is 0 and nothing happens.
    Unsubscribe();
    _adsManager = Integrations::IntegrationManager::ServiceLocator().Get<Integrations::AdsManager>();
    _interStateToken = _adsManager->onChangedInterState.Add([this](bool showing) {
        if (showing)
            Show();
        else
            Hide();
    });
}

void AdFadeScreen::Unsubscribe() {
    if (_adsManager && _interStateToken) _adsManager->onChangedInterState.Remove(_interStateToken);
    _interStateToken = 0;
}

// --- privacy policy ---

void PrivacyPolicyFadeScreen::Awake() {
    // With the SDK already up, the handler runs directly and the token stays 0, leaving OnDestroy
    // no initialisation handler to remove.
    if (Quenlo::IsInitialized()) {
        OnQuenloInitialized();
        return;
    }
    _initializedToken = Quenlo::OnInitialized().Add([this] { OnQuenloInitialized(); });
}

void PrivacyPolicyFadeScreen::OnDestroy() {
    // The handler captures this, so it must be gone before the object is.
    if (_initializedToken) Quenlo::OnInitialized().Remove(_initializedToken);
    _initializedToken = 0;
    Unsubscribe();
}

void PrivacyPolicyFadeScreen::ConsentChanged(bool isActive) {
    if (isActive)
        Show();
    else
        Hide();
}

void PrivacyPolicyFadeScreen::OnQuenloInitialized() {
    Subscribe();
    const auto& locator = Quenlo::ServiceLocator();
    _consentManager = locator->Resolve<IConsentManager>();
    _privacyPolicyService = locator->Resolve<IPrivacyPolicyService>();
    StartCoroutine(WaitToHide());
}

void PrivacyPolicyFadeScreen::Subscribe() {
    Unsubscribe();
    // Remembered so that Unsubscribe removes the handlers from the very manager they were added
    // to.
    _subscribed = Quenlo::ServiceLocator()->Resolve<IConsentManager>();
    if (!_subscribed) return;
    _formShowedToken = _subscribed->OnConsentFormShowed().Add([this] { Show(); });
    _formClosedToken = _subscribed->OnConsentFormClosed().Add([this] { Hide(); });
}

void PrivacyPolicyFadeScreen::Unsubscribe() {
    if (_subscribed) {
        _subscribed->OnConsentFormShowed().Remove(_formShowedToken);
        _subscribed->OnConsentFormClosed().Remove(_formClosedToken);
    }
    _subscribed.reset();
    _formShowedToken = _formClosedToken = 0;
}

::Engine::Routine PrivacyPolicyFadeScreen::WaitToHide() {
    // Local copies keep both services alive across the waits, whatever happens to the members. A
    // missing service skips its wait; with both missing, Hide is reached without suspending.
    const std::shared_ptr<IConsentManager> consent = _consentManager;
    const std::shared_ptr<IPrivacyPolicyService> policy = _privacyPolicyService;
    if (consent && consent->IsConsentFormAvailable()) {
        ::Engine::WaitUntil settled{
            [consent] { return consent->IsUserConsentMutable() || consent->IsUserConsentRequired(); }};
        co_await settled;
    }
    if (policy && !policy->IsGdprAccepted()) {
        ::Engine::WaitUntil accepted{[policy] { return policy->IsGdprAccepted(); }};
        co_await accepted;
    }
    Hide();
}

}  // namespace Game::Scripts::Runtime
