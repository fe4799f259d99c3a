/*
 * Runs the ads manager against the real advertising module on a local mediation network, stepping
 * frames by hand. The fixture boots the SDK and binds the network; Make then builds the
 * integration root, and StartSdkAndLevel brings up the facade before faking a level load, because
 * the manager listens for level loads only once the SDK has started. The network answers on later
 * frames, so tests poll with a frame limit instead of expecting results at once. The last tests
 * exercise neighbouring integration components: the watchdog starter, the consent switch, the
 * privacy button and the platform switch.
 */
#include "game/integrations/ads_manager.h"

#include <gtest/gtest.h>

#include "engine/testing/event_access.h"

#include "engine/core/game_object.h"
#include "engine/core/network_reachability.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "game/integrations/integration_components.h"
#include "game/timing/game_pause.h"
#include "publisher-sdk/advertising/advertising_module_installer.h"
#include "publisher-sdk/advertising/advertising_types.h"
#include "publisher-sdk/advertising/local_mediation_network.h"
#include "publisher-sdk/advertising/mediation_ads.h"
#include "publisher-sdk/advertising/quenlo_advertising.h"
#include "publisher-sdk/analytics/analytics_test_support.h"
#include "publisher-sdk/anr-checker/ianr_checker.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/privacy/privacy_test_support.h"
#include "studio/components/safe_area_fitter.h"
#include "studio/scene-management/world_graph_manager.h"

namespace Game::Scripts::Runtime::Integrations {
namespace {

namespace Ads = ::QuenloSDK::Module::Advertising;
namespace Sdk = ::QuenloSDK::Module::Core;
using Facade = Ads::QuenloAdvertising;
using ::Tarnwick::MVVM::Runtime::ValueProvider;
using ::Tarnwick::SceneManagement::Runtime::WorldGraphManager;

// A JSON fragment, not a whole object: the leading comma continues the text that Boot supplies.
// The rewarded unit's id is used again by CloseNow below.
constexpr const char* Settings = R"(,
    "_advertisingSettings": {"_isMediationEnabled": true, "_isAdAutoLoadingEnabled": false},
    "_mediationSdkSettings": {"_sdkKey": "k",
        "_rewardedVideoSettings": {"_adUnitId": "reward-unit"},
        "_interstitialSettings": {"_adUnitId": "inter-unit"},
        "_bannerSettings": {"_adUnitId": "banner-unit"}})";

// Only the notification is faked; no scene is loaded. Empty references are enough because the
// manager's handler ignores its arguments.
void LevelLoaded() {
    ::Engine::Testing::RaiseAsOwner(
        WorldGraphManager::Level().AfterLoad(), ::Engine::Ref<WorldGraphManager>{},
        ::Engine::Ref<::Tarnwick::SceneManagement::Runtime::SceneHandle>{}, ::Engine::Scene{});
}

// The SDK with the advertising module over the local mediation network (answers on later frames),
// and the integration root with the ads manager.
class AdsManagerTest : public ::QuenloSDK::Module::Analytics::Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        Boot(Settings);
        ::QuenloSDK::Module::AdNetwork::RegisterTypes();
        // Kept in a member so that tests can script failures and close ads by hand. It is bound
        // before the two Configure calls that set up advertising.
        network = std::make_shared<Ads::LocalMediationNetwork>();
        Sdk::Quenlo::ServiceLocator()->Bind<Ads::IMediationSdk>()->FromInstance(network);
        Ads::AdvertisingModuleConfiguration::Configure();
        Ads::MediationAdvertisingConfiguration::Configure();
    }
    // The default rules ask for level 0 and a 30-second cooldown, so an ordinary test meets no
    // level refusal.
    void Make(const std::string& params = "0;30;*", int level = 1) {
        root = ::Engine::GameObject::Create("integrations");
        // Everything is assembled while inactive, so the rules, the flag and the level number are
        // in place before any component wakes and reads them.
        root->SetActive(false);
        auto child = ::Engine::GameObject::Create("ads", root->transform().Get());
        ads = child->AddComponent<AdsManager>();
        ads->set_RawParams(ValueProvider<std::optional<std::string>>(std::optional<std::string>(params)));
        ads->set_NoAdsState(ValueProvider<bool>(noAds));
        root->AddComponent<IntegrationManager>()->set_LevelNumber(ValueProvider<int>(level));
        root->SetActive(true);
        Frames(1);
    }
    void StartSdkAndLevel() {
        StartSdk();
        // Gives up after 200 frames. The assertion below leaves only this helper when it fails,
        // not the calling test.
        for (int i = 0; i < 200 && !Facade::Instance(); ++i) Frames(1);
        ASSERT_TRUE(Facade::Instance());
        LevelLoaded();
    }
    void WaitFor(AdType type, const std::string& placement) {
        // Polls the facade directly, not the manager's cached map, which may be refreshed later.
        for (int i = 0; i < 300 && !Facade::IsAdAvailable(type, placement); ++i) Frames(1);
        ASSERT_TRUE(Facade::IsAdAvailable(type, placement));
    }

    std::shared_ptr<Ads::LocalMediationNetwork> network;
    ::Engine::Ref<::Engine::GameObject> root;
    ::Engine::Ref<AdsManager> ads;
    // Read by Make, so a test that wants another value must replace it beforehand.
    ValueProvider<bool> noAds{false};
};

