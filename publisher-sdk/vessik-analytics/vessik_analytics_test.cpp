/*
 * Tests the client and the adapter by reading back the calls that a recorder kept for the native
 * library. The client fixture calls the client directly, while the adapter fixture starts the
 * whole SDK and goes through the analytics manager. The recorder's list is shared, so tests clear
 * it before the part they check and then compare names, arguments and order. Calls gives the full
 * text of each call, and SentWithCounters gives just the event names with their counters.
 */
#include "publisher-sdk/vessik-analytics/vessik_analytics_service.h"

#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/storage/stored_settings.h"
#include "publisher-sdk/analytics/analytics_test_support.h"
#include "publisher-sdk/vessik-analytics/vessik_analytics_client.h"

namespace QuenloSDK::Module::Analytics::VessikAnalytics {
namespace {

using ::testing::ElementsAre;
using ::VessikAnalyticsSDK::VessikAnalyticsRecorder;
using Client = ::VessikAnalyticsSDK::VessikAnalytics;

// Flattens each recorded call to its method name and arguments joined by spaces, such as
// "setServer EU1". An empty method name keeps all calls; otherwise the name must match exactly.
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
    // An empty name and the default key both lead to the same object as Instance, while a
    // different name gives a separate one.
    EXPECT_EQ(&Client::GetInstance(""), &client);
    EXPECT_EQ(&Client::GetInstance(std::string(Client::DefaultInstanceKey)), &client);
    EXPECT_NE(&Client::GetInstance(std::string("other")), &client);
    // Drops whatever fetching the instances recorded, so that the exact list below starts with the
    // first SendEvent.
    VessikAnalyticsRecorder::Calls().clear();

    StringProperties ab;
    ab.Set("Onboarding", "B");
    client.SendEvent("e", nullptr);
    // The force flag shows up as an extra "true" argument, and is absent when left at its default.
    // Null properties are written as {}.
    client.SendEvent("e", nullptr, true);
    client.SetAbProperties("FBS", ab);
    client.RemoveAbProperties();
    client.SetServer("EU1");
    client.SetMinTimeBetweenSessionsMillis(5000);
    // One setter becomes two different native calls: true gives enableCoppaControl, false gives
    // disableCoppaControl.
    client.SetPrivacyRestrictionCoppa(true);
    client.SetPrivacyRestrictionCoppa(false);
    client.SetAttributionId("A");
    client.ForceSendEvents();
    EXPECT_THAT(
        Calls(),
        ElementsAre("logEvent e {}", "logEvent e {} true", "setAbProperties FBS {\"Onboarding\":\"B\"}",
                    "clearAbProperties", "setServer EU1", "setMinTimeBetweenSessionsMillis 5000",
                    "enableCoppaControl", "disableCoppaControl", "setAttributionId A", "forceSendEvents"));
    // Calls through the default instance carry an empty instance name, not the default key.
    for (const auto& c : VessikAnalyticsRecorder::Calls()) EXPECT_EQ(c.InstanceName, "");
}

TEST_F(VessikClientTest, PropertiesBecomeCompactEscapedJson) {
    Properties p;
    p.Set("s", ::Engine::Boxed::From(std::string("a\"b\\c\td\xc3\xa9")));
    // 0.5 has an exact binary form, so the expected text does not depend on rounding.
    p.Set("f", ::Engine::Boxed::From(0.5f));
    p.Set("i", ::Engine::Boxed::From(42));
    p.Set("b", ::Engine::Boxed::From(true));
    Properties inner;
    inner.Set("k", ::Engine::Boxed::From(std::string("v")));
    // A nested set is boxed as a shared pointer and written as an inner object. The expected text
    // also fixes the order: members appear as they were set, not sorted by name.
    p.Set("n", ::Engine::Boxed::From(std::make_shared<NestedProperties>(inner)));
    EXPECT_EQ(Client::Serialize(p), R"({"s":"a\"b\\c\td\u00e9","f":0.5,"i":42,"b":true,"n":{"k":"v"}})");
}

