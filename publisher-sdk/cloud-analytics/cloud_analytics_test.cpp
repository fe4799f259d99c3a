/*
 * Drives the cloud adapter through its real configuration and the analytics manager, then checks
 * the lines collected by LocalCloudAnalyticsSdk. Start() brings the whole SDK up, so whatever
 * start-up reads, such as the dependency status or the settings asset, must be in place before it
 * is called. Tests that compare sent events clear the collected calls after Start(), which keeps
 * start-up lines out of the expected lists.
 */
#include "publisher-sdk/cloud-analytics/cloud_analytics.h"

#include <gmock/gmock.h>

#include "publisher-sdk/analytics/analytics_test_support.h"

namespace QuenloSDK::Module::Analytics::Cloud {
namespace {

using ::testing::ElementsAre;

class CloudAnalyticsTest : public Testing::AnalyticsFixture {
protected:
    // The receiver is bound between type registration and Configure(), so it is already in the
    // container when the modules are set up.
    void Start(const std::shared_ptr<Testing::RecordingReceiver>& receiver = nullptr) {
        CloudAnalyticsConfiguration::RegisterTypes();
        if (receiver)
            Core::Quenlo::ServiceLocator()->Bind<Testing::RecordingReceiver>()->FromInstance(receiver);
        CloudAnalyticsConfiguration::Configure();
        BindAdSettings();
        StartSdk(false);
        // The service finishes its start in a queued task, so frames have to pass before the
        // manager can be expected to hand it out.
        Frames(5);
        _manager = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsManager>();
        ASSERT_TRUE(_manager);
    }
    // Event names and their parameters as the cloud SDK received them, after a reset.
    static std::vector<std::string> Sent() {
        std::vector<std::string> out;
        // Keeps only lines that begin with "logEvent " and cuts those nine characters: "logEvent e
        // int:i=3" becomes "e int:i=3", while "ready" is dropped.
        for (const auto& call : LocalCloudAnalyticsSdk::Calls())
            if (call.rfind("logEvent ", 0) == 0) out.push_back(call.substr(9));
        return out;
    }
    std::shared_ptr<IAnalyticsManager> _manager;
};

TEST_F(CloudAnalyticsTest, PropertiesBecomeTypedParameters) {
    Start();
    auto service = _manager->GetService<CloudAnalyticsService>();
    ASSERT_TRUE(service);
    LocalCloudAnalyticsSdk::Calls().clear();
    Properties p;
    // One value for each branch of the conversion: int32, int64 and double have kinds of their
    // own, while float and bool must fall back to text.
    p.Set("i", ::Engine::Boxed::From(3));
    p.Set("l", ::Engine::Boxed::From(std::int64_t{4}));
    p.Set("d", ::Engine::Boxed::From(2.5));
    p.Set("f", ::Engine::Boxed::From(2.5f));
    p.Set("b", ::Engine::Boxed::From(true));
    service->SendEvent("e", &p, false);
    service->SendEvent("plain", nullptr, false);
    ASSERT_EQ(LocalCloudAnalyticsSdk::Calls().size(), 2u);
    // Only the start is compared, up to "text:f=", which leaves open how a float or a bool is
    // printed.
    EXPECT_THAT(LocalCloudAnalyticsSdk::Calls()[0],
                ::testing::StartsWith("logEvent e int:i=3 int:l=4 double:d=2.5 text:f="));
    EXPECT_EQ(LocalCloudAnalyticsSdk::Calls()[1], "logEvent plain");
    std::string id;
    service->GetAnalyticsInstanceIdAsync([&](const std::string& v) { id = v; });
    // Still empty right after the call: the answer must come from the dispatcher on a later frame,
    // never from inside the call.
    EXPECT_EQ(id, "");
    Frames(2);
    EXPECT_EQ(id, "local-app-instance");
}

TEST_F(CloudAnalyticsTest, TheInstanceIdReachesThePublishersServiceOnceEveryModuleStarted) {
    auto receiver = std::make_shared<Testing::RecordingReceiver>();
    Start(receiver);
    Frames(5);
    EXPECT_THAT(receiver->CloudIds, ElementsAre("local-app-instance"));
}

TEST_F(CloudAnalyticsTest, AFailedDependencyCheckKeepsTheServiceOut) {
    // Has to precede Start(), because the queued check reads the status during the start-up
    // frames.
    LocalCloudAnalyticsSdk::DependencyStatus() = "Missing";
    Start();
    EXPECT_FALSE(_manager->GetService<CloudAnalyticsService>());
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                ::testing::Contains("Quenlo:E: Could not resolve all Cloud dependencies: Missing"));
}

TEST_F(CloudAnalyticsTest, ImpressionsReportRevenueAndTheFilterLeavesNamedNetworksOutOfAdImpression) {
    struct Case {
        const char* filter;  // the revenue filter asset, or none
        const char* network;
        bool adImpression;
    };
    // In turn: no asset, a lower-case entry found inside a longer mixed-case name, a network that
    // does not match, and a matching network with the flag off. Only the second holds back
    // "ad_impression".
    const Case cases[] = {
        {nullptr, "ExchangeBidding", true},
        {R"("_revenueFilterEnabledAndroid": true, "_networksToFilter": ["exchange"])", "ExchangeBidding",
         false},
        {R"("_revenueFilterEnabledAndroid": true, "_networksToFilter": ["exchange"])", "OtherNet", true},
        {R"("_revenueFilterEnabledAndroid": false, "_networksToFilter": ["exchange"])", "ExchangeBidding",
         true},
    };
    for (const auto& c : cases) {
        // The ads listener copies the filter when it is constructed, so each case needs a fresh
        // start with its asset written beforehand.
        Restart();
        if (c.filter)
            ::Engine::Testing::WriteFile(
                _content / "resources/CloudRevenueFilterSettings.asset.json",
                std::string(R"({"$type": "QuenloSDK.Module.Analytics.Cloud.CloudRevenueFilterSettings", )") +
                    c.filter + "}");
        Start();
        LocalCloudAnalyticsSdk::Calls().clear();
        Testing::TestAdParams p;
        p.Type = AdType::Banner;  // every ad type reports revenue
        p.Network = c.network;
        p.Value = 0.25;
        _manager->AnalyticsMediationAdsService()->SendAdImpressionReceived(p);
        // Both events are sent from the same map, so one parameter text serves for both. The order
        // is the order in which the adapter sets the keys.
        const std::string params =
            std::string(" text:ad_platform=LocalMediation text:ad_source=") + c.network +
            " text:ad_unit_name=interstitial text:ad_format=INTER text:placement=end_level "
            "text:currency=USD double:value=0.25";
        std::vector<std::string> expected{"custom_ad_impression" + params};
        if (c.adImpression) expected.push_back("ad_impression" + params);
        EXPECT_EQ(Sent(), expected) << c.network << " " << (c.filter ? c.filter : "no filter");
    }
}

TEST_F(CloudAnalyticsTest, FullViewsAndWinsAreReportedAtMilestones) {
    Start();
    LocalCloudAnalyticsSdk::Calls().clear();
    auto ads = _manager->AnalyticsMediationAdsService();
    Testing::TestAdParams p;
    p.Type = AdType::RewardedVideo;
    // Eleven views reach the milestones 5 and 10; the eleventh adds nothing.
    for (int i = 0; i < 11; ++i) ads->SendAdFullyWatched(p);
    p.Type = AdType::Interstitial;
    // Shows that each ad type has its own count: 15 views give 5, 10 and 15. Continuing from the
    // eleven rewarded views would run from 12 to 26 and miss 5 and 10.
    for (int i = 0; i < 15; ++i) ads->SendAdFullyWatched(p);
    p.Type = AdType::Banner;
    ::Engine::Debug::ClearCaptured();
    ads->SendAdFullyWatched(p);
    EXPECT_THAT(Logs(::Engine::LogType::Warning),
                ElementsAre("Quenlo:W: CloudAnalyticsMediationAds: Not supported AdType (Banner)"));
    auto game = _manager->AnalyticsGameService();
    // Level 15 is lost and so not reported. Level 25 is won but is not expected either, so wins
    // are not simply reported at every fifth level.
    for (int level = 1; level <= 25; ++level) {
        game->NotifyLevelStart(level, "", nullptr);
        game->NotifyLevelCompleted(level, "", level != 15, nullptr);
    }
    game->NotifyLevelCompleted(10, "", true, nullptr);  // at or below the highest reported win
    EXPECT_THAT(Sent(), ElementsAre("af_ad_reward5", "af_ad_reward10", "af_ad_interstitial5",
                                    "af_ad_interstitial10", "af_ad_interstitial15", "af_level_achieved5",
                                    "af_level_achieved10", "af_level_achieved20"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Analytics::Cloud