TEST_F(AdsManagerTest, TheRootRegistersItsModules) {
    Make();
    ::Engine::Ref<AdsManager> found;
    // Registration needs only the active root; the SDK has not been started in this test.
    EXPECT_TRUE(IntegrationManager::ServiceLocator().TryGet(found));
    EXPECT_EQ(found, ads);
}

TEST_F(AdsManagerTest, RulesDecideInOrder) {
    Make("3;10;end", 2);
    std::string reason;
    // Level 2 is below the minimum of 3, so the level rule answers first although the placement
    // "end" is listed.
    EXPECT_FALSE(ads->IsLocalPassInterstitial("end", reason));
    EXPECT_EQ(reason, AdsManager::LowLevelReason);
    ::Engine::Statics::ResetAll();
    // The reset above cleared the shared statics, so the SDK is booted again before a second root
    // is built.
    Boot(Settings);
    Make("1;10;end", 2);
    EXPECT_TRUE(ads->IsLocalPassInterstitial("end", reason));
    EXPECT_FALSE(ads->IsLocalPassInterstitial("fail", reason));
    EXPECT_EQ(reason, AdsManager::PlacementReason);
    // With the timer at the current time, 10 > 0 holds, so the placement that has just passed is
    // now refused by the cooldown.
    ads->ResetInterTimer();
    EXPECT_FALSE(ads->IsLocalPassInterstitial("end", reason));
    EXPECT_EQ(reason, AdsManager::CooldownReason);
}

TEST_F(AdsManagerTest, MalformedRemoteRulesKeepTheDefaultsWithAnError) {
    // Two pieces where the rule string normally has three, and neither is a number.
    Make("not;rules", 5);
    EXPECT_FALSE(Logs(::Engine::LogType::Error).empty());
    EXPECT_FALSE(ads->IsLocalPassInterstitial("end"));  // defaults: interstitials off
}

TEST_F(AdsManagerTest, AdsStayLockedFromTheSdkStartUntilALevelHasLoaded) {
    Make();
    StartSdk();
    // Waits for the facade by hand, because StartSdkAndLevel would also raise the level load and
    // lift the lock being tested.
    for (int i = 0; i < 200 && !Facade::Instance(); ++i) Frames(1);
    Frames(100);  // loaded by now, but locked
    EXPECT_FALSE(Facade::IsAdAvailable(AdType::Interstitial, "end"));
    EXPECT_FALSE(Facade::IsAdAvailable(AdType::RewardedVideo, "revive"));
    LevelLoaded();
    WaitFor(AdType::Interstitial, "end");
    WaitFor(AdType::Banner, AdsManager::BannerPlacement);
    // WaitFor ends when the banner is available; these frames leave time for it to open and reach
    // OnAdOpened.
    Frames(5);
    EXPECT_TRUE(ads->IsShowingBanner());  // displayed after the level load
    EXPECT_TRUE(::Tarnwick::Components::Runtime::SafeAreaFitter::IsUpdateBottomArea());
}

