/*
 * Decides whether the player still has to accept the privacy policy and holds the start-up flow
 * until that has happened. Acceptance lives in two stored integers, one for the policy and one for
 * TCF consent. The accept methods only write them, and ShowGdpr notices the change by polling
 * IsSettled. InitializeGDPR looks up the collaborators first, because both the polling and the
 * link methods depend on them.
 */
#include "publisher-sdk/privacy/privacy_policy_service.h"

#include "engine/assets/instantiate.h"
#include "engine/core/game_object.h"
#include "engine/core/waits.h"
#include "engine/storage/stored_settings.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/routine_runner.h"
#include "publisher-sdk/privacy/privacy_policy_constants.h"
#include "publisher-sdk/privacy/privacy_policy_controller.h"

namespace QuenloSDK::Module::PrivacyPolicy {

namespace Core = ::QuenloSDK::Module::Core;

void PrivacyPolicyService::Describe(::Engine::TypeBuilder<PrivacyPolicyService>& t) {
    t.Implements<IPrivacyPolicyService>();
    t.Implements<Core::DependencyInjection::IResolvable>();
}

std::string PrivacyPolicyService::PrivacyPolicyLink() const {
    return _privacyPolicySettings ? _privacyPolicySettings->_androidPrivacyPolicyLink : std::string();
}

std::string PrivacyPolicyService::TermsOfUseLink() const {
    return _privacyPolicySettings ? _privacyPolicySettings->_androidTermsLink : std::string();
}

// A key that was never written reads as 0, so a fresh install counts as not accepted.
bool PrivacyPolicyService::IsGdprAccepted() const {
    return ::Engine::StoredSettings::GetInt(PrivacyPolicyConstants::GdprKey, 0) != 0;
}

bool PrivacyPolicyService::IsTcfGdprAccepted() const {
    return ::Engine::StoredSettings::GetInt(PrivacyPolicyConstants::TcfGdprKey, 0) != 0;
}

// A stored acceptance wins over the manager's answer. Until InitializeGDPR has resolved a manager
// the result is false, so the policy flag alone then decides IsSettled.
bool PrivacyPolicyService::IsTcfGdprNeeded() const {
    if (IsTcfGdprAccepted() || !_consentManager) return false;
    return _consentManager->IsUserConsentMutable();
}

// Saved at once, so the choice doesn't depend on a later save. The window is not closed here;
// ShowGdpr does that when its wait ends.
void PrivacyPolicyService::AcceptPrivacyPolicy() {
    ::Engine::StoredSettings::SetInt(PrivacyPolicyConstants::GdprKey, 1);
    ::Engine::StoredSettings::Save();
}

void PrivacyPolicyService::AcceptTcfPrivacyPolicy() {
    ::Engine::StoredSettings::SetInt(PrivacyPolicyConstants::TcfGdprKey, 1);
    ::Engine::StoredSettings::Save();
}

void PrivacyPolicyService::OpenPrivacyPolicyLink() {
    // The presenter is resolved in InitializeGDPR; before that a call does nothing.
    if (_webPresenter) _webPresenter->Show(PrivacyPolicyLink());
}

void PrivacyPolicyService::OpenTermsOfUseLink() {
    if (_webPresenter) _webPresenter->Show(TermsOfUseLink());
}

void PrivacyPolicyService::ResolveDependencies(Core::DependencyInjection::IServiceLocator& serviceLocator) {
    if (auto settings = serviceLocator.Resolve<Core::PrivacyPolicySettings>())
        _privacyPolicySettings = std::make_shared<Core::PrivacyPolicySettings>(*settings);
}

::Engine::Routine PrivacyPolicyService::InitializeGDPR() {
    auto locator = Core::Quenlo::ServiceLocator();
    _consentManager = locator->Resolve<IConsentManager>();
    _webPresenter = locator->Resolve<Core::IWebPresenter>();
    _initObserver = locator->Resolve<Core::IInitObserver>();
    // With no consent manager the flow is just the policy window, and IsTcfGdprNeeded stays false
    // throughout.
    if (!_consentManager) {
        co_await ShowGdpr();
        co_return;
    }
    auto consentManager = _consentManager;  // kept for the whole flow
    co_await consentManager->Initialize();
    // The status is read after Initialize has finished. The form load is handed to the runner
    // instead of being awaited, so the policy window can appear while the form is still loading.
    if (consentManager->IsUserConsentMutable())
        if (auto runner = locator->Resolve<Core::IRoutineRunner>())
            runner->Run(consentManager->LoadConsentForm());
    co_await ShowGdpr();
    // Comes after ShowGdpr so that the consent form cannot open before the policy is settled.
    co_await consentManager->ShowInitialConsentForm();
}

::Engine::Routine PrivacyPolicyService::ShowGdpr() {
    // A returning player who has settled everything sees no window, and no time is recorded.
    if (IsSettled()) co_return;
    Core::Quenlo::Logger()->LogInfo(RequestMessage);
    const float startTime = _initObserver ? _initObserver->CurrentTime() : 0.0f;
    ::Engine::Ref<::Engine::GameObject> window;
    if (_privacyPolicySettings && _privacyPolicySettings->_privacyPolicyTemplate)
        window = ::Engine::Instantiate(_privacyPolicySettings->_privacyPolicyTemplate);
    if (!window || !window->GetComponent<PrivacyPolicyController>()) {
        // Nobody can accept: the policy stays not accepted and what follows keeps waiting for it.
        Core::Quenlo::Logger()->LogError(MissingWindowMessage);
        if (window) ::Engine::Object::Destroy(window);
        window = {};
    } else {
        ::Engine::Object::DontDestroyOnLoad(window);
    }
    ::Engine::WaitUntil settled{[this] { return IsSettled(); }};
    // Both conditions must hold. With the policy flag at 1, the TCF flag at 0 and a manager that
    // reports mutable consent, IsSettled is still false and the window stays until
    // AcceptTcfPrivacyPolicy has run too.
    co_await settled;
    // The window was marked to survive scene loads, so it has to be destroyed explicitly.
    if (window) ::Engine::Object::Destroy(window);
    if (_initObserver)
        _initObserver->SetModuleUnitInitTime(Core::ModuleType::PrivacyPolicy, UserTimeRecordName, startTime,
                                             true);
}

}  // namespace QuenloSDK::Module::PrivacyPolicy
