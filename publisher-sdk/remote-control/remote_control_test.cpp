/*
 * Tests the event filters and A-B test reports, from parsing single documents up to a running SDK
 * over a local backend. Fixture tests follow one order: Serve sets the server's values, Start
 * configures and initializes the SDK, and Answer lets the held-back backend reply. Between Start
 * and Answer the installation defaults are in force, which is where a test can check them.
 * RecordingRemotes turns the analytics calls into text lines, so both their content and their
 * order can be compared.
 */
#include "publisher-sdk/remote-control/ab_test_control.h"

#include "engine/assets/asset_database.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/test_temp_dir.h"
#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_service.h"
#include "publisher-sdk/analytics/analytics_types.h"
#include "publisher-sdk/analytics/local_analytics.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/sdk_core_types.h"
#include "publisher-sdk/privacy/privacy_types.h"
#include "publisher-sdk/remote-config/cloud_remote_config_configurator.h"
#include "publisher-sdk/remote-config/local_cloud_remote_config.h"
#include "publisher-sdk/remote-config/remote_config_module_initializer.h"
#include "publisher-sdk/remote-config/remote_config_types.h"
#include "publisher-sdk/remote-control/remote_event_control.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace QuenloSDK::Module::RemoteConfig::Testing {
namespace {

namespace Analytics = ::QuenloSDK::Module::Analytics;
namespace Cloud = ::QuenloSDK::Module::Cloud::RemoteConfig;
using Analytics::AnalyticsFilter;
using Events::RemoteEventControl;
using ::QuenloSDK::Module::Core::Quenlo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> Captured(::Engine::LogType type) {
    return ::Engine::Debug::CapturedMessages(type);
}

// Needs no fixture, since BuildFilter is static and works from the text alone. Each document here
// must yield a filter, so FilterData::DefaultValue has to contain a BlockedEvents array, even
// though it lets screen_show through.
TEST(EventFilterTest, DocumentsBlockExactlyTheNamesTheyList) {
    struct Case {
        std::string document;
        std::string event;
        bool sent;
    };
    // The last row shows that other keys in the document are ignored and that names after the
    // first one count too.
    const std::vector<Case> cases = {
        {FilterData::VessikDefaultFilter, "screen_show", false},
        {FilterData::VessikDefaultFilter, "remote_config_update", false},
        {FilterData::VessikDefaultFilter, "level_start", true},
        {FilterData::VessikDefaultFilter, "Screen_Show", true},  // letter case differs
        {FilterData::DefaultValue, "screen_show", true},
        {R"({"BlockedEvents": []})", "screen_show", true},
        {R"({"Other": 1, "BlockedEvents": ["a", "b"], "More": "x"})", "b", false},
    };
    for (const auto& c : cases) {
        auto filter = RemoteEventControl::BuildFilter("Vessik", c.document);
        ASSERT_TRUE(filter) << c.document;
        EXPECT_EQ(filter->CanSendEvent(c.event), c.sent) << c.document << " / " << c.event;
    }
    // Pins the length of the default list. GetBlockedEvents returns the parsed list and not the
    // lookup set, so a repeated name would raise the number.
    EXPECT_EQ(
        RemoteEventControl::BuildFilter("AM", FilterData::VessikDefaultFilter)->GetBlockedEvents().size(),
        23u);
}

// Writes each report as one line in Calls, in order of arrival. SendFilterTestEvent leaves no
// line.
class RecordingRemotes final : public Analytics::IRemoteConfigAnalytics {
public:
    void SendFilterTestEvent(const std::string&) override {}
    void SendRemotesRequested(const std::string& s) override { Calls.push_back("requested " + s); }
    // Keeps only the number of values: two served pairs from the cloud provider give "response FBS
    // 2".
    void SendRemotesResponse(const std::string& s, const Analytics::Properties& kv) override {
        Calls.push_back("response " + s + " " + std::to_string(kv.Count()));
    }
    void SendRemotesResponseError(const std::string& s, const std::string&) override {
        Calls.push_back("error " + s);
    }
    void SendRemotesUpdate(const std::string& s, const Analytics::Properties&) override {
        Calls.push_back("update " + s);
    }
    // Adds one name=group part per test, as in "ab FBS Onboarding=B".
    void SetAbProperties(const std::string& key, const Analytics::StringProperties& properties) override {
        std::string text = "ab " + key;
        for (const auto& [name, group] : properties) text += " " + name + "=" + group;
        Calls.push_back(text);
    }
    std::vector<std::string> Calls;
};

// The SDK with analytics (local service), remote configuration over a deferred local backend, and
// the remote event and A-B test controls.
class RemoteControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::QuenloSDK::Module::Core::RegisterTypes();
        ::QuenloSDK::Module::PrivacyPolicy::RegisterTypes();
        Analytics::RegisterTypes();
        RegisterTypes();
        RemoteControlConfiguration::RegisterTypes();
        ::Engine::AssetDatabase::SetContentRoot(_content.path());
        ::Engine::DataDirectory::Set(_data.path());
        ::Engine::Debug::ClearCaptured();
        Write("resources/QuenloSDKSettings.asset.json", R"({"$type": "QuenloSDK.Module.Core.Settings",
            "_loggingSettings": {"_releaseBuildLogLevel": "Info"}})");
        // Names the two data classes that the controls resolve from the locator, FilterData and
        // AbTestData.
        Write(
            "resources/RemoteDataTypes.txt",
            "QuenloSDK.Module.RemoteConfig.Data.FilterData\nQuenloSDK.Module.RemoteConfig.Data.AbTestData\n");
        // Replies are held until Answer, so Start returns before any remote value has arrived.
        _backend->SetDeferCompletions(true);
    }
    // The statics and the data directory outlive the fixture object; without the reset the next
    // test would begin with this one's state.
    void TearDown() override {
        ::Engine::Statics::ResetAll();
        ::Engine::DataDirectory::Set("");
    }
    void Write(const std::string& rel, const std::string& text) {
        ::Engine::Testing::WriteFile(_content / rel, text);
    }
    // Builds a fresh set for each call, so values from an earlier Serve are replaced and not
    // merged.
    void Serve(std::initializer_list<std::pair<std::string, std::string>> pairs) {
        Cloud::LocalCloudRemoteConfig::ServerValues v;
        for (const auto& [k, s] : pairs) v.Set(k, s);
        _backend->SetServerValues(v);
    }
    // The Configure calls come before Initialize because they supply the modules and hooks it
    // runs. A failed ASSERT in this helper ends only the helper, and the test body goes on.
    void Start() {
        Analytics::AnalyticsModuleConfiguration::Configure();
        Analytics::LocalAnalyticsConfiguration::Configure();
        Cloud::CloudRemoteConfigConfigurator::Configure(_backend);
        RemoteConfigConfiguration::Configure();
        RemoteControlConfiguration::Configure();
        Quenlo::Initialize();
        // Gives the start at most 50 frames of 0.02, one second of engine time, so a stuck start
        // fails the assertion below instead of hanging.
        for (int i = 0; i < 50 && !Quenlo::IsInitialized(); ++i) ::Engine::Step(0.02);
        ASSERT_TRUE(Quenlo::IsInitialized());
        auto manager = Quenlo::ServiceLocator()->Resolve<Analytics::IAnalyticsManager>();
        ASSERT_TRUE(manager && manager->RemoteConfigAnalyticsService());
        // The recorder can join only once the service exists, so reports made during the start are
        // missing from Calls. That is why the expected lists hold no "requested" line.
        manager->RemoteConfigAnalyticsService()->AddAnalytics(_remotes);
    }
    // Completes twice, so that work which the first round of completions leaves pending is
    // finished as well.
    void Answer() {
        _backend->CompletePending();
        _backend->CompletePending();
    }
    // A slot without a filter counts as sending, so a true result does not prove that a filter was
    // set.
    static bool Sent(AnalyticsFilter::Slot slot, const std::string& event) {
        const auto* filter = AnalyticsFilter::Get(slot);
        return !filter || filter->CanSendEvent(event);
    }

    ::Engine::Testing::TempDir _content;
    ::Engine::Testing::TempDir _data;
    std::shared_ptr<Cloud::LocalCloudRemoteConfig> _backend =
        std::make_shared<Cloud::LocalCloudRemoteConfig>();
    std::shared_ptr<RecordingRemotes> _remotes = std::make_shared<RecordingRemotes>();
};