TEST_F(AdsManagerTest, TheNoAdsFlagLocksInterstitialsAndBannersButNotRewardedVideos) {
    noAds = ValueProvider<bool>(true);
    Make();
    StartSdkAndLevel();
    // A ready rewarded video shows that the SDK and the level load have gone through, so the
    // refusals below come from the flag and not from a slow start.
    WaitFor(AdType::RewardedVideo, "revive");
    Frames(60);
    EXPECT_FALSE(Facade::IsAdAvailable(AdType::Interstitial, "end"));
    EXPECT_FALSE(ads->IsShowingBanner());
    // Starts non-empty, so the later comparison proves that the call clears the text.
    std::string reason = "x";
    EXPECT_FALSE(ads->IsLocalPassInterstitial("end", reason));
    EXPECT_EQ(reason, "");
}

TEST_F(AdsManagerTest, AnInterstitialPausesTheGameUntilItClosesAndRestartsTheCooldown) {
    Make();
    StartSdkAndLevel();
    WaitFor(AdType::Interstitial, "end");
    std::vector<bool> states;
    ads->onChangedInterState.Add([&](bool state) { states.push_back(state); });
    ads->TryToShowInterstitial("end");
    EXPECT_TRUE(ads->IsRequestedShowingInterstitial());
    bool pausedWhileShowing = false;
    // The request flag covers the frames before the ad opens and the showing flag those after, so
    // the loop ends only on a close, a failure or the frame limit.
    for (int i = 0; i < 200 && (ads->IsShowingInterstitial() || ads->IsRequestedShowingInterstitial()); ++i) {
        Frames(1);
        if (ads->IsShowingInterstitial()) pausedWhileShowing = ::Engine::Time::timeScale() == 0.0f;
    }
    EXPECT_TRUE(pausedWhileShowing);
    EXPECT_FALSE(ads->IsShowingInterstitial() || ads->IsRequestedShowingInterstitial());
    EXPECT_EQ(::Engine::Time::timeScale(), 1.0f);
    // Exactly two changes: true on the request and false on the close. Opening raises nothing.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    std::string reason;
    // The close has just restarted the 30-second cooldown, so the same placement is refused.
    EXPECT_FALSE(ads->IsLocalPassInterstitial("end", reason));
    EXPECT_EQ(reason, AdsManager::CooldownReason);
}

TEST_F(AdsManagerTest, ARewardedVideoReportsOneResultToItsCaller) {
    struct Case {
        const char* name;
        bool displayFails;
        bool closeEarly;
        RewardedWatchResult expected;
    };
    for (const Case& c : {Case{"watched", false, false, RewardedWatchResult::Success},
                          Case{"closed early", false, true, RewardedWatchResult::Cancelled},
                          Case{"display failed", true, false, RewardedWatchResult::Failed}}) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp and TearDown once per test, so each case renews the SDK by
        // hand to start without leftover state.
        TearDown();
        SetUp();
        // Must follow SetUp, which creates a new network for every case.
        network->Script()._displayFails = c.displayFails;
        Make();
        StartSdkAndLevel();
        // ShowRewardedVideo accepts only tracked placements. The empty callback raises the count
        // without subscribing anything.
        ads->TrackAdAvailabilityChange("revive", AdType::RewardedVideo, {});
        for (int i = 0; i < 300 && !ads->IsTrackedAdAvailable("revive", AdType::RewardedVideo); ++i)
            Frames(1);
        ASSERT_TRUE(ads->IsTrackedAdAvailable("revive", AdType::RewardedVideo));
        std::vector<RewardedWatchResult> results;
        ads->ShowRewardedVideo("revive", [&](RewardedWatchResult r) { results.push_back(r); });
        ads->ShowRewardedVideo("revive", [&](RewardedWatchResult r) { results.push_back(r); });  // dropped
        Frames(5);
        // After five frames the video is open but no reward has been given, so this close must
        // report Cancelled. The other cases are left to run out in the 150 frames that follow.
        if (c.closeEarly) network->CloseNow("reward-unit");
        Frames(150);
        // Both requests record into the same vector, so a single entry also proves that the second
        // callback never ran.
        EXPECT_EQ(results, std::vector<RewardedWatchResult>{c.expected});
        EXPECT_FALSE(ads->HasPendingRewardedVideo());
        EXPECT_EQ(::Engine::Time::timeScale(), 1.0f);
    }
}

