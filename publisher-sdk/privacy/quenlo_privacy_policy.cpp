/*
 * Gives the game static calls for privacy and forwards them to a consent manager and a policy
 * service found in the SDK's container. All state sits in one Statics object reached through
 * State(). The relay of closed forms is built in steps: RegisterRunOnLoad queues Setup, Setup
 * waits for the SDK's start, and OnQuenloInitStarted then subscribes to the manager. Game code
 * subscribes to the event kept here, so it can do so before a manager exists.
 */
#include "publisher-sdk/privacy/quenlo_privacy_policy.h"

#include "engine/core/base/tagged_static.h"
#include "engine/core/run_on_load.h"
#include "publisher-sdk/core/iservice_locator.h"

namespace QuenloSDK::Module::PrivacyPolicy {

namespace Core = ::QuenloSDK::Module::Core;

struct QuenloPrivacyPolicy::Statics {
    std::shared_ptr<IConsentManager> _consentManager;
    std::shared_ptr<IPrivacyPolicyService> _privacyPolicyService;
    ::Engine::Event<> _onConsentFormClosed;
    ::Engine::EventToken _initStartedToken = 0;

    // Returns to the state before first use: the getters resolve again, and the zero token lets
    // Setup subscribe again.
    void Reset() {
        _consentManager.reset();
        _privacyPolicyService.reset();
        _onConsentFormClosed.Clear();
        _initStartedToken = 0;
    }
};

QuenloPrivacyPolicy::Statics& QuenloPrivacyPolicy::State() {
    struct StateTag;
    return ::Engine::TaggedStatic<Statics, StateTag>();
}

std::shared_ptr<IConsentManager> QuenloPrivacyPolicy::ConsentManager() {
    auto& state = State();
    if (!state._consentManager)
        state._consentManager = Core::Quenlo::ServiceLocator()->Resolve<IConsentManager>();
    return state._consentManager;
}

std::shared_ptr<IPrivacyPolicyService> QuenloPrivacyPolicy::PrivacyPolicyService() {
    auto& state = State();
    if (!state._privacyPolicyService)
        state._privacyPolicyService = Core::Quenlo::ServiceLocator()->Resolve<IPrivacyPolicyService>();
    return state._privacyPolicyService;
}

::Engine::EventSink<>& QuenloPrivacyPolicy::OnConsentFormClosed() {
    return State()._onConsentFormClosed;
}

// False also stands for "no manager bound"; the caller can't tell the two cases apart.
bool QuenloPrivacyPolicy::IsConsentFormAvailable() {
    auto manager = ConsentManager();
    return manager && manager->IsConsentFormAvailable();
}

// Without a manager this does nothing and reports nothing, as do the three calls below.
void QuenloPrivacyPolicy::ShowUpdateConsentForm() {
    if (auto manager = ConsentManager()) manager->TryShowUpdateConsentForm();
}

void QuenloPrivacyPolicy::ResetConsentFormStatus() {
    if (auto manager = ConsentManager()) manager->ResetConsentStatus();
}

void QuenloPrivacyPolicy::ShowPrivacyPolicy() {
    if (auto service = PrivacyPolicyService()) service->OpenPrivacyPolicyLink();
}

void QuenloPrivacyPolicy::ShowTermsOfUse() {
    if (auto service = PrivacyPolicyService()) service->OpenTermsOfUseLink();
}

void QuenloPrivacyPolicy::Setup() {
    auto& state = State();
    // A nonzero token marks the subscription as made. It is not cleared after the start event, so
    // a later Setup call adds nothing either.
    if (state._initStartedToken) return;
    state._initStartedToken =
        Core::Quenlo::OnInitializationStarted().Add(&QuenloPrivacyPolicy::OnQuenloInitStarted);
}

void QuenloPrivacyPolicy::OnQuenloInitStarted() {
    auto& state = State();
    // Unsubscribing first keeps a repeated start event from adding a second relay, which would
    // raise each closing twice.
    Core::Quenlo::OnInitializationStarted().Remove(state._initStartedToken);
    // A manager must be resolvable by now for its closings to reach the game, because the relay is
    // attached only here.
    auto manager = ConsentManager();
    if (!manager) return;
    manager->OnConsentFormClosed().Add([] {
        Core::Quenlo::Logger()->LogInfo(FormClosedMessage);
        State()._onConsentFormClosed.Raise();
    });
}

void QuenloPrivacyPolicy::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad, RunOnLoadName,
                                  &QuenloPrivacyPolicy::Setup);
}

void PrivacyPolicyExtensions::SetPrivacyPolicyTexts(Core::Configuration&,
                                                    const Core::PrivacyPolicyTexts& texts) {
    auto locator = Core::Quenlo::ServiceLocator();
    // Texts that are already bound are updated in place, so their holders keep the same object.
    // Otherwise a copy is bound, and the caller's texts need not outlive this call.
    if (auto bound = locator->Resolve<Core::PrivacyPolicyTexts>())
        bound->FillTexts(texts);
    else
        locator->Bind<Core::PrivacyPolicyTexts>()->FromInstance(
            std::make_shared<Core::PrivacyPolicyTexts>(texts));
}

}  // namespace QuenloSDK::Module::PrivacyPolicy
