#include "publisher-sdk/cloud-analytics/cloud_analytics.h"

#include <gmock/gmock.h>

#include "publisher-sdk/analytics/analytics_test_support.h"

namespace QuenloSDK::Module::Analytics::Cloud {
namespace {

using ::testing::ElementsAre;

class CloudAnalyticsTest : public Testing::AnalyticsFixture {
protected:
    void Start() {
        CloudAnalyticsConfiguration::RegisterTypes();
        CloudAnalyticsConfiguration::Configure();
        StartSdk(false);
        Frames(5);
        _manager = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsManager>();
        ASSERT_TRUE(_manager);
    }
    std::shared_ptr<IAnalyticsManager> _manager;
};

TEST_F(CloudAnalyticsTest, PropertiesBecomeTypedParameters) {
    Start();
    auto service = _manager->GetService<CloudAnalyticsService>();
    ASSERT_TRUE(service);
    LocalCloudAnalyticsSdk::Calls().clear();
    Properties p;
    p.Set("i", ::Engine::Boxed::From(3));
    p.Set("l", ::Engine::Boxed::From(std::int64_t{4}));
    p.Set("d", ::Engine::Boxed::From(2.5));
    p.Set("f", ::Engine::Boxed::From(2.5f));
    p.Set("b", ::Engine::Boxed::From(true));
    service->SendEvent("e", &p, false);
    service->SendEvent("plain", nullptr, false);
    ASSERT_EQ(LocalCloudAnalyticsSdk::Calls().size(), 2u);
    EXPECT_THAT(LocalCloudAnalyticsSdk::Calls()[0],
                ::testing::StartsWith("logEvent e int:i=3 int:l=4 double:d=2.5 text:f="));
    EXPECT_EQ(LocalCloudAnalyticsSdk::Calls()[1], "logEvent plain");
    std::string id;
    service->GetAnalyticsInstanceIdAsync([&](const std::string& v) { id = v; });
    EXPECT_EQ(id, "");
    Frames(2);
    EXPECT_EQ(id, "local-app-instance");
}

TEST_F(CloudAnalyticsTest, AFailedDependencyCheckKeepsTheServiceOut) {
    LocalCloudAnalyticsSdk::DependencyStatus() = "Missing";
    Start();
    EXPECT_FALSE(_manager->GetService<CloudAnalyticsService>());
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                ::testing::Contains("Quenlo:E: Could not resolve all Cloud dependencies: Missing"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Analytics::Cloud
