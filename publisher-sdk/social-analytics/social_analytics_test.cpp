/*
 * Drives the social analytics adapter through an SDK start and checks the calls it recorded and
 * the errors it logged. Start() registers the types, adds the configuration, starts the SDK and
 * runs some frames before it resolves the manager, so any condition of the start must be set
 * before calling it. One test covers a start that succeeds, the other one that fails.
 */
#include "publisher-sdk/social-analytics/social_analytics.h"

#include <gmock/gmock.h>

#include "publisher-sdk/analytics/analytics_test_support.h"

namespace QuenloSDK::Module::Analytics::Social {
namespace {

using ::testing::ElementsAre;

class SocialTest : public Testing::AnalyticsFixture {
protected:
    void Start() {
        SocialAnalyticsConfiguration::RegisterTypes();
        SocialAnalyticsConfiguration::Configure();
        StartSdk(false);
        Frames(5);
        _manager = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsManager>();
        ASSERT_TRUE(_manager);
    }
    std::shared_ptr<IAnalyticsManager> _manager;
};

TEST_F(SocialTest, StartsWithLimitedDataUseAndRefusesEvents) {
    Start();
    auto service = _manager->GetService<SocialAnalyticsService>();
    ASSERT_TRUE(service);
    const auto& calls = LocalSocialSdk::Calls();
    ASSERT_GE(calls.size(), 5u);
    EXPECT_EQ(calls[0], "init");
    EXPECT_EQ(calls[1], "setDataProcessingOptions LDU 0 0");
    EXPECT_EQ(calls.back(), "activateApp");
    ::Engine::Debug::ClearCaptured();
    // The captured log was emptied just above, so the exact match below sees this refusal alone
    // and nothing logged during the start.
    service->SendEvent("application_start", nullptr, true);
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                ElementsAre("Quenlo:E: Social Analytics event sending not supported"));
}

TEST_F(SocialTest, AFailedStartIsReportedAndTheServiceStaysOut) {
    // Must come before Start(), because the SDK is initialised in there.
    LocalSocialSdk::InitializesSuccessfully() = false;
    Start();
    EXPECT_FALSE(_manager->GetService<SocialAnalyticsService>());
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                ::testing::Contains("Quenlo:E: Social SDK is not initialized"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Analytics::Social
