/*
 * Ties scene objects to the SDK: it times the unresponsive-frame checker around the first level
 * load, switches objects by consent form or platform, and routes a button click to a privacy
 * screen. In AnrCheckerStarter the SDK's initialisation supplies the checker and the level load
 * sets _levelLoaded, in either order, so both handlers test what the other has left. Subscriptions
 * are kept as tokens, zero meaning none, and OnDestroy removes those still held.
 */
#include "game/integrations/integration_components.h"

#include "engine/core/application.h"
#include "engine/core/waits.h"
#include "engine/ui/button.h"
#include "publisher-sdk/anr-checker/ianr_checker.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/privacy/quenlo_privacy_policy.h"
#include "studio/scene-management/world_graph_manager.h"

namespace Game::Scripts::Runtime::Integrations {

namespace Sdk = ::QuenloSDK::Module::Core;
using ::QuenloSDK::Module::PrivacyPolicy::QuenloPrivacyPolicy;
using ::Tarnwick::SceneManagement::Runtime::WorldGraphManager;

// The waiting lambda holds pending by reference, so the token must outlive the subscription. It is
// zeroed before action runs, so action already sees nothing pending.
void AfterQuenloInitialized(::Engine::EventToken& pending, std::function<void()> action) {
    if (Sdk::Quenlo::IsInitialized()) {
        action();
        return;
    }
    pending = Sdk::Quenlo::OnInitialized().Add([&pending, action = std::move(action)] {
        pending = 0;
        action();
    });
}

void AnrCheckerStarter::Describe(::Engine::TypeBuilder<AnrCheckerStarter>&) {}

// Subscribing here rather than in Start also catches a level that finishes loading between the
// two.
void AnrCheckerStarter::Awake() {
    _afterLoadToken = WorldGraphManager::Level().AfterLoad().Add(
        [this](const auto&, const auto&, ::Engine::Scene) { OneShotLevelLoaded(); });
}

void AnrCheckerStarter::Start() {
    AfterQuenloInitialized(_initializedToken, [this] { OnQuenloInitialized(); });
}

void AnrCheckerStarter::OnQuenloInitialized() {
    _anrChecker = Sdk::Quenlo::ServiceLocator()->Resolve<Sdk::IAnrChecker>();
    // Once the level is in, stopping the checker could leave it off for good, since
    // OneShotLevelLoaded does not run again to start it.
    if (_anrChecker && !_levelLoaded) _anrChecker->StopChecking();
}

void AnrCheckerStarter::OneShotLevelLoaded() {
    if (_afterLoadToken) WorldGraphManager::Level().AfterLoad().Remove(_afterLoadToken);
    _afterLoadToken = 0;
    _levelLoaded = true;
    StartCoroutine(StartNextFrame());
}

::Engine::Routine AnrCheckerStarter::StartNextFrame() {
    co_await ::Engine::NextFrame{};
    // The checker is still null if the SDK has not initialised by this frame, and then nothing is
    // started.
    if (_anrChecker) _anrChecker->StartChecking();
}

void AnrCheckerStarter::OnDestroy() {
    if (_afterLoadToken) WorldGraphManager::Level().AfterLoad().Remove(_afterLoadToken);
    if (_initializedToken) Sdk::Quenlo::OnInitialized().Remove(_initializedToken);
    _afterLoadToken = _initializedToken = 0;
}

void CMPChecker::Describe(::Engine::TypeBuilder<CMPChecker>& t) {
    t.Field("_content", &CMPChecker::_content).SerializeField();
    t.Field("_isInvert", &CMPChecker::_isInvert).SerializeField();
}

void CMPChecker::OnEnable() {
    // The content shows when the two flags differ: form available and not inverted, or no form and
    // inverted. The answer is read only on enabling.
    if (_content) _content->SetActive(QuenloPrivacyPolicy::IsConsentFormAvailable() != _isInvert);
}

void DisableAtPlatform::Describe(::Engine::TypeBuilder<DisableAtPlatform>& t) {
    t.Field("_ignoreInEdtior", &DisableAtPlatform::_ignoreInEdtior).SerializeField();
    t.Field("_andorid", &DisableAtPlatform::_andorid).SerializeField();
    t.Field("_ios", &DisableAtPlatform::_ios).SerializeField();
}

void DisableAtPlatform::OnEnable() {
    if (::Engine::Application::platform() != ::Engine::RuntimePlatform::Android) return;
    // Leaves an object already in the wanted state alone, which also ends the chain if SetActive
    // leads back into OnEnable.
    if (gameObject()->activeSelf() == !_andorid) return;
    gameObject()->SetActive(!_andorid);
}

void PrivacyButton::Describe(::Engine::TypeBuilder<PrivacyButton>& t) {
    t.Field("_privacyAction", &PrivacyButton::_privacyAction).SerializeField();
}

void PrivacyButton::Start() {
    if (auto button = GetComponent<::Engine::Button>())
        button->onClick().AddListener(this, &PrivacyButton::Call);
}

void PrivacyButton::Call() {
    switch (_privacyAction) {
        case PrivacyAction::PrivacySettings:
            QuenloPrivacyPolicy::ShowUpdateConsentForm();
            break;
        case PrivacyAction::PrivacyPolicyLink:
            QuenloPrivacyPolicy::ShowPrivacyPolicy();
            break;
        case PrivacyAction::TermOfUseLink:
            QuenloPrivacyPolicy::ShowTermsOfUse();
            break;
    }
}

}  // namespace Game::Scripts::Runtime::Integrations
