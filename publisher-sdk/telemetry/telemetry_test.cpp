/*
 * Checks the exact sequence of reports and uploads that the telemetry adapter produces for direct
 * events, deep links, levels and ads. SetUp brings the SDK up with the adapter configured and then
 * empties the recorded calls, so the lists compared in a test hold only what that test caused.
 * Because uploads are recorded in the same list as reports, the comparisons prove their order as
 * well as their number.
 */
#include "publisher-sdk/telemetry/telemetry.h"

#include <gmock/gmock.h>

#include "publisher-sdk/analytics/analytics_test_support.h"

namespace QuenloSDK::Module::Analytics::Telemetry {
namespace {

using ::testing::ElementsAre;

class TelemetryTest : public Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        TelemetryAnalyticsConfiguration::RegisterTypes();
        TelemetryAnalyticsConfiguration::Configure();
        // Bound before the SDK starts, so that the ad settings are in place when the adapter is
        // installed.
        BindAdSettings();
        StartSdk(false);
        Frames(5);
        _manager = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsManager>();
        ASSERT_TRUE(_manager);
        _service = _manager->GetService<TelemetryAnalyticsService>();
        ASSERT_TRUE(_service);
        // Drops the activation call and anything else from the start; the exact matches in the
        // tests depend on an empty list.
        LocalTelemetrySdk::Calls().clear();
    }
    std::shared_ptr<IAnalyticsManager> _manager;
    std::shared_ptr<TelemetryAnalyticsService> _service;
};

// Four events give five entries, as the forced one adds an "upload". The empty and the null
// properties must both leave out the JSON.
TEST_F(TelemetryTest, EventsAreReportedWithJsonOnlyWhenTheyHaveParametersAndForcedOnesUpload) {
    Properties one;
    one.Set("level_number", ::Engine::Boxed::From(3));
    Properties none;
    _service->SendEvent("plain", &none, false);
    _service->SendEvent("missing", nullptr, false);
    _service->SendEvent("with", &one, false);
    _service->SendEvent("forced", nullptr, true);
    EXPECT_THAT(LocalTelemetrySdk::Calls(),
                ElementsAre("report plain", "report missing", "report with {\"level_number\":3}",
                            "report forced", "upload"));
}

TEST_F(TelemetryTest, FamiliesReachTheSdkAndOnlyAttributionDeepLinksAreReported) {
    Properties link;
    link.Set("level", ::Engine::Boxed::From(std::string("3")));
    // Upper case is deliberate input: the service name is matched without regard to case, while
    // "cloud" below must leave no trace. The link itself is reported without an upload.
    _manager->DeepLinkAnalyticsService()->SendDeepLinkReceived("ATTRIBUTION", link);
    _manager->DeepLinkAnalyticsService()->SendDeepLinkReceived("cloud", link);
    _manager->AnalyticsGameService()->NotifyLevelStart(2, "L2", nullptr);
    // A level that ends with completed set to false is reported as game_fail_level, and the upload
    // follows just the same.
    _manager->AnalyticsGameService()->NotifyLevelCompleted(2, "L2", false, nullptr);
    EXPECT_THAT(LocalTelemetrySdk::Calls(),
                ElementsAre("report attribution_deeplink_received {\"level\":\"3\"}",
                            "report game_start_level {\"level_number\":2,\"level_id\":\"L2\"}", "upload",
                            "report game_fail_level {\"level_number\":2,\"level_id\":\"L2\"}", "upload"));
}

TEST_F(TelemetryTest, OnlyTryShowAndImpressionOfInterstitialsAndRewardedAdsAreReportedAndUploaded) {
    auto ads = _manager->AnalyticsMediationAdsService();
    Testing::TestAdParams p;
    // Each pass sends nine steps, of which two may be reported. Banner runs last and must add
    // nothing, so the expected list ends with the rewarded entries.
    for (AdType type : {AdType::Interstitial, AdType::RewardedVideo, AdType::Banner})
        for (int round = 0; round < 2; ++round) {  // the closed step of round 1 moves no counter
            p.Type = type;
            ads->SendAdRequested(p);
            ads->SendAdLoadFailed(p);
            ads->SendAdLoaded(p);
            ads->SendAdTryShow(p);
            ads->SendAdShow(p);
            ads->SendAdImpressionReceived(p);
            ads->SendAdFullyWatched(p);
            ads->SendAdClosed(p);
            ads->SendAdClicked(p);
        }
    std::vector<std::string> reports;
    for (const auto& call : LocalTelemetrySdk::Calls()) {
        if (call == "upload") {
            reports.push_back(call);
            continue;
        }
        // "report " is 7 characters long, so the name starts at index 7. For "report
        // ad_inter_try_show {...}" the next space is at 24, which gives a length of 17. With no
        // second space the length becomes huge and substr stops at the end of the text.
        const std::string name = call.substr(7, call.find(' ', 7) - 7);
        // The comma in the pattern keeps 10 or 12 from passing as 1.
        reports.push_back(name + (call.find("\"num\":1,") != std::string::npos ? " num=1" : " num?"));
    }
    const std::vector<std::string> inter{"ad_inter_try_show num=1", "upload", "ad_inter_ilrd num=1",
                                         "upload"};
    const std::vector<std::string> reward{"ad_reward_try_show num=1", "upload", "ad_reward_ilrd num=1",
                                          "upload"};
    std::vector<std::string> expected;
    // One part per round, two rounds per type: 4 parts of 4 entries make 16. Both rounds expect
    // num=1.
    for (const auto* part : {&inter, &inter, &reward, &reward})
        expected.insert(expected.end(), part->begin(), part->end());
    EXPECT_EQ(reports, expected);
}
}  // namespace
}  // namespace QuenloSDK::Module::Analytics::Telemetry
