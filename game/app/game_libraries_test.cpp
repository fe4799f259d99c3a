#include "game/app/game_libraries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "engine/app/app_runner.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/test_temp_dir.h"
#include "publisher-sdk/analytics/analytics_service.h"
#include "publisher-sdk/analytics/local_analytics.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/privacy/privacy_policy_constants.h"
#include "publisher-sdk/vessik-analytics/vessik_analytics_client.h"
#include "publisher-sdk/privacy/privacy_policy_controller.h"

namespace Game::Scripts::Runtime {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string SourceDir() {
    const char* dir = std::getenv("TW_SOURCE_DIR");
    return dir ? dir : ".";
}

std::string DemoInput() { return SourceDir() + "/content/input/demo.input"; }

struct Boot {
    std::string out, err;
    Engine::RunSummary summary;
    std::string log;  // every logged message, one per line
    bool sdkInitialized = false;
};

Boot RunGame(const std::string& dataDir, int frames, const std::string& inputFile = "",
             std::function<void()> atEnd = nullptr) {
    Engine::Statics::ResetAll();
    RegisterGameLibraries();
    Engine::AppOptions options;
    options.contentDir = SourceDir() + "/content";
    options.dataDir = dataDir;
    options.frames = frames;
    options.inputFile = inputFile;
    Engine::AppRunner runner(options);
    if (atEnd) Engine::Application::quitting().Add([atEnd] { atEnd(); });
    bool sdkInitialized = false;
    QuenloSDK::Module::Core::Quenlo::OnInitialized().Add([&sdkInitialized] { sdkInitialized = true; });
    std::ostringstream out, err;
    int code = runner.Run(out, err);
    EXPECT_EQ(code, 0) << err.str();
    std::string log;
    for (const auto& entry : Engine::Debug::Captured()) log += entry.message + "\n";
    return {out.str(), err.str(), runner.Summary(), log, sdkInitialized};
}

// The bundled content boots cleanly, and its saves carry over to the next run.
TEST(GameLibrariesTest, BundledContentBootsAndKeepsItsSavesAcrossRuns) {
    Engine::Testing::TempDir data;
    Boot first = RunGame(data.path(), 120, DemoInput());
    EXPECT_EQ(first.summary.errors, 0) << first.log;
    EXPECT_EQ(first.summary.warnings, 0) << first.log;
    EXPECT_THAT(first.log, HasSubstr("models WITH DEFAULT VALUE"));
    EXPECT_TRUE(first.sdkInitialized) << "the first scene's bootstrap starts the publisher SDK";
    EXPECT_TRUE(std::filesystem::exists(data / "saves/save/models.save"));
    EXPECT_TRUE(std::filesystem::exists(data / "saves/save/STATIC_CONTAINER.save"));
    // The bundled remote defaults hold the event filters: the Vessik service does not get screen shows.
    using Filter = QuenloSDK::Module::Analytics::AnalyticsFilter;
    ASSERT_TRUE(Filter::Get(Filter::Slot::VessikAnalytics));
    EXPECT_FALSE(Filter::Get(Filter::Slot::VessikAnalytics)->CanSendEvent("screen_show"));
    ASSERT_TRUE(Filter::Get(Filter::Slot::Cloud));
    EXPECT_TRUE(Filter::Get(Filter::Slot::Cloud)->CanSendEvent("screen_show"));
    // The publisher analytics adapter runs in the game and writes events through its client.
    std::vector<std::string> vessikEvents;
    for (const auto& call : VessikAnalyticsSDK::VessikAnalyticsRecorder::Calls())
        if (call.Method == "logEvent" && !call.Arguments.empty()) vessikEvents.push_back(call.Arguments[0]);
    EXPECT_THAT(vessikEvents, ::testing::Contains("application_start"));
    EXPECT_THAT(vessikEvents, Not(::testing::Contains("screen_show")));

    Boot second = RunGame(data.path(), 1);
    EXPECT_EQ(second.summary.errors, 0) << second.log;
    EXPECT_THAT(second.log, HasSubstr("is loaded"));
    EXPECT_THAT(second.log, Not(HasSubstr("WITH DEFAULT VALUE")));
}

// First launch asks for acceptance and holds ads and analytics; the bundled input script's tap on
// the window's button accepts it; a later launch skips the window.
TEST(GameLibrariesTest, PrivacyWindowHoldsTheSdkUntilItsButtonIsTappedAndIsNotShownAgain) {
    Engine::Testing::TempDir data;
    bool windowShown = false;
    auto probe = [&windowShown] {
        for (const auto& go : Engine::SceneRegistry::PersistentScene().GetRootGameObjects())
            if (go->GetComponent<QuenloSDK::Module::PrivacyPolicy::PrivacyPolicyController>()) windowShown = true;
    };
    Boot waiting = RunGame(data.path(), 60, "", probe);
    EXPECT_TRUE(windowShown);
    EXPECT_FALSE(waiting.sdkInitialized) << "no acceptance: ads and analytics keep waiting";
    EXPECT_TRUE(QuenloSDK::Module::Analytics::AnalyticsSink::Events().empty());

    windowShown = false;
    Boot accepted = RunGame(data.path(), 120, DemoInput(), probe);
    EXPECT_TRUE(accepted.sdkInitialized) << accepted.log;
    EXPECT_FALSE(windowShown);
    EXPECT_EQ(Engine::StoredSettings::GetInt(QuenloSDK::Module::PrivacyPolicy::PrivacyPolicyConstants::GdprKey), 1);
    EXPECT_TRUE(QuenloSDK::Module::Analytics::AnalyticsSink::Find("application_start"));

    Boot later = RunGame(data.path(), 60, "", probe);
    EXPECT_TRUE(later.sdkInitialized);
    EXPECT_FALSE(windowShown);
    EXPECT_THAT(later.log, Not(HasSubstr("Request GDPR")));
}

}  // namespace
}  // namespace Game::Scripts::Runtime