// Runs the real start-up for each test, so the adapter is reached the same way as in an
// application: through the manager, not by constructing it.
class VessikAdapterTest : public Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        // Types and installer have to be in place before StartSdk, because the checks below expect
        // the manager to know the service once the start is over.
        VessikAnalyticsConfiguration::RegisterTypes();
        VessikAnalyticsConfiguration::Configure();
        BindAdSettings();
        StartSdk(false);
        // Start-up is spread over frames, so a few must pass before the manager is resolved.
        Frames(5);
        _manager = Core::Quenlo::ServiceLocator()->Resolve<IAnalyticsManager>();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use both pointers without checking them.
        ASSERT_TRUE(_manager);
        _service = _manager->GetService<VessikAnalyticsService>();
        ASSERT_TRUE(_service);
    }
    std::shared_ptr<IAnalyticsManager> _manager;
    std::shared_ptr<VessikAnalyticsService> _service;
};

TEST_F(VessikAdapterTest, StartsTheClientAndSendsTheFamiliesEvents) {
    // These calls were recorded during SetUp, so they have to be checked before the list is
    // cleared.
    EXPECT_THAT(Calls("setServer"), ElementsAre("setServer EU1"));
    EXPECT_EQ(Calls("init").size(), 1u);
    VessikAnalyticsRecorder::Calls().clear();
    _manager->AnalyticsGameService()->NotifyLevelStart(3, "L3", nullptr);
    Properties link;
    link.Set("level", ::Engine::Boxed::From(std::string("3")));
    // The source name matches although its letter case is unusual, while "other" produces no
    // event. That is why the list below holds a single deep link event for two calls.
    _manager->DeepLinkAnalyticsService()->SendDeepLinkReceived("aTTribution", link);
    _manager->DeepLinkAnalyticsService()->SendDeepLinkReceived("other", link);
    StringProperties ab;
    ab.Set("Onboarding", "B");
    _manager->RemoteConfigAnalyticsService()->SetAbProperties("FBS", ab);
    // Keeps just the method and first argument, because this check is about which events arrive
    // and in what order, not their properties.
    std::vector<std::string> names;
    for (const auto& c : VessikAnalyticsRecorder::Calls())
        names.push_back(c.Method + (c.Arguments.empty() ? "" : " " + c.Arguments[0]));
    EXPECT_THAT(names, ElementsAre("logEvent game_start_level", "logEvent attribution_deeplink_received",
                                   "setAbProperties FBS"));
    // Index 0 is the level start and index 1 the deep link, whose own properties must arrive
    // unchanged.
    EXPECT_THAT(Calls("logEvent")[1], ::testing::EndsWith(R"({"level":"3"})"));
}