TEST_F(AdsManagerTest, ARewardedVideoTheSdkRefusesAtOnceFailsInsteadOfStayingPending) {
    Make();
    StartSdkAndLevel();
    ads->TrackAdAvailabilityChange("revive", AdType::RewardedVideo, {});
    for (int i = 0; i < 300 && !ads->IsTrackedAdAvailable("revive", AdType::RewardedVideo); ++i) Frames(1);
    Facade::LockAd(AdType::RewardedVideo, "tutorial");  // the tracked value still reads available
    std::vector<RewardedWatchResult> results;
    auto record = [&](RewardedWatchResult r) { results.push_back(r); };
    ads->ShowRewardedVideo("revive", record);
    // Checked without stepping a frame: the refusal comes back during the call itself.
    EXPECT_EQ(results, std::vector<RewardedWatchResult>{RewardedWatchResult::Failed});
    EXPECT_FALSE(ads->HasPendingRewardedVideo());
    // Finishing the refused request refreshed the cache while the type was locked, so the entry
    // now reads false. Lifting the lock does not rewrite it; a further refresh has to.
    Facade::UnlockAd(AdType::RewardedVideo, "tutorial");
    ads->OnApplicationFocus(true);  // regaining focus refreshes the tracked keys
    for (int i = 0; i < 300 && !ads->IsTrackedAdAvailable("revive", AdType::RewardedVideo); ++i) Frames(1);
    ads->ShowRewardedVideo("revive", record);  // a later request is served
    Frames(150);
    EXPECT_EQ(results,
              (std::vector<RewardedWatchResult>{RewardedWatchResult::Failed, RewardedWatchResult::Success}));
}

// Start order as seen by the two integrators below. The static outlives a test, so its user clears
// it first.
std::vector<std::string>& Started() {
    static std::vector<std::string> started;
    return started;
}

// Two separate classes are needed because the locator takes one integrator per type. Their names
// are recorded on start and say nothing about sibling order.
class FirstIntegrator final : public AdsIntegrator {
    ENGINE_TYPE(FirstIntegrator, AdsIntegrator, "Tests.Integrations.FirstIntegrator", "Tests")

public:
    void InitializeIntegrator(AdsManager&) override { Started().push_back("first"); }
};
void FirstIntegrator::Describe(::Engine::TypeBuilder<FirstIntegrator>&) {}

class SecondIntegrator final : public AdsIntegrator {
    ENGINE_TYPE(SecondIntegrator, AdsIntegrator, "Tests.Integrations.SecondIntegrator", "Tests")

public:
    void InitializeIntegrator(AdsManager&) override { Started().push_back("second"); }
};
void SecondIntegrator::Describe(::Engine::TypeBuilder<SecondIntegrator>&) {}

TEST_F(AdsManagerTest, IntegratorsStartInSiblingOrderOnceTheSdkHasStartedAndOneClassIsRegisteredOnce) {
    Started().clear();
    // This local object hides the fixture's ads member; the test builds its own hierarchy instead
    // of calling Make.
    auto ads = ::Engine::GameObject::Create("ads");
    ads->SetActive(false);
    auto manager = ads->AddComponent<AdsManager>();
    ::Engine::GameObject::Create("b", ads->transform().Get())->AddComponent<SecondIntegrator>();
    ::Engine::GameObject::Create("a", ads->transform().Get())->AddComponent<FirstIntegrator>();
    ads->SetActive(true);
    auto root = ::Engine::GameObject::Create("root");
    ads->transform()->SetParent(root->transform(), false);
    root->AddComponent<IntegrationManager>();
    // The manager has been initialized through the root by now, but integrators wait for the SDK.
    EXPECT_TRUE(Started().empty());
    EXPECT_TRUE(
        manager->AdditionalIntegrationServiceLocator().IsRegistered(::Engine::TypeOf<FirstIntegrator>()));
    StartSdkAndLevel();
    // SecondIntegrator was created first and has the lower sibling index, so it starts first
    // whatever its name.
    EXPECT_EQ(Started(), (std::vector<std::string>{"second", "first"}));
    ::Engine::GameObject::Create("c", ads->transform().Get())->AddComponent<FirstIntegrator>();
    // The child added above is a second FirstIntegrator, so registering it in the new locator
    // throws.
    EXPECT_ANY_THROW(manager->Init(*root->GetComponent<IntegrationManager>()));
}

