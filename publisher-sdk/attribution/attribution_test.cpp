#include "publisher-sdk/attribution/attribution.h"

#include <gmock/gmock.h>

#include "engine/storage/stored_settings.h"
#include "publisher-sdk/analytics/analytics_test_support.h"

namespace QuenloSDK::Module::Analytics::Attribution {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

StringProperties Map(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    StringProperties m;
    for (const auto& [k, v] : pairs) m.Set(k, v);
    return m;
}

class AttributionTest : public Testing::AnalyticsFixture {
protected:
    std::vector<std::string> Reports(AttributionConversionSource& source) {
        std::vector<std::string> out;
        source.OnConversionDataReceived().Add([this](IConversionSource&, const Properties& p) {
            std::string text;
            for (const auto& [k, v] : p) text += k + "=" + v.ToString() + ";";
            _reports.push_back(text);
        });
        return out;
    }
    std::vector<std::string> _reports;
};

TEST_F(AttributionTest, ConversionDataIsReportedOncePerAttributionWithoutAdvertisingIds) {
    AttributionConversionSource source;
    Reports(source);
    source.OnConversion(Map({{"b", "2"}, {"A", "1"}, {"idfa", "X"}, {"is_first_launch", "true"}}));
    source.OnConversion(
        Map({{"b", "2"}, {"A", "1"}, {"idfa", "X"}, {"is_first_launch", "false"}}));  // same attribution
    source.OnConversion(
        Map({{"b", "2"}, {"A", "1"}, {"idfa", "Y"}, {"is_first_launch", "false"}}));  // idfa counts
    source.OnConversion(Map({{"IDFA", "Z"}, {"advertising_id", "W"}}));               // nothing left
    EXPECT_THAT(_reports, ElementsAre("A=1;b=2;is_first_launch=true;", "A=1;b=2;is_first_launch=false;"));
}

TEST_F(AttributionTest, DeepLinkAndConversionCombineWhenTheDeepLinkComesFirst) {
    auto& hub = AttributionEvents::Instance();
    std::vector<std::string> combined;
    hub.RegisterCombinedDeepLinkDataCallback([&](const CombinedDeepLinkData& d) {
        for (const auto& [k, v] : d.CombinedDeepLink) combined.push_back(k + "=" + v);
    });
    hub.ConversionDataSuccess.Add([](const StringProperties&) {});
    hub.HandleDeepLink({DeepLinkStatus::Found, Map({{"a", ""}, {"b", "x"}})});
    hub.HandleConversion(R"({"a": "1", "b": "y", "c": "z", "af_status": "non-organic"})");
    EXPECT_THAT(combined, ElementsAre("a=1", "b=x", "c=z", "af_status=non-organic"));
    EXPECT_EQ(hub.Combined().IsNonOrganicInstall, false);
    // Ready: later callers get it at once.
    int late = 0;
    hub.RegisterCombinedDeepLinkDataCallback([&](const CombinedDeepLinkData&) { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(AttributionTest, ADeepLinkAfterTheConversionNeverCombines) {
    auto& hub = AttributionEvents::Instance();
    hub.ConversionDataSuccess.Add([](const StringProperties&) {});
    hub.HandleConversion(R"({"a": "1"})");
    int calls = 0;
    hub.RegisterCombinedDeepLinkDataCallback([&](const CombinedDeepLinkData&) { ++calls; });
    hub.HandleDeepLink({DeepLinkStatus::Found, Map({{"a", "2"}})});
    EXPECT_EQ(calls, 0);
}

TEST_F(AttributionTest, OutsideInputIsReadDefensivelyAndNotLogged) {
    struct Case {
        std::string text;
        bool read;
    };
    for (const auto& c :
         std::vector<Case>{{R"({"a": "1", "n": 3, "t": true, "z": null})", true},
                           {"[1]", false},
                           {R"({"nested": {"x": "1"}})", false},
                           {"{\"a\": \"" + std::string(MaxTextLength + 1, 'q') + "\"}", false},
                           {"not json", false}})
        EXPECT_EQ(ParseConversion(c.text).has_value(), c.read) << c.text.substr(0, 40);

    EXPECT_TRUE(IsDeepLinkAcceptable({DeepLinkStatus::Found, Map({{"level", "3"}})}));
    EXPECT_FALSE(IsDeepLinkAcceptable({DeepLinkStatus::Error, Map({{"level", "3"}})}));
    EXPECT_FALSE(IsDeepLinkAcceptable({DeepLinkStatus::Found, {}}));
    EXPECT_FALSE(IsDeepLinkAcceptable({DeepLinkStatus::Found, Map({{"", "3"}})}));

    auto& hub = AttributionEvents::Instance();
    hub.ConversionDataSuccess.Add([](const StringProperties&) {});
    hub.HandleConversion(R"({"email": "someone@example.org"})");
    hub.HandleConversion(R"({"email": ["someone@example.org"]})");
    hub.HandleDeepLink({DeepLinkStatus::Found, Map({{"email", "someone@example.org"}})});
    for (auto type : {::Engine::LogType::Log, ::Engine::LogType::Error})
        for (const auto& line : Logs(type)) EXPECT_EQ(line.find("someone@"), std::string::npos) << line;
}

TEST_F(AttributionTest, TheStandInDeliversScriptedDataOnALaterFrameThroughTheAdapter) {
    AttributionAnalyticsConfiguration::RegisterTypes();
    auto& sdk = LocalAttributionSdk::Instance();
    sdk.ConversionText = R"({"af_status": "Non-organic", "campaign": "c1"})";
    sdk.DeepLink = DeepLinkResult{DeepLinkStatus::Found, Map({{"level", "3"}})};
    AttributionAnalyticsConfiguration::Configure();
    StartSdk(true);
    EXPECT_FALSE(AttributionEvents::Instance().Combined().Conversion.has_value());
    Frames(10);
    EXPECT_TRUE(sdk.Started);
    EXPECT_EQ(AttributionEvents::Instance().Combined().IsNonOrganicInstall, true);
    EXPECT_EQ(AttributionEvents::Instance().Combined().GetCombinedDeepLinkValue("level"), "3");
    std::vector<std::string> attributionEvents;
    for (const auto& e : sdk.Events) attributionEvents.push_back(e.Name);
    EXPECT_THAT(attributionEvents, ::testing::Contains("conversion_info"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Analytics::Attribution