TEST_F(VessikAdapterTest, SdkStartTimesAndConsentChoiceAreReportedAndForcedButNoForegroundEvent) {
    using Core::ModuleInfo;
    using Core::ModuleType;
    // The total start time is 0.75. The "gdpr" record below is flagged true and took 0.25, so the
    // expected time without the user is 0.75 - 0.25 = 0.5; for its module it is 0.5 - 0.25 = 0.25.
    Core::QuenloInitInfo info{1.5f, 0.75f, {}};
    info.ModuleInfos[ModuleType::Core] = ModuleInfo{"CoreModule", 0.25f, {{false, "locator", 0.125f}}};
    info.ModuleInfos[ModuleType::PrivacyPolicy] =
        ModuleInfo{"PrivacyPolicyModule", 0.5f, {{true, "gdpr", 0.25f}, {false, "cmp", 0.125f}}};
    // No record here is flagged true, so the expected event has no "_no_user" values at all,
    // neither for the SDK nor for the module.
    Core::QuenloInitInfo noUser{1.5f, 0.75f, {}};
    noUser.ModuleInfos[ModuleType::Core] = info.ModuleInfos[ModuleType::Core];
    Core::QuenloInitInfo repeated = noUser;
    // A second "locator" in the same module clashes with the first key. The expected result is a
    // logged error and no event for this info, so the list holds two ql_sdk_init events for three
    // calls.
    repeated.ModuleInfos[ModuleType::Core].Records.push_back({false, "locator", 0.5f});
    struct CmpView final : ::QuenloSDK::Module::PrivacyPolicy::ICmpInfo {
        std::string TcfString() const override { return "CP1"; }
        std::string AdditionalConsents() const override { return "1~2"; }
        int Num() const override { return 2; }
        // Reported as the text "3.46", rounded to two decimals and quoted, while num stays a plain
        // number.
        float Time() const override { return 3.456f; }
    };
    VessikAnalyticsRecorder::Calls().clear();
    auto users = _manager->AnalyticsUserService();
    users->SendQuenloSdkInited(info);
    users->SendQuenloSdkInited(noUser);
    users->SendQuenloSdkInited(repeated);
    users->SendCmpClosed(CmpView{});
    ::Engine::Application::GoToBackground();
    ::Engine::Application::ReturnFromBackground();
    // Gives an event caused by the return from background time to arrive; the exact list ends with
    // the consent choice, so one would fail the test.
    Frames(2);
    EXPECT_THAT(
        Calls(),
        ElementsAre(
            R"(logEvent ql_sdk_init {"time_since_startup":1.5,"sdk_init_time":0.75,"sdk_init_time_no_user":0.5,"modules_info":{"CoreModule":{"locator":0.125,"init_time":0.25},"PrivacyPolicyModule":{"gdpr":0.25,"cmp":0.125,"init_time":0.5,"init_time_no_user":0.25}}})",
            "forceSendEvents",
            R"(logEvent ql_sdk_init {"time_since_startup":1.5,"sdk_init_time":0.75,"modules_info":{"CoreModule":{"locator":0.125,"init_time":0.25}}})",
            "forceSendEvents",
            R"(logEvent cmp_choice {"num":2,"tcf_string":"CP1","addtl_consents":"1~2","time":"3.46"})",
            "forceSendEvents"));
    EXPECT_THAT(
        Logs(::Engine::LogType::Error),
        ::testing::Contains("Quenlo:E: An item with the same key has already been added. Key: locator"));
}

// Event names in the order the client received them; "num" and "retry" where the event has them.
std::vector<std::string> SentWithCounters() {
    std::vector<std::string> out;
    for (const auto& c : VessikAnalyticsRecorder::Calls()) {
        if (c.Method != "logEvent") continue;
        std::string text = c.Arguments[0];
        // The conditional yields a temporary string, which the const reference keeps alive until
        // the end of this pass.
        const std::string& json = c.Arguments.size() > 1 ? c.Arguments[1] : std::string();
        // The quotes and the colon belong to the search text, so a longer name that merely
        // contains "num" does not match.
        for (const char* key : {"\"num\":", "\"retry\":"}) {
            auto at = json.find(key);
            if (at == std::string::npos) continue;
            at += std::string(key).size();
            // Cuts the opening quote and the closing quote with its colon from the key, then
            // copies the value up to the next comma or brace. {"num":1,"retry":0} adds " num=1
            // retry=0".
            text += " " + std::string(key).substr(1, std::string(key).size() - 3) + "=" +
                    json.substr(at, json.find_first_of(",}", at) - at);
        }
        out.push_back(text);
    }
    return out;
}