// Handlers built from the same object and method compare equal, which lets the test remove a
// registration with a newly made handler.
struct Counter {
    void Hit() { ++hits; }
    int hits = 0;
};

TEST_F(AdsManagerTest, TrackersShareAKeyAndTheLastOneRemovesIt) {
    Make();
    Counter a, b;
    ads->TrackAdAvailabilityChange("shop", AdType::RewardedVideo,
                                   AdsManager::ChangedCallback::Of(&a, &Counter::Hit));
    ads->TrackAdAvailabilityChange("shop", AdType::RewardedVideo,
                                   AdsManager::ChangedCallback::Of(&b, &Counter::Hit));
    // Each counter gets one hit when it registers. After a is removed, one raise leaves a at 1 and
    // brings b to 2.
    EXPECT_EQ(a.hits, 1);  // called once at once
    ads->StopTrackAdAvailabilityChange("shop", AdType::RewardedVideo,
                                       AdsManager::ChangedCallback::Of(&a, &Counter::Hit));
    EXPECT_TRUE(ads->IsTrackedAdContains("shop", AdType::RewardedVideo));
    ::Engine::Testing::RaiseAsOwner(AdsManager::sOnRewardedVideoChanged());
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 2);
    // Drops the count from 1 to 0, which removes the key, and takes b's handler off the shared
    // event before b goes out of scope.
    ads->StopTrackAdAvailabilityChange("shop", AdType::RewardedVideo,
                                       AdsManager::ChangedCallback::Of(&b, &Counter::Hit));
    EXPECT_FALSE(ads->IsTrackedAdContains("shop", AdType::RewardedVideo));
}

