/*
 * Tests the advertising module from the facade down to a scripted local mediation network, frame
 * by frame in simulated time. The fixture boots the SDK with JSON settings, binds the local
 * network, starts the modules and records facade events and result callbacks in one list, so that
 * tests can check their relative order. Analytics names, log lines and load counts serve as
 * further evidence. A second fixture adds cross-promotion with its own creatives and content
 * files, and two tests at the end check banner geometry and ad type switches directly on settings
 * objects. One frame is 0.02 s, so 50 frames make a second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/config_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/network_reachability.h"
#include "engine/core/waits.h"
#include "publisher-sdk/advertising/advertising_manager.h"
#include "publisher-sdk/advertising/advertising_module_installer.h"
#include "publisher-sdk/advertising/advertising_types.h"
#include "publisher-sdk/advertising/cross_promo.h"
#include "publisher-sdk/advertising/local_mediation_network.h"
#include "publisher-sdk/advertising/mediation_ads.h"
#include "publisher-sdk/advertising/quenlo_advertising.h"
#include "publisher-sdk/advertising/retail_ads_adapter.h"
#include "publisher-sdk/analytics/analytics_test_support.h"
#include "publisher-sdk/core/cross_promo_click_processor.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/privacy/iconsent_manager.h"

namespace QuenloSDK::Module::Advertising {
namespace {

namespace Core = ::QuenloSDK::Module::Core;
using ::QuenloSDK::Module::Analytics::AnalyticsSink;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// A fragment of a larger JSON object: the leading comma joins it to the members before it, and
// tests append further sections in the same way. The three unit ids are the names under which the
// local network is queried below.
constexpr const char* Settings = R"(,
    "_advertisingSettings": {"_isMediationEnabled": true},
    "_mediationSdkSettings": {"_sdkKey": "key-from-settings",
        "_rewardedVideoSettings": {"_adUnitId": "reward-unit"},
        "_interstitialSettings": {"_adUnitId": "inter-unit"},
        "_bannerSettings": {"_adUnitId": "banner-unit"}})";

// Whether `part` appears in `all` in order (other entries may stand between).
bool InOrder(const std::vector<std::string>& all, const std::vector<std::string>& part) {
    // Greedy walk in which next counts the entries matched so far. With all = a, b, a, c and part
    // = a, a, next becomes 1 at the first a and 2 at the second, so the result is true. A name
    // listed twice in part must therefore occur twice, and an empty part matches.
    std::size_t next = 0;
    for (const auto& entry : all)
        if (next < part.size() && entry == part[next]) ++next;
    return next == part.size();
}

// Base of the advertising tests. SetUp only boots; a test calls StartAds itself, so it can first
// write content files or bind services that the start-up has to find.
class AdvertisingTest : public ::QuenloSDK::Module::Analytics::Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        Boot(Settings);
        ::QuenloSDK::Module::AdNetwork::RegisterTypes();
    }
    void StartAds() {
        // The test keeps the same instance that the locator hands out, so it can close ads on the
        // network and read its counters. It has to be bound before StartSdk, where the manager's
        // start-up needs it.
        network = std::make_shared<LocalMediationNetwork>();
        Core::Quenlo::ServiceLocator()->Bind<IMediationSdk>()->FromInstance(network);
        AdvertisingModuleConfiguration::Configure();
        MediationAdvertisingConfiguration::Configure();
        StartSdk();
        // The facade is bound near the end of the installer's Initialize, so its instance
        // appearing shows that the manager has started. The loop gives up after 200 frames, which
        // is 4 s.
        for (int i = 0; i < 200 && !QuenloAdvertising::Instance(); ++i) Frames(1);
        ASSERT_TRUE(QuenloAdvertising::Instance());
        // Handlers can be added only now that the facade exists; events raised during the start-up
        // are not recorded.
        WatchFacade();
    }
    void WaitFor(AdType type, const std::string& placement = "p") {
        // Waits at most 500 frames, or 10 s, for a load. A failed assertion leaves only this
        // helper, not the calling test.
        for (int i = 0; i < 500 && !QuenloAdvertising::IsAdAvailable(type, placement); ++i) Frames(1);
        ASSERT_TRUE(QuenloAdvertising::IsAdAvailable(type, placement));
    }
    void WatchFacade() {
        // Builds a handler that appends its label and the ad type, for example "opened
        // Interstitial". It keeps only the pointer to the name, which is fine for the string
        // literals passed below.
        auto note = [this](const char* name) {
            return [this, name](AdType type) {
                seen.push_back(std::string(name) + " " + ::Engine::Enum::ToString(type));
            };
        };
        QuenloAdvertising::OnAdTryShow().Add(note("try"));
        QuenloAdvertising::OnAdOpened().Add(note("opened"));
        QuenloAdvertising::OnAdClosed().Add(note("closed"));
        QuenloAdvertising::OnAdShowFailed().Add(note("failed"));
        QuenloAdvertising::OnRewardedVideoAdRewarded().Add([this] { seen.push_back("rewarded"); });
    }
    // Writes into the same list as the event handlers, which is what lets a test prove that the
    // callback comes after the closed event.
    AdCallback Result() {
        return [this](AdActionResultType result) {
            seen.push_back("result " + ::Engine::Enum::ToString(result));
        };
    }

    std::shared_ptr<LocalMediationNetwork> network;
    std::vector<std::string> seen;
};

TEST_F(AdvertisingTest, InterstitialLoadsShowsAndClosesWithCallbacksAfterEventsAndAnalyticsInOrder) {
    StartAds();
    EXPECT_EQ(network->SdkKey(), "key-from-settings");
    EXPECT_TRUE(network->HasUserConsent());  // no consent manager
    WaitFor(AdType::Interstitial, "level_end");
    QuenloAdvertising::ShowInterstitialVideo("level_end", Result());
    // Only the try event is raised inside the call itself; opened, closed and the result arrive in
    // later frames, although the ad already counts as showing.
    EXPECT_TRUE(seen == std::vector<std::string>{"try Interstitial"});  // the network answers later
    EXPECT_TRUE(QuenloAdvertising::IsVideoAdsShowing());
    Frames(100);
    EXPECT_THAT(seen, ElementsAre("try Interstitial", "opened Interstitial", "closed Interstitial",
                                  "result Success"));
    EXPECT_FALSE(QuenloAdvertising::IsVideoAdsShowing());
    // The second ad_inter_request at the end shows that closing an interstitial requests the next
    // one. Other events may stand in between.
    EXPECT_TRUE(InOrder(
        AnalyticsSink::Names(),
        {"med_sdk_init", "med_sdk_init_success", "ad_inter_request", "ad_inter_response", "ad_inter_needed",
         "ad_inter_try_show", "ad_inter_show", "ad_inter_ilrd", "ad_inter_close", "ad_inter_request"}))
        << ::testing::PrintToString(AnalyticsSink::Names());
    const auto* show = AnalyticsSink::Find("ad_inter_show");
    // ElementsAre also fixes the order of the keys, so adding, dropping or moving a parameter
    // fails here.
    EXPECT_THAT(show->Parameters.Keys(), ElementsAre("med", "ad_network", "num", "placement", "creative_id"));
    EXPECT_EQ(show->Parameters.At("placement").Get<std::string>(), "level_end");
}

TEST_F(AdvertisingTest, RewardedVideoWatchedToTheEndIsRewardedBeforeItCloses) {
    StartAds();
    WaitFor(AdType::RewardedVideo);
    QuenloAdvertising::ShowRewardVideo("revive", Result());
    // 3 s, enough for the video to play to its end and for the result to follow.
    Frames(150);
    EXPECT_THAT(seen, ElementsAre("try RewardedVideo", "opened RewardedVideo", "rewarded",
                                  "closed RewardedVideo", "result Success"));
    EXPECT_TRUE(InOrder(AnalyticsSink::Names(), {"ad_reward_show", "ad_reward_full", "ad_reward_close"}));
}

TEST_F(AdvertisingTest, RewardedVideoClosedEarlyIsHeldHalfASecondThenSkipped) {
    StartAds();
    WaitFor(AdType::RewardedVideo);
    QuenloAdvertising::ShowRewardVideo("revive", Result());
    // The ad is closed by hand 0.1 s into the show, before the reward is due.
    Frames(5);
    network->CloseNow(network ? "reward-unit" : "");
    Frames(10);  // 0.2 s: still held
    EXPECT_THAT(seen, Not(Contains("result Skip")));
    // Now 0.8 s after the close and past the half second hold. No "rewarded" entry came, so the
    // result is Skip. The hold leaves time for a reward that is reported after the close.
    Frames(30);
    EXPECT_THAT(seen, ElementsAre("try RewardedVideo", "opened RewardedVideo", "closed RewardedVideo",
                                  "result Skip"));
}

TEST_F(AdvertisingTest, LocksNeedOneUnlockPerLockAndAFullScreenAdBlocksOtherShows) {
    StartAds();
    WaitFor(AdType::RewardedVideo);
    WaitFor(AdType::Interstitial);
    // The same reason is locked twice, so locks are counted rather than kept as a set: after one
    // unlock the video is still unavailable, after the second it is available again.
    QuenloAdvertising::LockAd(AdType::RewardedVideo, "tutorial");
    QuenloAdvertising::LockAd(AdType::RewardedVideo, "tutorial");
    QuenloAdvertising::ShowRewardVideo("p", Result());
    QuenloAdvertising::UnlockAd(AdType::RewardedVideo, "tutorial");
    EXPECT_FALSE(QuenloAdvertising::IsAdAvailable(AdType::RewardedVideo, "p"));
    QuenloAdvertising::UnlockAd(AdType::RewardedVideo, "tutorial");
    EXPECT_TRUE(QuenloAdvertising::IsAdAvailable(AdType::RewardedVideo, "p"));

    QuenloAdvertising::ShowInterstitialVideo("p", Result());
    // Refused at once with NotAvailable and without a try event, because the interstitial is
    // already showing.
    QuenloAdvertising::ShowRewardVideo("p", Result());  // while the interstitial shows
    auto manager = std::dynamic_pointer_cast<AdvertisingManager>(QuenloAdvertising::AdvertisingManager());
    // A full screen ad locks the banner under its own reason for as long as it shows; the check
    // after the frames below expects that lock to be gone.
    EXPECT_THAT(manager->LockReasons(AdType::Banner), Contains("FullScreenAdsShowing"));
    Frames(100);
    // The first NotAvailable belongs to the locked rewarded video and the second to the one
    // requested during the interstitial. Both stand in the list before the interstitial opens, so
    // refusals are answered immediately.
    EXPECT_THAT(seen, ElementsAre("result NotAvailable", "try Interstitial", "result NotAvailable",
                                  "opened Interstitial", "closed Interstitial", "result Success"));
    EXPECT_TRUE(manager->LockReasons(AdType::Banner).empty());
}

TEST_F(AdvertisingTest, WithoutInternetFullScreenAdsAreNotAvailable) {
    StartAds();
    WaitFor(AdType::Interstitial);
    ::Engine::Network::set_internetReachability(::Engine::NetworkReachability::NotReachable);
    // The ad is already loaded, so the refusal comes from the missing connection alone, and again
    // without a try event.
    QuenloAdvertising::ShowInterstitialVideo("p", Result());
    EXPECT_THAT(seen, ElementsAre("result NotAvailable"));
}

TEST_F(AdvertisingTest, FailedLoadsBackOffUpToSixtyFourSecondsAndASuccessResetsTheCount) {
    ::Engine::Testing::WriteFile(_content / "resources/LocalMediationNetworkSettings.asset.json",
                                 R"({"$type": "QuenloSDK.Module.Mediation.LocalMediationNetworkSettings",
                                     "_failedLoads": 7, "_loadDelay": 0.1})");
    // The settings asset has to be written before this call, which creates the network. It makes
    // the first seven loads of a unit fail.
    StartAds();
    // 250 s in steps of a quarter second. The seven delays add up to 2 + 4 + 8 + 16 + 32 + 64 + 64
    // = 190 s, which leaves room for the eighth load to succeed.
    for (int i = 0; i < 1000; ++i) ::Engine::Step(0.25);
    std::vector<std::string> delays;
    // Keeps the interstitial unit's lines only, as the other units back off as well. The delay is
    // the last word of the line, so changing the log text breaks this parsing.
    for (const auto& line : Logs())
        if (line.find("Interstitial timeout added") != std::string::npos &&
            line.find("inter-unit") != std::string::npos)
            delays.push_back(line.substr(line.rfind(' ') + 1));
    // The delay doubles with each failure up to the limit: the sixth gives 64, and the seventh
    // stays at 64 instead of reaching 128.
    EXPECT_THAT(delays, ElementsAre("2", "4", "8", "16", "32", "64", "64"));
    EXPECT_TRUE(QuenloAdvertising::IsAdAvailable(AdType::Interstitial, "p"));
}

TEST_F(AdvertisingTest, SwitchedOffLoadingHoldsRequestsUntilSwitchedOn) {
    StartAds();
    WaitFor(AdType::Interstitial);
    auto settings = Core::Quenlo::ServiceLocator()->Resolve<Core::AdvertisingSettings>();
    settings->set_IsAdAutoLoadingEnabled(false);
    QuenloAdvertising::SetAdLoadingStatus(AdType::Interstitial, false);
    EXPECT_EQ(settings->LoadingAdModules(), AdType::RewardedVideo | AdType::Interstitial | AdType::Banner);
    // Counted after the switch-off and before the show. The loaded interstitial can still be
    // shown, and closing it would normally start the next load.
    const int before = network->LoadRequests("inter-unit");
    QuenloAdvertising::ShowInterstitialVideo("p", Result());
    // 4 s let the show finish; an unchanged count proves that the follow-up load was held back.
    Frames(200);
    EXPECT_EQ(network->LoadRequests("inter-unit"), before);
    QuenloAdvertising::SetAdLoadingStatus(AdType::Interstitial, true);
    // Two frames are enough for the held request to go out, exactly once.
    Frames(2);
    EXPECT_EQ(network->LoadRequests("inter-unit"), before + 1);
}

TEST_F(AdvertisingTest, BannerShowsWhenLoadedHidesDuringFullScreenAdsAndHideWithoutBannerIsNotAvailable) {
    StartAds();
    // No banner has been displayed yet, so hiding answers NotAvailable instead of reporting
    // success.
    QuenloAdvertising::HideBanner(Result());
    EXPECT_THAT(seen, ElementsAre("result NotAvailable"));
    WaitFor(AdType::Banner);
    WaitFor(AdType::Interstitial);
    QuenloAdvertising::DisplayBanner("menu", Result());
    EXPECT_TRUE(network->IsBannerVisible("banner-unit"));
    // The banner disappears within this call, not a frame later. A null callback is accepted here
    // and in HideBanner below.
    QuenloAdvertising::ShowInterstitialVideo("p", nullptr);
    EXPECT_FALSE(network->IsBannerVisible("banner-unit"));
    Frames(100);
    // The interstitial has closed by now and released its lock, so the banner returns without
    // another DisplayBanner call.
    EXPECT_TRUE(network->IsBannerVisible("banner-unit"));
    QuenloAdvertising::HideBanner(nullptr);
    EXPECT_FALSE(network->IsBannerVisible("banner-unit"));
}

// A consent manager whose status the test sets (only what the mediation adapter reads).
class StatusConsent final : public ::QuenloSDK::Module::PrivacyPolicy::IConsentManager,
                            public ::QuenloSDK::Module::PrivacyPolicy::IConsentStatusKnowledge {
public:
    // The three event getters below return one shared event that nothing here raises. They only
    // give the mediator something to subscribe to, since it registers with whichever consent
    // manager is bound.
    StatusConsent(bool known, bool mutableConsent) : _known(known), _mutable(mutableConsent) {}
    ::Engine::Event<>& OnConsentStatusUpdate() override { return _e; }
    ::Engine::Event<>& OnConsentFormShowed() override { return _e; }
    ::Engine::Event<>& OnConsentFormClosed() override { return _e; }
    std::string PluginVersion() const override { return "test"; }
    bool IsUserConsentRequired() const override { return false; }
    bool IsUserConsentMutable() const override { return _mutable; }
    bool IsConsentFormAvailable() const override { return false; }
    ::Engine::Routine Initialize() override { co_await ::Engine::NextFrame{}; }
    ::Engine::Routine LoadConsentForm() override { co_await ::Engine::NextFrame{}; }
    ::Engine::Routine ShowInitialConsentForm() override { co_await ::Engine::NextFrame{}; }
    void TryShowUpdateConsentForm() override {}
    void ResetConsentStatus() override {}
    bool IsConsentStatusKnown() const override { return _known; }

private:
    bool _known, _mutable;
    ::Engine::Event<> _e;
};

TEST_F(AdvertisingTest, ConsentIsReportedGivenOnlyWhenItsStatusIsKnownAndFinal) {
    struct Case {
        bool known, mutableConsent, given;
    };
    // Consent counts as given only for known = true with mutable = false. An unknown status and
    // one that can still change both report false.
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        // Each case needs a fresh boot, because consent is handed over during the start-up. The
        // first TearDown undoes the fixture's own SetUp, and the framework's final TearDown
        // matches the last SetUp.
        TearDown();
        SetUp();
        // Has to be bound before StartAds, or the start-up would run as if there were no consent
        // manager, which reports consent as given.
        Core::Quenlo::ServiceLocator()
            ->Bind<::QuenloSDK::Module::PrivacyPolicy::IConsentManager>()
            ->FromInstance(std::make_shared<StatusConsent>(c.known, c.mutableConsent));
        StartAds();
        EXPECT_EQ(network->HasUserConsent(), c.given) << c.known << c.mutableConsent;
    }
}

// The retail network bids before each load and the load waits for it; an unanswered bid times out
// after 3 s and the load goes on with the error handed to the mediation SDK.
TEST_F(AdvertisingTest, RetailBidsComeBeforeEachLoadAndReachTheSdkAsExtraParameters) {
    // The key and value are what the mediation network must have received before loading; event is
    // the analytics name that the outcome of the bid leaves behind.
    struct Case {
        const char* name;
        bool neverAnswers;
        bool fails;
        const char* key;
        const char* value;
        const char* event;
    };
    for (const Case& c : {Case{"answered", false, false, RetailAdsAdapter::ResponseKey, "Interstitial:0.5",
                               "custom_ad_inter_response"},
                          Case{"failed", false, true, RetailAdsAdapter::ErrorKey, "no fill",
                               "custom_ad_inter_response_error"},
                          Case{"unanswered", true, false, RetailAdsAdapter::ErrorKey, "timeout",
                               "custom_ad_inter_response_timeout"}}) {
        SCOPED_TRACE(c.name);
        ::Engine::Statics::ResetAll();
        // Boots again with the retail section appended to the common fragment, since the fixture's
        // own boot had no retail settings.
        Boot(std::string(Settings) + R"(, "_retailAdsSettings": {"_appKey": "retail-key"})");
        ::QuenloSDK::Module::AdNetwork::RegisterTypes();
        // The recorded entries belong to the fixture and survive the reset, so they are cleared by
        // hand.
        seen.clear();
        auto retail = std::make_shared<LocalRetailNetwork>(
            ::Engine::ConfigAsset::CreateInstance<LocalRetailNetworkSettings>());
        // The script has to be set before StartAds, because the first bids go out as soon as
        // loading starts.
        retail->Script()._bidFails = c.fails;
        retail->Script()._bidNeverAnswers = c.neverAnswers;
        Core::Quenlo::ServiceLocator()->Bind<IRetailNetworkSdk>()->FromInstance(retail);
        StartAds();
        Frames(50);  // 1 s
        // An answered or failed bid has released the load by now, while the unanswered one still
        // holds it back.
        EXPECT_EQ(network->LoadRequests("inter-unit"), c.neverAnswers ? 0 : 1);
        // 3 s more, so the unanswered bid has passed its timeout. The count must be 1 in the three
        // cases: the load is delayed, neither lost nor repeated.
        Frames(150);
        EXPECT_EQ(network->LoadRequests("inter-unit"), 1);
        // A response and an error travel under different keys, and a timeout is passed on as an
        // error with the text "timeout".
        EXPECT_EQ(network->LocalExtraParameter("inter-unit", c.key), c.value);
        EXPECT_TRUE(InOrder(AnalyticsSink::Names(), {"ad_inter_request", "custom_ad_inter_request", c.event}))
            << ::testing::PrintToString(AnalyticsSink::Names());
    }
}

TEST_F(AdvertisingTest, WithoutTheModuleShowsLogAndNeverCallBack) {
    // StartAds is not called, so no facade instance exists. The static calls must cope with that
    // by logging, and the queries below must answer false.
    QuenloAdvertising::ShowRewardVideo("p", Result());
    QuenloAdvertising::HideBanner(Result());
    QuenloAdvertising::LockAd(AdType::Banner, "x");
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(QuenloAdvertising::IsAdAvailable(AdType::RewardedVideo, "p"));
    EXPECT_FALSE(QuenloAdvertising::IsVideoAdsShowing());
    // The message appears at two levels, as an error and as information, so both lines are
    // checked.
    EXPECT_THAT(Logs(::Engine::LogType::Error), Contains("Quenlo:E: Advertising not initialised."));
    EXPECT_THAT(Logs(), Contains("Quenlo:I: Advertising not initialised."));
}

}  // namespace
}  // namespace QuenloSDK::Module::Advertising

namespace QuenloSDK::Module::Advertising {
namespace {

// Creatives in the order in which they are offered. "self" carries the app id that the settings
// below give to this app, "web" needs a connection, and "c3" points into an atlas. In the second
// list "hang" comes first and never delivers its content, so "vid" is reached only after a
// timeout.
constexpr const char* CrossPromoJson = R"({"CrossPromoBanner": [
    {"CreativeId": "self", "AndroidAppId": "com.this.game", "ArtInfoModels": [{"ContentType": "IMAGE", "ContentPath": "a"}]},
    {"CreativeId": "c1", "AndroidAppId": "com.other.one", "ArtInfoModels": [{"ContentType": "IMAGE", "ContentPath": "b"}]},
    {"CreativeId": "web", "AndroidAppId": "com.other.web", "ArtInfoModels": [{"ContentType": "VIDEO", "ContentPath": "https://x/v"}]},
    {"CreativeId": "c3", "AndroidAppId": "com.other.three", "ArtInfoModels": [{"ContentType": "IMAGE", "ContentPath": "atlas://atlas/c"}]}],
  "CrossPromoInGameAds": [
    {"CreativeId": "hang", "AndroidAppId": "com.other.h", "ArtInfoModels": [{"ContentType": "VIDEO", "ContentPath": "https://x/hang"}]},
    {"CreativeId": "vid", "AndroidAppId": "com.other.v", "ArtInfoModels": [{"ContentType": "VIDEO", "ContentPath": "https://x/vid"}]}]})";

// Replaces the base SetUp rather than extending it, because the settings must contain the
// cross-promotion section before the only boot.
class CrossPromoTest : public AdvertisingTest {
protected:
    // Lets a derived fixture supply other banner settings. SetUp calls it after construction, so
    // the override takes effect.
    virtual std::string BannerSettings() const { return R"({"refreshTime": 0.4})"; }
    void SetUp() override {
        std::string settings = Settings;
        // 27 is the exact length of the text being replaced; if the searched member changes, the
        // length has to change with it.
        settings.replace(
            settings.find("\"_isMediationEnabled\": true"), 27,
            "\"_isMediationEnabled\": true, \"_isCrossPromoEnabled\": true, \"_supportedAdModules\": 15");
        // Assigning the text makes a JSON string value and does not parse it, so dump returns it
        // quoted and escaped, ready to be embedded as a string member.
        nlohmann::json escaped = CrossPromoJson;
        settings += R"(, "_crossPromoSettings": {"_appId": "com.this.game", "_bannerSettings": )" +
                    BannerSettings() + R"(, "_localCreativesJson": )" + escaped.dump() + "}";
        Boot(settings);
        // Creative content: a resource, an atlas region, and web content that answers after 0.2 s
        // (a 2 s video) or never.
        ::Engine::Testing::WriteFile(_content / "resources/b.txt", R"({"width": 320, "height": 50})");
        ::Engine::Testing::WriteFile(_content / "resources/atlas.txt",
                                     R"({"regions": {"c": {"width": 320, "height": 50}}})");
        ::Engine::Testing::WriteFile(
            _content / "resources/LocalCrossPromoContentSettings.asset.json",
            R"({"$type": "QuenloSDK.Module.CrossPromo.LocalCrossPromoContentSettings",
                                         "_duration": 2, "_width": 600, "_height": 600,
                                         "_hangingPaths": ["https://x/hang"]})");
        ::QuenloSDK::Module::AdNetwork::RegisterTypes();
        // Adds cross-promotion ahead of the modules that StartAds configures, so its manager can
        // be found when advertising starts.
        CrossPromoModuleConfiguration::Configure();
    }
};

TEST_F(CrossPromoTest, TheCrossPromotionBannerComesFirstAndHandsOverToTheMediationBannerWithItsPlacement) {
    StartAds();
    WaitFor(AdType::Banner);
    auto manager = QuenloAdvertising::AdvertisingManager();
    QuenloAdvertising::DisplayBanner("menu", Result());
    auto crossPromo = manager->CrossPromoAdsManager();
    ASSERT_TRUE(crossPromo);
    // The cross-promotion banner has priority even though the mediation network is running too;
    // that network's banner stays hidden until the hand-over.
    EXPECT_TRUE(crossPromo->BannerController()->IsBannerShowing());
    EXPECT_FALSE(network->IsBannerVisible("banner-unit"));
    Frames(30);  // 0.6 s of the 1 s before the hand-over
    EXPECT_FALSE(network->IsBannerVisible("banner-unit"));
    // 1.4 s after the display, so the hand-over has happened: exactly one of the two banners
    // shows, and the placement given to DisplayBanner has moved on to the mediation side.
    Frames(40);
    EXPECT_TRUE(network->IsBannerVisible("banner-unit"));
    EXPECT_TRUE(crossPromo->WasBannerShown());
    EXPECT_FALSE(crossPromo->BannerController()->IsBannerShowing());
    EXPECT_EQ(manager->MediationAdsManager()->GetPlacementForAdType(AdType::Banner), "menu");
    EXPECT_TRUE(AnalyticsSink::Find("ad_banner_show_cp"));
}

// An attributing adapter as the cross-promotion ads reach it.
class RecordingClickProcessor final : public Core::ICrossPromoClickProcessor {
public:
    // Keeps just the app id, which is enough to show that a click arrived and carried its
    // creative's data.
    void OnClick(const ICrossPromoAdActionParams& adData) override {
        clickedApps.push_back(adData.PlatformAppId());
    }
    std::vector<std::string> clickedApps;
};

TEST_F(CrossPromoTest, AShownBannerChangesToThePreparedContentEveryRefreshTime) {
    StartAds();
    auto crossPromo = QuenloAdvertising::AdvertisingManager()->CrossPromoAdsManager();
    ASSERT_TRUE(crossPromo);
    // Waits up to 2 s for the first banner content, asking the cross-promotion manager itself so
    // that a loaded mediation banner cannot end the wait.
    for (int i = 0; i < 100 && !crossPromo->IsAdTypeAvailable(AdType::Banner, "menu"); ++i) Frames(1);
    int refreshed = 0;
    crossPromo->OnAdDataRefreshed().Add(
        [&](IAdsManager&, const std::shared_ptr<IAdActionParams>&) { ++refreshed; });
    QuenloAdvertising::DisplayBanner("menu", Result());
    // Offline the hand-over to the mediation banner waits, and the web creative is skipped.
    ::Engine::Network::set_internetReachability(::Engine::NetworkReachability::NotReachable);
    Frames(30);  // the next content is prepared only at the cycle's next check (1 s)
    EXPECT_EQ(refreshed, 0);
    // 1.6 s after the display, the prepared content has replaced the first one exactly once.
    Frames(50);
    EXPECT_EQ(refreshed, 1);
    EXPECT_THAT(Logs(), Contains(HasSubstr("[CrossPromo] [BannerAds] Refresh ad content.")));
    // One show event for the first content and one for its replacement: a refresh is reported as a
    // new show.
    EXPECT_THAT(AnalyticsSink::Names(), Contains("ad_banner_show_cp").Times(2));
    int clicks = 0;
    crossPromo->OnAdClicked().Add([&](IAdsManager&, const std::shared_ptr<IAdActionParams>&) { ++clicks; });
    auto processor = std::make_shared<RecordingClickProcessor>();
    // Bound long after the start-up and still reached by the tap, so the processor has to be
    // looked up when the click happens.
    Core::Quenlo::ServiceLocator()->Bind<Core::ICrossPromoClickProcessor>()->FromInstance(processor);
    // The banner is 50 high at the bottom edge with y counting upwards, so y = 25 hits it and y =
    // 200 misses. The frame between Began and Ended lets the input be seen in both phases.
    for (auto at : {::Engine::Vector2{540, 25}, ::Engine::Vector2{540, 200}}) {  // on the banner, above it
        ::Engine::Input::Touch(0, ::Engine::TouchPhase::Began, at);
        Frames(1);
        ::Engine::Input::Touch(0, ::Engine::TouchPhase::Ended, at);
        Frames(1);
    }
    EXPECT_EQ(clicks, 1);
    // Stops the test here when the list is empty, so that the index below stays in range.
    ASSERT_EQ(processor->clickedApps.size(), 1u) << "the tap on the banner reaches the bound processor";
    EXPECT_FALSE(processor->clickedApps[0].empty());
    EXPECT_TRUE(AnalyticsSink::Find("ad_banner_click"));
}

TEST_F(CrossPromoTest, AContentThatNeverArrivesTimesOutAndTheCycleMovesOnAfterTheErrorDelay) {
    StartAds();
    auto manager = QuenloAdvertising::AdvertisingManager();
    auto crossPromo = manager->CrossPromoAdsManager();
    ASSERT_TRUE(crossPromo);
    int timeouts = 0;
    // Subscribed directly after the start, well before the 5 s timeout of the first in-game
    // content.
    crossPromo->OnAdLoadingTimeout().Add(
        [&](IAdsManager&, const std::shared_ptr<IAdActionParams>&) { ++timeouts; });
    Frames(240);  // 4.8 s: the first content is still awaited
    EXPECT_EQ(timeouts, 0);
    EXPECT_FALSE(manager->IsAdTypeAvailable(AdType::InGameAds, "menu"));
    // 5.2 s now, past the limit of 5000 ms, so the first attempt is given up once.
    Frames(20);
    EXPECT_EQ(timeouts, 1);
    EXPECT_THAT(Logs(), Contains(HasSubstr("[CrossPromo] [InGameAds] 1 5000 timeout")));
    const auto* timeout = AnalyticsSink::Find("ad_ingameads_timeout_cp");
    ASSERT_TRUE(timeout);
    // The retry number and the limit in milliseconds match the "1 5000" in the log line above.
    EXPECT_EQ(timeout->Parameters.At("retry").Get<int>(), 1);
    EXPECT_EQ(timeout->Parameters.At("timeout").Get<int>(), 5000);
    Frames(90);  // 1.8 s of the 2 s delay after a failed attempt
    EXPECT_FALSE(manager->IsAdTypeAvailable(AdType::InGameAds, "menu"));
    // 2.4 s after the timeout was seen: the 2 s delay is over and "vid", which answers after 0.2
    // s, has arrived.
    Frames(30);
    EXPECT_TRUE(manager->IsAdTypeAvailable(AdType::InGameAds, "menu"));
}

TEST_F(CrossPromoTest, InGameAdsNeedAPanelOfTheMinimumSizeAndAVideoIsFullyWatchedAfterItsDuration) {
    StartAds();
    auto manager = QuenloAdvertising::AdvertisingManager();
    // Availability needs about 5 s of timeout for "hang", 2 s of delay and 0.2 s for "vid",
    // roughly 7.2 s in total. The loop allows 600 frames, or 12 s.
    for (int i = 0; i < 600 && !manager->IsAdTypeAvailable(AdType::InGameAds, "menu"); ++i) Frames(1);
    ASSERT_TRUE(manager->IsAdTypeAvailable(AdType::InGameAds, "menu"));
    auto panel = ::Engine::GameObject::Create("panel")->AddComponent<CrossPromoInGameAdsView>();
    // Wide enough but too low: the minimum is 300 x 345, so the show is refused and the panel's
    // actual size is logged.
    panel->SetSize({300, 200});
    manager->TryShowAdByModule(AdType::InGameAds, "menu", Result());
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                Contains(HasSubstr("min available w:300 h:345, current w: 300 h: 200")));
    // Exactly the minimum in both directions, which shows that the limit itself is accepted.
    panel->SetSize({300, 345});
    manager->TryShowAdByModule(AdType::InGameAds, "menu", Result());
    // In-game ads raise no try event, and the success result comes directly with the opening
    // rather than after a close.
    EXPECT_THAT(seen, ElementsAre("result NotAvailable", "opened InGameAds", "result Success"));
    ASSERT_TRUE(panel->Content());
    EXPECT_EQ(panel->Content()->Item.CreativeId, "vid");
    EXPECT_TRUE(AnalyticsSink::Find("ad_ingameads_show_cp"));
    int fullyWatched = 0;
    manager->CrossPromoAdsManager()->OnAdsFullyWatch().Add(
        [&](IAdsManager&, const std::shared_ptr<IAdActionParams>&) { ++fullyWatched; });
    // The content settings give the video 2 s. 95 frames are 1.9 s, just short of it, and the next
    // 10 bring it to 2.1 s.
    Frames(95);
    EXPECT_EQ(fullyWatched, 0);
    Frames(10);
    EXPECT_EQ(fullyWatched, 1);
    // Hiding removes the content from the panel and answers the callback within the call.
    manager->CrossPromoAdsManager()->TryHideAdByModule(AdType::InGameAds, Result());
    EXPECT_FALSE(panel->Content());
    EXPECT_EQ(seen.back(), "result Success");
}

TEST_F(CrossPromoTest, WaterfallSkipsThisAppAndWebContentOfflineAndStartsANewRoundWhenAllWereShown) {
    auto models = CrossPromoConfiguration::Parse(CrossPromoJson)[AdType::Banner];
    ASSERT_EQ(models.size(), 4u);
    // The source type follows from the form of the path: an https address gives 2, an atlas path
    // gives 3.
    EXPECT_EQ(ContentSourceTypeOf(models[2].ContentPath), 2);
    EXPECT_EQ(ContentSourceTypeOf(models[3].ContentPath), 3);
    EXPECT_EQ(ContentSourceTypeOf(""), 0);
    AdsWaterfall waterfall(models, "com.this.game");
    std::vector<std::string> shown;
    // Models 1 to 3 are offered in order, while "self" is passed over for its app id. The fourth
    // request finds the remaining three marked as shown, so a new round begins at "c1".
    for (int i = 0; i < 4; ++i) {
        auto item = waterfall.GetNextItem();
        ASSERT_TRUE(item);
        // Marking is a separate step from fetching. It takes the item without a waterfall, so the
        // mark is visible to other waterfalls too, as the offline one below shows.
        AdsWaterfall::MarkShown(*item);
        shown.push_back(item->CreativeId);
    }
    EXPECT_THAT(shown, ElementsAre("c1", "web", "c3", "c1"));
    ::Engine::Network::set_internetReachability(::Engine::NetworkReachability::NotReachable);
    AdsWaterfall offline(models, "com.this.game");
    EXPECT_EQ(offline.GetNextItem()->CreativeId, "c3");  // c1 is marked in this round, web needs internet
    // With nothing but this app's own creative there is no new round to start: the result is null
    // instead of an endless search.
    AdsWaterfall onlySelf({models[0]}, "com.this.game");
    EXPECT_FALSE(onlySelf.GetNextItem());
    EXPECT_FALSE(onlySelf.HasAcceptable());
}

// Runs the same boot with a fixed size and a corner position in place of the default banner
// settings.
class CrossPromoPlacedBannerTest : public CrossPromoTest {
protected:
    std::string BannerSettings() const override {
        return R"({"_sizeType": "BannerType_300x250", "_position": "TopRight"})";
    }
};

TEST_F(CrossPromoPlacedBannerTest, TheBannerTakesTheSizeAndPositionOfItsSettings) {
    StartAds();
    auto crossPromo = QuenloAdvertising::AdvertisingManager()->CrossPromoAdsManager();
    ASSERT_TRUE(crossPromo);
    for (int i = 0; i < 100 && !crossPromo->IsAdTypeAvailable(AdType::Banner, "menu"); ++i) Frames(1);
    ::Engine::Network::set_internetReachability(::Engine::NetworkReachability::NotReachable);
    // The connection is cut first so that the mediation banner cannot take over while the taps are
    // sent.
    QuenloAdvertising::DisplayBanner("menu", Result());
    ASSERT_TRUE(crossPromo->BannerController()->IsBannerShowing());
    // The first tap lies where a bottom centre banner would be and the second is 10 left of the
    // edge at 780, so neither counts. The last two fall inside near opposite corners and give the
    // expected 2.
    int clicks = 0;
    crossPromo->OnAdClicked().Add([&](IAdsManager&, const std::shared_ptr<IAdActionParams>&) { ++clicks; });
    // 1080 x 1920: the 300 x 250 banner spans x 780..1080, y 1670..1920.
    for (auto at : {::Engine::Vector2{540, 25}, ::Engine::Vector2{770, 1800}, ::Engine::Vector2{790, 1680},
                    ::Engine::Vector2{1070, 1910}}) {
        ::Engine::Input::Touch(0, ::Engine::TouchPhase::Began, at);
        Frames(1);
        ::Engine::Input::Touch(0, ::Engine::TouchPhase::Ended, at);
        Frames(1);
    }
    EXPECT_EQ(clicks, 2) << "only the taps inside the placed banner count";
}

TEST(BannerRectTest, SizeAndPositionFollowTheSettingsWithinTheSafeArea) {
    using Core::CrossPromoAdBannerSettings;
    const ::Engine::Vector2 screen{1080, 1920};
    const ::Engine::Rect safe(0, 100, 1080, 1720);  // home button below 100, notch above 1820
    struct Case {
        BannerSizeType size;
        BannerPosition position;
        bool notch, home;
        ::Engine::Rect expected;
    };
    // The safe area spans y from 100 to 1820. A 320 x 50 banner at bottom centre gets x = (1080 -
    // 320) / 2 = 380 and y = 100, or y = 0 when the home button area may be used. A top banner of
    // height 90 starts at 1820 - 90 = 1730, or at 1920 - 90 = 1830 with the notch area. Full width
    // keeps a height of 50.
    const Case cases[] = {
        {BannerSizeType::BannerType_320x50, BannerPosition::BottomCenter, false, false, {380, 100, 320, 50}},
        {BannerSizeType::BannerType_320x50, BannerPosition::BottomCenter, false, true, {380, 0, 320, 50}},
        {BannerSizeType::BannerType_728x90, BannerPosition::TopLeft, false, false, {0, 1730, 728, 90}},
        {BannerSizeType::BannerType_728x90, BannerPosition::TopLeft, true, false, {0, 1830, 728, 90}},
        {BannerSizeType::BannerType_160x600, BannerPosition::Centered, false, false, {460, 660, 160, 600}},
        {BannerSizeType::BannerType_FullWidth, BannerPosition::BottomRight, false, false, {0, 100, 1080, 50}},
        {BannerSizeType::BannerType_Custom, BannerPosition::TopRight, false, false, {880, 1720, 200, 100}},
    };
    for (const auto& c : cases) {
        CrossPromoAdBannerSettings settings;
        settings._sizeType = c.size;
        settings._position = c.position;
        settings._useNotchArea = c.notch;
        settings._useHomeButtonArea = c.home;
        // Set in each case but meant to matter only for the custom type; the other expected sizes
        // show that it is ignored there.
        settings._customBannerSize = {200, 100};
        const auto rect = BannerRectOf(settings, screen, safe);
        // Names the size and position in a failure message, since the cases share the same checks.
        SCOPED_TRACE(::Engine::Enum::ToString(c.size) + " " + ::Engine::Enum::ToString(c.position));
        EXPECT_EQ(rect.x, c.expected.x);
        EXPECT_EQ(rect.y, c.expected.y);
        EXPECT_EQ(rect.width, c.expected.width);
        EXPECT_EQ(rect.height, c.expected.height);
    }
}

TEST_F(CrossPromoTest, CrossPromoSettingsEnableTheirTwoTypesAndNone) {
    // Default settings, independent of the booted SDK. None counts as enabled, so a check made
    // without a specific type is not refused.
    Core::CrossPromoSettings settings;
    EXPECT_TRUE(settings.IsAdTypeEnabled(AdType::None));
    EXPECT_TRUE(settings.IsAdTypeEnabled(AdType::Banner));
    EXPECT_TRUE(settings.IsAdTypeEnabled(AdType::InGameAds));
    EXPECT_FALSE(settings.IsAdTypeEnabled(AdType::RewardedVideo));
}

}  // namespace
}  // namespace QuenloSDK::Module::Advertising