TEST_F(VessikAdapterTest, AdObjectsLeaveOutTheStepsThisServiceDoesNotReportAndTheirCounters) {
    auto ads = _manager->AnalyticsMediationAdsService();
    Testing::TestAdParams p;
    struct Case {
        AdType type;
        std::vector<std::string> sent;
    };
    // Each list covers two rounds. For interstitials the first gives seven events and the second
    // six, since "needed" is not repeated. The retry counter grows with each failed load: the
    // first round requests with 0 and loads with 1, the second requests with 1 and loads with 2.
    // Banners leave out the loaded step and have no counters on the request.
    const Case cases[] = {
        {AdType::Banner,
         {"ad_banner_request", "ad_banner_response_error num=1 retry=0", "ad_banner_ilrd num=0",
          "ad_banner_request", "ad_banner_response_error num=1 retry=1", "ad_banner_ilrd num=0"}},
        {AdType::Interstitial,
         {"ad_inter_request num=1 retry=0", "ad_inter_response_error num=1 retry=0",
          "ad_inter_response num=1 retry=1", "ad_inter_needed num=1", "ad_inter_try_show num=1",
          "ad_inter_show_error num=1", "ad_inter_ilrd num=1", "ad_inter_request num=1 retry=1",
          "ad_inter_response_error num=1 retry=1", "ad_inter_response num=1 retry=2",
          "ad_inter_try_show num=1", "ad_inter_show_error num=1", "ad_inter_ilrd num=1"}},
        {AdType::RewardedVideo,
         {"ad_reward_request num=1 retry=0", "ad_reward_response_error num=1 retry=0",
          "ad_reward_response num=1 retry=1", "ad_reward_try_show num=1", "ad_reward_show_error num=1",
          "ad_reward_ilrd num=1", "ad_reward_request num=1 retry=1", "ad_reward_response_error num=1 retry=1",
          "ad_reward_response num=1 retry=2", "ad_reward_try_show num=1", "ad_reward_show_error num=1",
          "ad_reward_ilrd num=1"}},
    };
    for (const auto& c : cases) {
        // Each ad type is compared with its own list, so the calls of the type before must go.
        VessikAnalyticsRecorder::Calls().clear();
        p.Type = c.type;
        // The second round shows that retry carries on after a successful load while num stays the
        // same.
        for (int round = 0; round < 2; ++round) {
            ads->SendAdRequested(p);
            ads->SendAdLoadFailed(p);
            ads->SendAdLoaded(p);
            ads->SendAdNeeded(p);  // the second time within the delay is left out by the dialect itself
            ads->SendAdTryShow(p);
            // Show, fully watched, clicked and closed are sent for all three types but appear in
            // none of the expected lists.
            ads->SendAdShow(p);
            ads->SendAdShowFailed(p);
            ads->SendAdImpressionReceived(p);
            ads->SendAdFullyWatched(p);
            ads->SendAdClicked(p);
            ads->SendAdClosed(p);
        }
        EXPECT_EQ(SentWithCounters(), c.sent) << ::Engine::Enum::ToString(c.type);
    }
}

// Of the two mediation calls just the success is expected. For cross promotion a banner reports
// the play error alone, with num=0, while in-game ads report visibility, show, click and error but
// not the close.
TEST_F(VessikAdapterTest, MediationStartAndCrossPromotionReportOnlyWhatThisServiceKeeps) {
    VessikAnalyticsRecorder::Calls().clear();
    auto ads = _manager->AnalyticsMediationAdsService();
    ads->SendMediationInit("LocalMediation", "8.0.1");
    ads->SendMediationInitSuccess("LocalMediation", "8.0.1");
    auto crossPromo = _manager->AnalyticsCrossPromoAdsService();
    Testing::TestCrossPromoParams p;
    for (AdType type : {AdType::Banner, AdType::InGameAds}) {
        p.Type = type;
        crossPromo->SendAdVisibilityChanged(p, true);
        crossPromo->SendAdShow(p);
        crossPromo->SendAdClicked(p);
        crossPromo->SendAdClosed(p);
        crossPromo->SendAdPlayError(p);
    }
    EXPECT_THAT(SentWithCounters(),
                ElementsAre("med_sdk_init_success", "ad_banner_show_error_cp num=0", "ad_ingameads_visible",
                            "ad_ingameads_show_cp num=1", "ad_ingameads_click num=1",
                            "ad_ingameads_show_error_cp num=1"));
}

}  // namespace
}  // namespace QuenloSDK::Module::Analytics::VessikAnalytics