TEST_F(AdsManagerTest, LosingAndRegainingTheConnectionRefreshesTrackedKeysAFrameLater) {
    Make();
    StartSdkAndLevel();
    ads->TrackAdAvailabilityChange("revive", AdType::RewardedVideo, {});
    WaitFor(AdType::RewardedVideo, "revive");
    Frames(2);
    ASSERT_TRUE(ads->IsTrackedAdAvailable("revive", AdType::RewardedVideo));
    ::Engine::Network::set_internetReachability(::Engine::NetworkReachability::NotReachable);
    // Update has to notice the change and the refresh runs a frame after that, so a single frame
    // would be too few.
    Frames(3);
    EXPECT_FALSE(ads->IsTrackedAdAvailable("revive", AdType::RewardedVideo));
    ::Engine::Network::set_internetReachability(::Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Frames(3);
    EXPECT_TRUE(ads->IsTrackedAdAvailable("revive", AdType::RewardedVideo));
}

// A watchdog that records its switches.
class RecordingAnrChecker : public Sdk::IAnrChecker {
public:
    DataEventSink& OnPossibleAnrDetected() override { return _possible; }
    DataEventSink& OnFalseAnrDetected() override { return _false; }
    // Only the two switches are recorded, in call order; the remaining overrides satisfy the
    // interface and do nothing.
    void StartChecking() override { calls.push_back("start"); }
    void StopChecking() override { calls.push_back("stop"); }
    bool WasAnrInPreviousSession(std::shared_ptr<Sdk::IAnrCheckerData>&) override { return false; }
    void SetStackTraceMaxLinesNumber(int) override {}
    void SetLogAllThreads(bool) override {}
    VerbosityLevel GetEventSettings() const override { return {}; }
    void GenerateTestAnr() override {}
    void SetEventSettings(VerbosityLevel) override {}
    void GenerateFalsePositiveEvents(const std::string&) override {}
    std::vector<std::string> calls;

private:
    DataEvent _possible, _false;
};

TEST_F(AdsManagerTest, TheWatchdogIsOffFromTheSdkStartUntilAFrameAfterTheFirstLevelLoad) {
    auto checker = std::make_shared<RecordingAnrChecker>();
    // Bound before StartSdk so that the recording checker is the one in place when the SDK comes
    // up.
    Sdk::Quenlo::ServiceLocator()->Bind<Sdk::IAnrChecker>()->FromInstance(checker);
    auto starter = ::Engine::GameObject::Create("anr")->AddComponent<AnrCheckerStarter>();
    StartSdk();
    for (int i = 0; i < 200 && !Sdk::Quenlo::IsInitialized(); ++i) Frames(1);
    Frames(1);
    EXPECT_EQ(checker->calls, std::vector<std::string>{"stop"});
    LevelLoaded();
    // Still only "stop" straight after the load: the restart comes on a later frame.
    EXPECT_EQ(checker->calls, std::vector<std::string>{"stop"});
    Frames(2);
    // A second load must not add another "start"; the final comparison would show it.
    LevelLoaded();
    Frames(2);
    EXPECT_EQ(checker->calls, (std::vector<std::string>{"stop", "start"}));
}

TEST_F(AdsManagerTest, ALevelLoadedBeforeTheSdkLeavesTheWatchdogAlone) {
    auto checker = std::make_shared<RecordingAnrChecker>();
    Sdk::Quenlo::ServiceLocator()->Bind<Sdk::IAnrChecker>()->FromInstance(checker);
    ::Engine::GameObject::Create("anr")->AddComponent<AnrCheckerStarter>();
    Frames(1);
    // The load comes before the SDK start, so there is no start-up phase left to cover and neither
    // switch may be recorded.
    LevelLoaded();
    Frames(2);
    StartSdk();
    for (int i = 0; i < 200 && !Sdk::Quenlo::IsInitialized(); ++i) Frames(1);
    Frames(2);
    EXPECT_TRUE(checker->calls.empty());
}

TEST_F(AdsManagerTest, TheConsentSwitchShowsItsContentByFormAvailability) {
    auto consent =
        std::make_shared<::QuenloSDK::Module::PrivacyPolicy::Testing::FakeConsentManager>(true, true);
    Sdk::Quenlo::ServiceLocator()->Bind<::QuenloSDK::Module::PrivacyPolicy::IConsentManager>()->FromInstance(
        consent);
    ::Engine::RoutineScheduler::StartDetached(consent->LoadConsentForm());
    // Gives the detached form loading time to finish before the checkers look at the result.
    Frames(2);
    for (bool invert : {false, true}) {
        auto content = ::Engine::GameObject::Create("content");
        auto holder = ::Engine::GameObject::Create("cmp");
        // Inactive while being set up, so the content and the invert option are known before the
        // checker wakes.
        holder->SetActive(false);
        auto checker = holder->AddComponent<CMPChecker>();
        checker->set_Content(content);
        checker->set_IsInvert(invert);
        holder->SetActive(true);
        // With a form available, the plain checker shows its content and the inverted one hides
        // it.
        EXPECT_EQ(content->activeSelf(), !invert);  // a form is available
    }
}

TEST_F(AdsManagerTest, ThePrivacyButtonOpensTheConsentFormOnClickAndThePlatformSwitchHidesItsObject) {
    ::QuenloSDK::Module::Core::Testing::Journal().clear();
    auto consent =
        std::make_shared<::QuenloSDK::Module::PrivacyPolicy::Testing::FakeConsentManager>(true, false);
    Sdk::Quenlo::ServiceLocator()->Bind<::QuenloSDK::Module::PrivacyPolicy::IConsentManager>()->FromInstance(
        consent);
    auto object = ::Engine::GameObject::Create("privacy");
    auto button = object->AddComponent<::Engine::Button>();
    object->AddComponent<PrivacyButton>()->set_PrivacyAction(PrivacyAction::PrivacySettings);
    // The button component needs a frame to start before a press can reach it.
    Frames(1);
    button->Press();
    EXPECT_EQ(::QuenloSDK::Module::Core::Testing::Journal(), std::vector<std::string>{"consent update form"});
    for (bool android : {false, true}) {
        auto holder = ::Engine::GameObject::Create("platform");
        holder->SetActive(false);
        holder->AddComponent<DisableAtPlatform>()->set_Android(android);
        holder->SetActive(true);
        // With the Android option set, the object switches itself off on activation; without it,
        // the object stays active.
        EXPECT_EQ(holder->activeSelf(), !android);
    }
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Integrations
