/*
 * Drives the adapter through the analytics manager of a started SDK and compares the recorded
 * calls and captured logs with exact text. The fixture registers and configures the adapter,
 * starts the SDK, then empties the call list, so each test sees only what it caused. Log checks
 * depend on clearing the capture just before the step under test.
 */
#include "publisher-sdk/play-stats/play_stats.h"

#include <gmock/gmock.h>

#include "publisher-sdk/analytics/analytics_test_support.h"

namespace QuenloSDK::Module::Analytics::PlayStats {
namespace {

using ::testing::ElementsAre;

class PlayStatsTest : public Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // Registration, configuration and the ad settings all come before StartSdk, so they are in
        // place when the SDK starts.
        PlayStatsConfiguration::RegisterTypes();
        PlayStatsConfiguration::Configure();
        BindAdSettings();
        StartSdk(false);
        Frames(5);
        _manager = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsManager>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, which uses _manager
        // without checking it.
        ASSERT_TRUE(_manager);
        // Drops the "initialize" entry recorded during startup; it would otherwise be an extra
        // first element in the ElementsAre lists.
        LocalPlayStatsSdk::Calls().clear();
    }
    std::shared_ptr<IAnalyticsManager> _manager;
};

TEST_F(PlayStatsTest, LevelProgressBecomesProgressionEventsAndNamedEventsAreRefused) {
    auto game = _manager->AnalyticsGameService();
    game->NotifyLevelStart(3, "L3", nullptr);
    game->NotifyLevelCompleted(3, "L3", true, nullptr);
    // A failure on a level already won is still reported, as status 3 after the win's 2.
    game->NotifyLevelCompleted(3, "L3", false, nullptr);
    EXPECT_THAT(LocalPlayStatsSdk::Calls(),
                ElementsAre("progression 1 level3 {\"level_number\":3,\"level_id\":\"L3\"}",
                            "progression 2 level3 {\"level_number\":3,\"level_id\":\"L3\"}",
                            "progression 3 level3 {\"level_number\":3,\"level_id\":\"L3\"}"));
    auto service = _manager->GetService<PlayStatsService>();
    ASSERT_TRUE(service);
    ::Engine::Debug::ClearCaptured();
    // Called on the service directly; the capture was just cleared, so the one expected error can
    // only come from here.
    service->SendEvent("application_start", nullptr, false);
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                ElementsAre("Quenlo:E: PlayStats event sending not supported"));
}

TEST_F(PlayStatsTest, AWinBelowTheHighestReportedWinIsStillReported) {
    auto game = _manager->AnalyticsGameService();
    // The higher level is won first, then level 3 twice: neither the lower number nor the repeat
    // may suppress an event.
    game->NotifyLevelCompleted(10, "", true, nullptr);
    game->NotifyLevelCompleted(3, "", true, nullptr);
    game->NotifyLevelCompleted(3, "", true, nullptr);
    EXPECT_THAT(LocalPlayStatsSdk::Calls(), ElementsAre(::testing::StartsWith("progression 2 level10 "),
                                                        ::testing::StartsWith("progression 2 level3 "),
                                                        ::testing::StartsWith("progression 2 level3 ")));
}

TEST_F(PlayStatsTest, AdStepsBecomeTypedAdEventsWithTheStandardCounters) {
    auto ads = _manager->AnalyticsMediationAdsService();
    Testing::TestAdParams p;
    p.Type = AdType::RewardedVideo;
    // An empty placement has to show up as "missing" twice in each line, once in the text and once
    // in the JSON.
    p.Where = "";
    ads->SendAdRequested(p);
    ads->SendAdLoadFailed(p);  // moves the retry counter, sends nothing
    ads->SendAdRequested(p);
    ads->SendAdLoaded(p);
    ads->SendAdShow(p);
    ads->SendAdFullyWatched(p);
    ads->SendAdClicked(p);
    ads->SendAdShowFailed(p);
    ::Engine::Debug::ClearCaptured();
    ads->SendAdClosed(p);  // not supported: the standard step runs and is refused, the counters move
    ads->SendAdImpressionReceived(p);
    ads->SendAdRequested(p);
    // The part shared by the expected lines. In "ad 5 2" before it, 5 is Request and 2 is
    // RewardedVideo.
    const std::string tail = R"( LocalMediation missing {"med":"LocalMediation","ad_network":"net",)";
    // Eleven steps give eight lines: the failed load, the close and the impression leave none. The
    // second request has retry 1 after the failed load, and the last has num 2 with retry back at
    // 0.
    EXPECT_THAT(
        LocalPlayStatsSdk::Calls(),
        ElementsAre("ad 5 2" + tail + R"("num":1,"retry":0,"placement":"missing","creative_id":"c1"})",
                    "ad 5 2" + tail + R"("num":1,"retry":1,"placement":"missing","creative_id":"c1"})",
                    "ad 6 2" + tail + R"("num":1,"retry":1,"placement":"missing","creative_id":"c1"})",
                    "ad 2 2" + tail + R"("num":1,"retry":1,"placement":"missing","creative_id":"c1"})",
                    "ad 4 2" + tail + R"("num":1,"retry":1,"placement":"missing","creative_id":"c1"})",
                    "ad 1 2" + tail + R"("num":1,"retry":1,"placement":"missing","creative_id":"c1"})",
                    "ad 3 2" + tail + R"("num":1,"retry":1,"placement":"missing","creative_id":"c1"})",
                    "ad 5 2" + tail + R"("num":2,"retry":0,"placement":"missing","creative_id":"c1"})"));
    // Exactly one error: the close is forwarded and refused, while the impression never reaches
    // the service.
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                ElementsAre("Quenlo:E: PlayStats event sending not supported"));
    // A superset check, because the last request also writes its own info line.
    EXPECT_THAT(Logs(),
                ::testing::IsSupersetOf(
                    {"Quenlo:I: RewardedAds: AdClosed event is not supported by PlayStats.",
                     "Quenlo:I: RewardedAds: AdImpressionReceived event is not supported by PlayStats."}));
}

TEST_F(PlayStatsTest, EachAdTypeGoesOutWithItsOwnCode) {
    auto ads = _manager->AnalyticsMediationAdsService();
    Testing::TestAdParams p;
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) {
        p.Type = type;
        ads->SendAdShow(p);
        ads->SendAdFullyWatched(p);  // rewarded only
    }
    std::vector<std::string> heads;
    // Keeps the text before the JSON, cutting at the first " {", so that only codes, SDK name and
    // placement are compared.
    for (const auto& call : LocalPlayStatsSdk::Calls()) heads.push_back(call.substr(0, call.find(" {")));
    // Six steps give four lines: Show (2) with types 6, 4 and 2, then RewardReceived (4) for the
    // rewarded ad alone.
    EXPECT_THAT(heads, ElementsAre("ad 2 6 LocalMediation end_level", "ad 2 4 LocalMediation end_level",
                                   "ad 2 2 LocalMediation end_level", "ad 4 2 LocalMediation end_level"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Analytics::PlayStats
