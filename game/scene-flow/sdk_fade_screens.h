#pragma once
// Fade screens driven by the publisher SDK instead of level events.
//   AdFadeScreen: uncovered once enabled; covers while the ads manager (from the integration
//   registry, which must hold one) reports an interstitial, uncovers when it ends.
//   PrivacyPolicyFadeScreen: once the SDK is initialised (at once if it already is) it covers
//   while the consent form is open, and uncovers when consent is settled (mutable or required,
//   when a form is available) and the privacy policy is accepted. Before that it leaves the
//   cover as the scene set it. ConsentChanged(bool) covers or uncovers on request.
#include <memory>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type.h"
#include "game/scene-flow/screen_fades.h"

namespace Game::Scripts::Runtime::Integrations {
class AdsManager;
}
namespace QuenloSDK::Module::PrivacyPolicy {
class IConsentManager;
class IPrivacyPolicyService;
}  // namespace QuenloSDK::Module::PrivacyPolicy

namespace Game::Scripts::Runtime {

class AdFadeScreen : public FadeScreen {
    ENGINE_TYPE(AdFadeScreen, FadeScreen, "Game.Scripts.Runtime.AdFadeScreen", "Game.Scripts")

public:
    void OnEnable() override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    ::Engine::Ref<Integrations::AdsManager> _adsManager;
    ::Engine::EventToken _interStateToken = 0;
};

class PrivacyPolicyFadeScreen : public FadeScreen {
    ENGINE_TYPE(PrivacyPolicyFadeScreen, FadeScreen, "Game.Scripts.Runtime.PrivacyPolicyFadeScreen",
                "Game.Scripts")

public:
    void Awake() override;
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroy() override;
    void ConsentChanged(bool isActive);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnQuenloInitialized();
    ::Engine::Routine WaitToHide();

    std::shared_ptr<::QuenloSDK::Module::PrivacyPolicy::IConsentManager> _consentManager;
    std::shared_ptr<::QuenloSDK::Module::PrivacyPolicy::IPrivacyPolicyService> _privacyPolicyService;
    std::shared_ptr<::QuenloSDK::Module::PrivacyPolicy::IConsentManager> _subscribed;
    ::Engine::EventToken _initializedToken = 0;
    ::Engine::EventToken _formShowedToken = 0;
    ::Engine::EventToken _formClosedToken = 0;
};

}  // namespace Game::Scripts::Runtime
