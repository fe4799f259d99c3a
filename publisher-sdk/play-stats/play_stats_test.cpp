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
        PlayStatsConfiguration::RegisterTypes();
        PlayStatsConfiguration::Configure();
        StartSdk(false);
        Frames(5);
        _manager = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsManager>();
        ASSERT_TRUE(_manager);
        LocalPlayStatsSdk::Calls().clear();
    }
    std::shared_ptr<IAnalyticsManager> _manager;
};

TEST_F(PlayStatsTest, LevelProgressBecomesProgressionEventsAndNamedEventsAreRefused) {
    auto game = _manager->AnalyticsGameService();
    game->NotifyLevelStart(3, "L3", nullptr);
    game->NotifyLevelCompleted(3, "L3", true, nullptr);
    game->NotifyLevelCompleted(3, "L3", false, nullptr);
    EXPECT_THAT(LocalPlayStatsSdk::Calls(),
                ElementsAre("progression 1 level3 {\"level_number\":3,\"level_id\":\"L3\"}",
                            "progression 2 level3 {\"level_number\":3,\"level_id\":\"L3\"}",
                            "progression 3 level3 {\"level_number\":3,\"level_id\":\"L3\"}"));
    auto service = _manager->GetService<PlayStatsService>();
    ASSERT_TRUE(service);
    ::Engine::Debug::ClearCaptured();
    service->SendEvent("application_start", nullptr, false);
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                ElementsAre("Quenlo:E: PlayStats event sending not supported"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Analytics::PlayStats
