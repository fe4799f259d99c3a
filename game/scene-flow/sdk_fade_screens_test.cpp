/*
 * Checks both SDK fade screens without real fades: runners flip one shared flag, covered, when
 * their tween completes, so the flag tells which fade was applied last. The fixture builds each
 * screen on an inactive object, and the tests activate it, raise the ads or consent events as
 * their owner would and read the flag. The privacy test runs twice, with the screen created before
 * and after the SDK starts.
 */
#include "game/scene-flow/sdk_fade_screens.h"

#include <gtest/gtest.h>

#include "engine/testing/event_access.h"

#include "engine/core/game_object.h"
#include "game/integrations/ads_manager.h"
#include "game/integrations/integration_manager.h"
#include "publisher-sdk/analytics/analytics_test_support.h"
#include "publisher-sdk/privacy/iprivacy_policy_service.h"
#include "publisher-sdk/privacy/privacy_test_support.h"
#include "studio/scene-management/world_graph_manager.h"
#include "studio/tweening/tween.h"
#include "studio/tweening/tween_engines.h"
#include "studio/tweening/tween_handle.h"

namespace Game::Scripts::Runtime {

// A runner whose tweens set a shared cover flag when they complete.
class CoverRunner : public ::Tarnwick::Tweening::Runtime::TweenRunnerBase {
    ENGINE_TYPE_PLAIN(CoverRunner, ::Tarnwick::Tweening::Runtime::TweenRunnerBase, "Tests.CoverRunner",
                      "Tests")

public:
    // Must be set before a tween is built, because the completion callback writes through it
    // without a check.
    bool* cover = nullptr;
    bool value = false;
    ::Tarnwick::Tweening::Runtime::ITweenHandlePtr ConstructTween() override {
        auto handle = ::Tarnwick::Tweening::Runtime::Tween::Create(0.5f);
        // Pointer and value are copied when the tween is built, so later changes to the runner do
        // not reach it. The screen applies the end state at once, which is why tests see the flag
        // change without waiting the 0.5 s.
        handle.AddOnComplete([c = cover, v = value] { *c = v; });
        return std::make_shared<::Tarnwick::Tweening::Runtime::TweenHandle>(handle);
    }

protected:
    ::Tarnwick::Tweening::Runtime::ITweenHandlePtr GetHandle() override { return nullptr; }
    void Run_Internal() override {}
};

namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::QuenloSDK::Module::Core::Quenlo;
namespace Privacy = ::QuenloSDK::Module::PrivacyPolicy;

// Policy service whose acceptance is a plain flag, so a test can decide in which frame the
// coroutine's condition becomes true.
class FakePolicyService final : public Privacy::IPrivacyPolicyService {
public:
    bool accepted = false;
    std::string PrivacyPolicyLink() const override { return {}; }
    std::string TermsOfUseLink() const override { return {}; }
    bool IsGdprAccepted() const override { return accepted; }
    bool IsTcfGdprAccepted() const override { return accepted; }
    bool IsTcfGdprNeeded() const override { return false; }
    ::Engine::Routine InitializeGDPR() override { co_return; }
    void AcceptPrivacyPolicy() override { accepted = true; }
    void OpenPrivacyPolicyLink() override {}
    void OpenTermsOfUseLink() override {}
    void AcceptTcfPrivacyPolicy() override { accepted = true; }
};

class SdkFadeScreenTest : public ::QuenloSDK::Module::Analytics::Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        ::Tarnwick::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
    }
    // An inactive object with the screen and its two fades; the caller activates it.
    template <class S>
    Ref<S> MakeScreen() {
        auto object = GameObject::Create("fade");
        // Awake and OnEnable wait for the caller's activation, by which time set_Fades has
        // supplied both runners.
        object->SetActive(false);
        auto in = object->AddComponent<CoverRunner>();
        in->cover = &covered;
        in->value = true;
        // Its value keeps the default false, so completing this fade clears the flag that the
        // other one sets.
        auto out = object->AddComponent<CoverRunner>();
        out->cover = &covered;
        auto screen = object->AddComponent<S>();
        screen->set_Fades(in, out);
        return screen;
    }
    Ref<Integrations::AdsManager> RegisterAds() {
        GameObject::Create("integrations")->AddComponent<Integrations::IntegrationManager>();
        auto holder = GameObject::Create("ads");
        // The ads manager is registered by hand and its object stays inactive; the screen needs
        // only its event.
        holder->SetActive(false);
        auto ads = holder->AddComponent<Integrations::AdsManager>();
        Integrations::IntegrationManager::ServiceLocator().Register(ads);
        return ads;
    }
    // Starts covered, so a Hide on enable shows up as a change to false.
    bool covered = true;
};