TEST_F(RemoteControlTest, UnreadableDocumentsGiveNoFilter) {
    // Blank text is silently no filter, and the other two parse as JSON but hold no BlockedEvents
    // array. None of the three may log an error.
    for (const std::string text : {"", "{\"Other\": []}", "[1, 2]"})
        EXPECT_FALSE(RemoteEventControl::BuildFilter("AF", text)) << text;
    EXPECT_THAT(Captured(::Engine::LogType::Error), IsEmpty());
    // The array is cut off, so this is malformed JSON and the one case here that logs.
    EXPECT_FALSE(RemoteEventControl::BuildFilter("AF", "{\"BlockedEvents\": [\"a\""));
    ASSERT_EQ(Captured(::Engine::LogType::Error).size(), 1u);
    EXPECT_THAT(Captured(::Engine::LogType::Error)[0],
                ::testing::HasSubstr(
                    "Error during {\"BlockedEvents\": [\"a\" parsing. Please check filter's json format."));
    // Building a filter on a null config logs an error, yet the filter still works and lets every
    // event through.
    Events::EventFilter none(nullptr);
    EXPECT_TRUE(none.CanSendEvent("anything"));
}

TEST_F(RemoteControlTest, FiltersStartFromTheDefaultsAndFollowTheRemoteDocuments) {
    Serve({{"VessikEventsFilter", R"({"BlockedEvents": []})"},
           {"FBSEventsFilter", R"({"BlockedEvents": ["level_start"]})"}});
    Start();
    // Defaults before the reply: Vessik blocks screen_show, while the telemetry and cloud filters
    // let these events pass.
    EXPECT_FALSE(Sent(AnalyticsFilter::Slot::VessikAnalytics, "screen_show"));
    EXPECT_TRUE(Sent(AnalyticsFilter::Slot::Telemetry, "screen_show"));
    EXPECT_TRUE(Sent(AnalyticsFilter::Slot::Cloud, "level_start"));

    Answer();
    // The served empty array lifts the Vessik default, and the cloud document now blocks
    // level_start. Attribution was not served and stays open, which shows that the slots are
    // independent.
    EXPECT_TRUE(Sent(AnalyticsFilter::Slot::VessikAnalytics, "screen_show"));
    EXPECT_FALSE(Sent(AnalyticsFilter::Slot::Cloud, "level_start"));
    EXPECT_TRUE(Sent(AnalyticsFilter::Slot::Attribution, "level_start"));
    // The facade's reports reach the analytics module.
    EXPECT_THAT(_remotes->Calls, ElementsAre("response FBS 2"));
}

TEST_F(RemoteControlTest, ActiveTestsAreReportedUnderTheProvidersKey) {
    // The second test has a name but no group, so it is left out of the A-B report, while the
    // response still counts all three served pairs. The A-B line comes first because the control
    // reports before the facade's response report goes out.
    Serve({{"AbTestName1", "Onboarding"}, {"AbTestGroup1", "B"}, {"AbTestName2", "Lonely"}});
    Start();
    Answer();
    EXPECT_THAT(_remotes->Calls, ElementsAre("ab FBS Onboarding=B", "response FBS 3"));
    EXPECT_EQ(AbTest::AbTestControl::ServiceKey(), "FBS");
}

// The single served key belongs to no test, so OnAbTestDataUpdated returns before it reaches the
// service and only the response line appears.
TEST_F(RemoteControlTest, WithoutTestsTheAnalyticsAreNeverAskedForProperties) {
    Serve({{"speed", "1"}});
    Start();
    Answer();
    EXPECT_THAT(_remotes->Calls, ElementsAre("response FBS 1"));
}

}  // namespace
}  // namespace QuenloSDK::Module::RemoteConfig::Testing
