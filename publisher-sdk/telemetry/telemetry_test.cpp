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
        StartSdk(false);
        Frames(5);
        _manager = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsManager>();
        ASSERT_TRUE(_manager);
        _service = _manager->GetService<TelemetryAnalyticsService>();
        ASSERT_TRUE(_service);
        LocalTelemetrySdk::Calls().clear();
    }
    std::shared_ptr<IAnalyticsManager> _manager;
    std::shared_ptr<TelemetryAnalyticsService> _service;
};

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
    _manager->DeepLinkAnalyticsService()->SendDeepLinkReceived("ATTRIBUTION", "{}");
    _manager->DeepLinkAnalyticsService()->SendDeepLinkReceived("cloud", "{}");
    _manager->AnalyticsGameService()->NotifyLevelStart(2, "L2", nullptr);
    ASSERT_EQ(LocalTelemetrySdk::Calls().size(), 2u);
    EXPECT_EQ(LocalTelemetrySdk::Calls()[0], "report attribution_deeplink_received {\"deep_link\":\"{}\"}");
    EXPECT_THAT(LocalTelemetrySdk::Calls()[1], ::testing::StartsWith("report game_start_level"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Analytics::Telemetry