TEST_F(SdkFadeScreenTest, AdCoverIsOffOnEnableAndFollowsTheInterstitialUntilDisabled) {
    // Registration comes before activation, since the screen looks the manager up while it is
    // being enabled.
    auto ads = RegisterAds();
    auto screen = MakeScreen<AdFadeScreen>();
    screen->gameObject()->SetActive(true);
    EXPECT_FALSE(covered);
    ::Engine::Testing::RaiseAsOwner(ads->onChangedInterState, true);
    EXPECT_TRUE(covered);
    ::Engine::Testing::RaiseAsOwner(ads->onChangedInterState, false);
    EXPECT_FALSE(covered);
    // Level events are not its business.
    ::Engine::Testing::RaiseAsOwner(ads->onChangedInterState, true);
    ::Engine::Testing::RaiseAsOwner(
        ::Tarnwick::SceneManagement::Runtime::WorldGraphManager::Level().AfterLoad(),
        Ref<::Tarnwick::SceneManagement::Runtime::WorldGraphManager>{},
        Ref<::Tarnwick::SceneManagement::Runtime::SceneHandle>{}, ::Engine::Scene{});
    // The level event would fade out a plain FadeScreen; the ad screen's Subscribe does not call
    // the base one, so the cover stays.
    EXPECT_TRUE(covered);
    // Disabling removes the handler, so the false raised next no longer uncovers.
    screen->gameObject()->SetActive(false);
    ::Engine::Testing::RaiseAsOwner(ads->onChangedInterState, false);
    EXPECT_TRUE(covered);
}

TEST_F(SdkFadeScreenTest, AdCoverWithoutAnAdsManagerFailsAsNotRegistered) {
    GameObject::Create("integrations")->AddComponent<Integrations::IntegrationManager>();
    auto screen = MakeScreen<AdFadeScreen>();
    screen->gameObject()->SetActive(true);  // the engine logs what enabling throws
    bool reported = false;
    for (auto type : {::Engine::LogType::Exception, ::Engine::LogType::Error})
        for (const std::string& m : Logs(type)) reported |= m.find("is not registered") != std::string::npos;
    EXPECT_TRUE(reported);
}

struct PrivacyCase {
    const char* name;
    // Picks the branch of Awake: false waits for the initialisation event, true finds the SDK
    // ready and subscribes at once.
    bool createAfterInit;
};

class PrivacyFadeTest : public SdkFadeScreenTest, public ::testing::WithParamInterface<PrivacyCase> {};

TEST_P(PrivacyFadeTest, StaysCoveredUntilConsentIsSettledAndThePolicyAccepted) {
    auto consent = std::make_shared<Privacy::Testing::FakeConsentManager>(false, false);
    auto policy = std::make_shared<FakePolicyService>();
    // Both fakes are bound before the SDK starts, because the screen resolves them as soon as it
    // learns of the initialisation.
    Quenlo::ServiceLocator()->Bind<Privacy::IConsentManager>()->FromInstance(consent);
    Quenlo::ServiceLocator()->Bind<Privacy::IPrivacyPolicyService>()->FromInstance(policy);
    Ref<PrivacyPolicyFadeScreen> screen;
    auto create = [&] {
        screen = MakeScreen<PrivacyPolicyFadeScreen>();
        screen->gameObject()->SetActive(true);
    };
    if (!GetParam().createAfterInit) create();
    EXPECT_TRUE(covered);  // left as the scene set it before the SDK starts
    StartSdk(false);
    // Bounded at 200 frames, so a start that never completes fails at the assertion instead of
    // hanging.
    for (int i = 0; i < 200 && !Quenlo::IsInitialized(); ++i) Frames(1);
    ASSERT_TRUE(Quenlo::IsInitialized());
    if (GetParam().createAfterInit) create();

    // Cleared by hand, so the next true can only come from the form event calling Show.
    covered = false;
    ::Engine::Testing::RaiseAsOwner(consent->OnConsentFormShowed());
    EXPECT_TRUE(covered);
    // Gives the waiting coroutine several chances to uncover too early while the policy is still
    // refused.
    Frames(3);
    EXPECT_TRUE(covered);  // the policy is not accepted yet
    policy->accepted = true;
    // Lets the coroutine see the accepted policy and reach its Hide. The form events raised
    // afterwards show that the handlers outlive it.
    Frames(2);
    EXPECT_FALSE(covered);
    ::Engine::Testing::RaiseAsOwner(consent->OnConsentFormShowed());
    EXPECT_TRUE(covered);
    ::Engine::Testing::RaiseAsOwner(consent->OnConsentFormClosed());
    EXPECT_FALSE(covered);
    screen->ConsentChanged(true);
    EXPECT_TRUE(covered);

    GameObject::Destroy(screen->gameObject());
    // Lets the destruction reach OnDestroy, which drops the form handlers; the closing event below
    // would otherwise clear the flag.
    Frames(1);
    ::Engine::Testing::RaiseAsOwner(consent->OnConsentFormClosed());
    EXPECT_TRUE(covered);
}

// The case name becomes the test's suffix, as in Start/PrivacyFadeTest with BeforeSdkInit, so it
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Start, PrivacyFadeTest,
                         ::testing::Values(PrivacyCase{"BeforeSdkInit", false},
                                           PrivacyCase{"AfterSdkInit", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game::Scripts::Runtime
