#include "publisher-sdk/vessik-analytics/vessik_analytics_service.h"

#include <gmock/gmock.h>

#include "engine/storage/stored_settings.h"
#include "publisher-sdk/analytics/analytics_test_support.h"
#include "publisher-sdk/vessik-analytics/vessik_analytics_client.h"

namespace QuenloSDK::Module::Analytics::VessikAnalytics {
namespace {

using ::testing::ElementsAre;
using ::VessikAnalyticsSDK::VessikAnalyticsRecorder;
using Client = ::VessikAnalyticsSDK::VessikAnalytics;

std::vector<std::string> Calls(const std::string& method = "") {
    std::vector<std::string> out;
    for (const auto& c : VessikAnalyticsRecorder::Calls()) {
        if (!method.empty() && c.Method != method) continue;
        std::string text = c.Method;
        for (const auto& a : c.Arguments) text += " " + a;
        out.push_back(text);
    }
    return out;
}

class VessikClientTest : public Testing::AnalyticsFixture {};

TEST_F(VessikClientTest, OperationsReachTheNativeLibraryWithTheirArguments) {
    auto& client = Client::Instance();
    EXPECT_EQ(&Client::GetInstance(""), &client);
    EXPECT_EQ(&Client::GetInstance(std::string(Client::DefaultInstanceKey)), &client);
    EXPECT_NE(&Client::GetInstance(std::string("other")), &client);
    VessikAnalyticsRecorder::Calls().clear();

    StringProperties ab;
    ab.Set("Onboarding", "B");
    client.SendEvent("e", nullptr);
    client.SendEvent("e", nullptr, true);
    client.SetAbProperties("FBS", ab);
    client.RemoveAbProperties();
    client.SetServer("EU1");
    client.SetMinTimeBetweenSessionsMillis(5000);
    client.SetPrivacyRestrictionCoppa(true);
    client.SetPrivacyRestrictionCoppa(false);
    client.SetAttributionId("A");
    client.ForceSendEvents();
    EXPECT_THAT(
        Calls(),
        ElementsAre("logEvent e {}", "logEvent e {} true", "setAbProperties FBS {\"Onboarding\":\"B\"}",
                    "clearAbProperties", "setServer EU1", "setMinTimeBetweenSessionsMillis 5000",
                    "enableCoppaControl", "disableCoppaControl", "setAttributionId A", "forceSendEvents"));
    for (const auto& c : VessikAnalyticsRecorder::Calls()) EXPECT_EQ(c.InstanceName, "");
}

TEST_F(VessikClientTest, PropertiesBecomeCompactEscapedJson) {
    Properties p;
    p.Set("s", ::Engine::Boxed::From(std::string("a\"b\\c\td\xc3\xa9")));
    p.Set("f", ::Engine::Boxed::From(0.5f));
    p.Set("i", ::Engine::Boxed::From(42));
    p.Set("b", ::Engine::Boxed::From(true));
    Properties inner;
    inner.Set("k", ::Engine::Boxed::From(std::string("v")));
    p.Set("n", ::Engine::Boxed::From(std::make_shared<NestedProperties>(inner)));
    EXPECT_EQ(Client::Serialize(p), R"({"s":"a\"b\\c\td\u00e9","f":0.5,"i":42,"b":true,"n":{"k":"v"}})");
}

class VessikAdapterTest : public Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        VessikAnalyticsConfiguration::RegisterTypes();
        VessikAnalyticsConfiguration::Configure();
        StartSdk(false);
        Frames(5);
        _manager = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsManager>();
        ASSERT_TRUE(_manager);
        _service = _manager->GetService<VessikAnalyticsService>();
        ASSERT_TRUE(_service);
    }
    std::shared_ptr<IAnalyticsManager> _manager;
    std::shared_ptr<VessikAnalyticsService> _service;
};

TEST_F(VessikAdapterTest, StartsTheClientAndSendsTheFamiliesEvents) {
    EXPECT_THAT(Calls("setServer"), ElementsAre("setServer EU1"));
    EXPECT_EQ(Calls("init").size(), 1u);
    VessikAnalyticsRecorder::Calls().clear();
    _manager->AnalyticsGameService()->NotifyLevelStart(3, "L3", nullptr);
    _manager->DeepLinkAnalyticsService()->SendDeepLinkReceived("Attribution", "app://level/3");
    _manager->DeepLinkAnalyticsService()->SendDeepLinkReceived("other", "app://level/4");
    StringProperties ab;
    ab.Set("Onboarding", "B");
    _manager->RemoteConfigAnalyticsService()->SetAbProperties("FBS", ab);
    std::vector<std::string> names;
    for (const auto& c : VessikAnalyticsRecorder::Calls())
        names.push_back(c.Method + (c.Arguments.empty() ? "" : " " + c.Arguments[0]));
    EXPECT_THAT(names, ElementsAre("logEvent game_start_level", "logEvent attribution_deeplink_received",
                                   "setAbProperties FBS"));
}

TEST_F(VessikAdapterTest, IdentifiersAreReportedOncePerNewValue) {
    VessikAnalyticsRecorder::Calls().clear();
    _service->SetAttributionId("A");
    _service->SetAttributionId("A");
    _service->SetAttributionId("B");
    _service->SetCloudId("C");
    EXPECT_THAT(
        Calls(),
        ElementsAre("setAttributionId A", "logEvent sdk_attribution_id {\"attribution_device_id\":\"A\"}",
                    "forceSendEvents", "setAttributionId A", "setAttributionId B",
                    "logEvent sdk_attribution_id_changed {\"attribution_device_id\":\"B\"}",
                    "forceSendEvents", "logEvent sdk_fbs_app_instance_id {\"app_instance_id\":\"C\"}",
                    "forceSendEvents"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Analytics::VessikAnalytics
