#include "game/app/game_libraries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/app_runner.h"
#include "engine/core/application.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/run_on_load.h"
#include "engine/core/scene.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/test_temp_dir.h"
#include "game/app/app_test_support.h"
#include "publisher-sdk/analytics/analytics_service.h"
#include "publisher-sdk/analytics/local_analytics.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/privacy/privacy_policy_constants.h"
#include "publisher-sdk/privacy/privacy_policy_controller.h"
#include "publisher-sdk/vessik-analytics/vessik_analytics_client.h"
#include "studio/core/sub_systems_project_settings.h"
#if TW_DEBUG_TOOLS
#include "publisher-sdk/debug/ql_sdk_debug.h"
#include "studio/debug/analysis_provider.h"
#include "studio/debug/debug_panel.h"
#include "studio/debug/fps_widgets.h"
#include "studio/debug/logs_viewer_element.h"
#endif

namespace Game::Scripts::Runtime {
namespace {

// The probe's record of that frame; a failure when the run recorded none.
template <class F>
F FrameAt(const std::vector<F>& frames, int frame, const char* what) {
    for (const auto& f : frames)
        if (f.frame == frame) return f;
    ADD_FAILURE() << "no " << what << " at frame " << frame;
    return F{};
}

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAreArray;

using Testing::SourceDir;

std::string DemoInput() {
    return SourceDir() + "/content/input/demo.input";
}

struct Boot {
    std::string out, err;
    Engine::RunSummary summary;
    std::string log;  // every logged message, one per line
    bool sdkInitialized = false;
};

Boot RunGame(const std::string& dataDir, int frames, const std::string& inputFile = "",
             std::function<void()> atEnd = nullptr) {
    bool sdkInitialized = false;
    Testing::GameRun run =
        Testing::RunBundled(Testing::BundledOptions(dataDir, frames, inputFile), [&](Engine::AppRunner&) {
            if (atEnd) Engine::Application::quitting().Add([atEnd] { atEnd(); });
            QuenloSDK::Module::Core::Quenlo::OnInitialized().Add(
                [&sdkInitialized] { sdkInitialized = true; });
        });
    EXPECT_EQ(run.code, 0) << run.err;
    return {run.out, run.err, run.summary, run.log, sdkInitialized};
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

// The start-up entries the game must register, per phase (order within a phase is free).
struct StartupEntry {
    Engine::RunOnLoadPhase phase;
    const char* name;
};
constexpr StartupEntry ExpectedStartup[] = {
    // Engine hooks, before any asset loads.
    {Engine::RunOnLoadPhase::AfterCodeLoad, "StaticPlayerLoop.Init"},
    {Engine::RunOnLoadPhase::AfterCodeLoad, "Blackboard.CacheFields"},
    {Engine::RunOnLoadPhase::AfterCodeLoad, "ModelAccessors.CheckGeneration"},
// Before the first scene loads: debug panel binder, tween engine, default audio source, the
// unresponsive-frame watchdog and its dispatcher, the sub-systems, pools, and the SDK's
// ad-network consent, privacy facade and debug configurations.
#if TW_DEBUG_TOOLS
    {Engine::RunOnLoadPhase::BeforeFirstSceneLoad, "DebugPanelStaticBinder.Init_Build"},
#endif
    {Engine::RunOnLoadPhase::BeforeFirstSceneLoad, "InitRuntimeEngines"},
    {Engine::RunOnLoadPhase::BeforeFirstSceneLoad, "DefaultAudioSource"},
    {Engine::RunOnLoadPhase::BeforeFirstSceneLoad, "QuenloSDK.AnrCheckerInitializer.BeforeSceneLoaded"},
    {Engine::RunOnLoadPhase::BeforeFirstSceneLoad, "QuenloSDK.AndroidCallbackDispatcher.Initialize"},
    {Engine::RunOnLoadPhase::BeforeFirstSceneLoad, "InitializeSubsystems"},
    {Engine::RunOnLoadPhase::BeforeFirstSceneLoad, "PoolingProjectSettings.Init"},
    {Engine::RunOnLoadPhase::BeforeFirstSceneLoad, "QuenloSDK.AdNetworkConfiguration.Configure"},
    {Engine::RunOnLoadPhase::BeforeFirstSceneLoad, "QuenloSDK.QuenloPrivacyPolicy.Setup"},
    {Engine::RunOnLoadPhase::BeforeFirstSceneLoad, "QuenloSDK.DebugConfiguration.Configure"},
    {Engine::RunOnLoadPhase::BeforeFirstSceneLoad, "QuenloSDK.AnalyticsModuleConfiguration.Configure"},
    // After the first scene loads: the sub-systems' updater, the scene-manager start-up, and the SDK
    // modules' configurations (each adds its installers).
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "SpawnInstance"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "SceneManager.Init"},
#if TW_DEBUG_TOOLS
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "DebugPanel.Create"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.DebugWidget.Create"},
#endif
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.AdvertisingModuleConfiguration.Configure"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.MediationAdvertisingConfiguration.Configure"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.SocialAdsAdapterConfiguration.Configure"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.CrossPromoModuleConfiguration.Configure"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.WebPresenterConfiguration.Configure"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.RemoteConfigConfiguration.Configure"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.CloudRemoteConfigConfigurator.Configure"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.PrivacyPolicyModuleConfiguration.Configure"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.LocalAnalyticsConfiguration.Configure"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.VessikAnalyticsConfiguration.Configure"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.AttributionAnalyticsConfiguration.Configure"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.TelemetryAnalyticsConfiguration.Configure"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.SocialAnalyticsConfiguration.Configure"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.PlayStatsConfiguration.Configure"},
    {Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.CloudAnalyticsConfiguration.Configure"},
};

// Entries listed here are left out of the check (none at the moment): a module that is not built yet
// goes here with a note, and comes out when it lands.
const std::set<std::string> NotYetRegistered = {};

TEST(GameLibrariesTest, EveryStartUpEntryOfTheGameIsRegisteredInItsPhase) {
    Engine::Statics::ResetAll();
    RegisterGameLibraries();
    for (auto phase : {Engine::RunOnLoadPhase::AfterCodeLoad, Engine::RunOnLoadPhase::BeforeFirstSceneLoad,
                       Engine::RunOnLoadPhase::AfterFirstSceneLoad}) {
        std::vector<std::string> expected;
        for (const auto& e : ExpectedStartup)
            if (e.phase == phase && !NotYetRegistered.contains(e.name)) expected.push_back(e.name);
        EXPECT_THAT(Engine::RunOnLoad::Names(phase), UnorderedElementsAreArray(expected))
            << "phase " << static_cast<int>(phase);
    }
}

// The bundled project settings list the audio manager and the save system as sub-systems, in that order.
TEST(GameLibrariesTest, BundledSubSystemsAreTheAudioManagerThenTheSaveSystem) {
    Engine::Testing::TempDir data;
    Boot boot = RunGame(data.path(), 2);
    EXPECT_EQ(boot.summary.errors, 0) << boot.log;
    auto settings = Tarnwick::Common::Runtime::SubSystemsProjectSettings::Get();
    ASSERT_TRUE(settings);
    std::vector<std::string> types;
    for (const auto& subSystem : settings->SubSystems())
        types.push_back(subSystem ? subSystem->GetType()->FullName() : "null");
    EXPECT_EQ(types, (std::vector<std::string>{"Tarnwick.Core.Runtime.Audio.AudioManager",
                                               "Tarnwick.Saving.Runtime.SaveSystem"}));
}

// First launch asks for acceptance and holds ads and analytics; the bundled input script's tap on
// the window's button accepts it; a later launch skips the window.
TEST(GameLibrariesTest, PrivacyWindowHoldsTheSdkUntilItsButtonIsTappedAndIsNotShownAgain) {
    Engine::Testing::TempDir data;
    bool windowShown = false;
    auto probe = [&windowShown] {
        for (const auto& go : Engine::SceneRegistry::PersistentScene().GetRootGameObjects())
            if (go->GetComponent<QuenloSDK::Module::PrivacyPolicy::PrivacyPolicyController>())
                windowShown = true;
    };
    Boot waiting = RunGame(data.path(), 60, "", probe);
    EXPECT_TRUE(windowShown);
    EXPECT_FALSE(waiting.sdkInitialized) << "no acceptance: ads and analytics keep waiting";
    EXPECT_TRUE(QuenloSDK::Module::Analytics::AnalyticsSink::Events().empty());

    windowShown = false;
    Boot accepted = RunGame(data.path(), 120, DemoInput(), probe);
    EXPECT_TRUE(accepted.sdkInitialized) << accepted.log;
    EXPECT_FALSE(windowShown);
    EXPECT_EQ(
        Engine::StoredSettings::GetInt(QuenloSDK::Module::PrivacyPolicy::PrivacyPolicyConstants::GdprKey), 1);
    EXPECT_TRUE(QuenloSDK::Module::Analytics::AnalyticsSink::Find("application_start"));

    Boot later = RunGame(data.path(), 60, "", probe);
    EXPECT_TRUE(later.sdkInitialized);
    EXPECT_FALSE(windowShown);
    EXPECT_THAT(later.log, Not(HasSubstr("Request GDPR")));
}

}  // namespace
}  // namespace Game::Scripts::Runtime

#if TW_DEBUG_TOOLS
namespace Game::Scripts::Runtime {
namespace {

namespace Dbg = ::Tarnwick::Core::Runtime::Debugging;

// Plays the bundled content for a number of frames with an input script of content/input, with a
// Probe on a persistent object from the first scene on; the run must log no error.
template <class Probe>
void RunWithProbe(const std::string& inputScript, int frames) {
    Engine::Testing::TempDir data;
    Testing::GameRun run = Testing::RunBundled(
        Testing::BundledOptions(data.path(), frames, SourceDir() + "/content/input/" + inputScript),
        [](Engine::AppRunner&) {
            Engine::RegisterTypesOf<Probe>();
            Engine::RunOnLoad::Register(Engine::RunOnLoadPhase::AfterFirstSceneLoad, "probe", [] {
                Engine::Object::DontDestroyOnLoad(Engine::GameObject::Create("probe")->AddComponent<Probe>());
            });
        });
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.summary.errors, 0) << run.log;
}

// What the panel looks like after each frame's update.
struct PanelFrame {
    int frame;
    bool open, menuOpen;
    std::string selectedTab;
    float logsOffset;
    int currentFps;
};
std::vector<PanelFrame>* g_panelFrames = nullptr;

class PanelProbe : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(PanelProbe, Engine::ScriptBehaviour, "GameTest.PanelProbe", "Tests")

private:
    void Update() override {
        if (Engine::Time::frameCount() == 18)
            for (int i = 0; i < 30; ++i) Engine::Debug::Log("message " + std::to_string(i));
    }
    void LateUpdate() override {
        auto panels = Engine::Object::FindObjectsOfType<Dbg::DebugPanel>();
        if (panels.empty() || !g_panelFrames) return;
        auto& panel = *panels.front();
        PanelFrame f{Engine::Time::frameCount(),
                     panel.IsEnabledPanel(),
                     panel.sideMenu() && panel.sideMenu()->IsMenuOpened(),
                     "",
                     0.0f,
                     -1};
        if (auto analysis = panel.gameObject()->GetComponent<Dbg::AnalysisProvider>())
            f.currentFps = analysis->statistics().currentFPS().Value();
        for (auto* tab : panel.Tabs())
            if (tab->Selected()) f.selectedTab = tab->name();
        for (auto* logs : panel.PanelRoot().QueryAll<Dbg::LogsViewerElement>())
            f.logsOffset = logs->logsViewScroll().scrollOffset.y;
        g_panelFrames->push_back(f);
    }
};

// The development build's content has the debug panel; the sample input script opens it with three
// fingers, opens the side menu, picks the logs tab, drags the list and closes the panel.
TEST(GameLibrariesTest, TheDebugPanelOpensFromContentAndAnInputScriptDrivesIt) {
    std::vector<PanelFrame> frames;
    g_panelFrames = &frames;
    RunWithProbe<PanelProbe>("debug-panel-tour.txt", 40);
    g_panelFrames = nullptr;

    auto at = [&](int frame) { return FrameAt(frames, frame, "panel"); };
    EXPECT_FALSE(at(4).open);
    EXPECT_TRUE(at(6).open) << "three fingers open it";
    EXPECT_TRUE(at(12).menuOpen) << "the menu button opens the side menu";
    const std::string firstTab = at(12).selectedTab;
    EXPECT_EQ(at(17).selectedTab, "TabLogs") << "the second tab was picked";
    EXPECT_NE(firstTab, "TabLogs");
    EXPECT_GT(at(19).logsOffset, 0.0f) << "new messages scroll the list to its end";
    EXPECT_FLOAT_EQ(at(24).logsOffset, at(19).logsOffset - 400.0f) << "the drag scrolls the logs";
    EXPECT_FALSE(at(32).open) << "the close button closes it";
    EXPECT_EQ(at(39).currentFps, 60) << "the analysis tab counts the run's frames";
}

// The analysis tab's widget dropdown after each frame's update.
struct AnalysisFrame {
    int frame;
    bool menuOpen;
    int index;
    bool extendedWidget;
};
std::vector<AnalysisFrame>* g_analysisFrames = nullptr;

class AnalysisProbe : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(AnalysisProbe, Engine::ScriptBehaviour, "GameTest.AnalysisProbe", "Tests")

private:
    void LateUpdate() override {
        auto panels = Engine::Object::FindObjectsOfType<Dbg::DebugPanel>();
        if (panels.empty() || !g_analysisFrames) return;
        auto analysis = panels.front()->gameObject()->GetComponent<Dbg::AnalysisProvider>();
        auto dropdowns = panels.front()->PanelRoot().QueryAll<Engine::UIElements::DropdownField>();
        if (!analysis || dropdowns.size() != 1) return;
        g_analysisFrames->push_back(
            {Engine::Time::frameCount(), dropdowns.front()->isMenuOpen(), dropdowns.front()->index(),
             dynamic_cast<Dbg::ExtendedFPSWidget*>(analysis->fpsWidget()) != nullptr});
    }
};

// In the running panel a tap opens the analysis tab's widget dropdown and a tap on a choice puts
// that frame-rate widget up.
TEST(GameLibrariesTest, TapsInTheRunningPanelChooseAFrameRateWidget) {
    std::vector<AnalysisFrame> frames;
    g_analysisFrames = &frames;
    RunWithProbe<AnalysisProbe>("debug-panel-analysis.txt", 34);
    g_analysisFrames = nullptr;

    auto at = [&](int frame) { return FrameAt(frames, frame, "analysis tab"); };
    EXPECT_FALSE(at(24).menuOpen);
    EXPECT_EQ(at(24).index, 0);
    EXPECT_TRUE(at(27).menuOpen) << "a tap opens the dropdown's menu";
    EXPECT_FALSE(at(32).menuOpen) << "a tap on a choice closes it";
    EXPECT_EQ(at(32).index, 2);
    EXPECT_TRUE(at(32).extendedWidget) << "the chosen widget is up";
}

}  // namespace
}  // namespace Game::Scripts::Runtime
#endif

#if TW_DEBUG_TOOLS
namespace Game::Scripts::Runtime {
namespace {

namespace SdkDebug = ::QuenloSDK::Module::Debug;

// What the SDK's debug menu looks like after each frame's update.
struct SdkMenuFrame {
    int frame;
    bool made, shown;
    std::string activeTab;
};
std::vector<SdkMenuFrame>* g_sdkMenuFrames = nullptr;

class SdkMenuProbe : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(SdkMenuProbe, Engine::ScriptBehaviour, "GameTest.SdkMenuProbe", "Tests")

private:
    void LateUpdate() override {
        if (!g_sdkMenuFrames) return;
        SdkMenuFrame f{Engine::Time::frameCount(), SdkDebug::QLSDKDebug::HasInstance(), false, ""};
        if (f.made) {
            auto& menu = SdkDebug::QLSDKDebug::Instance();
            f.shown = menu.DebugObject() && menu.DebugObject()->activeInHierarchy();
            f.activeTab = menu.ActiveTab();
        }
        g_sdkMenuFrames->push_back(f);
    }
};

// The development build's content has the SDK's floating widget; taps from an input script open the
// menu it builds on the first tap, pick a top tab and close the menu.
TEST(GameLibrariesTest, TheSdkDebugWidgetOpensItsMenuFromAnInputScript) {
    std::vector<SdkMenuFrame> frames;
    g_sdkMenuFrames = &frames;
    RunWithProbe<SdkMenuProbe>("sdk-debug-menu.txt", 30);
    g_sdkMenuFrames = nullptr;

    auto at = [&](int frame) { return FrameAt(frames, frame, "probe"); };
    EXPECT_FALSE(at(9).made) << "nothing is built before the first tap";
    EXPECT_TRUE(at(12).shown) << "a tap on the widget opens the menu";
    EXPECT_EQ(at(12).activeTab, "Modules");
    EXPECT_EQ(at(17).activeTab, "Debug") << "the settings tab shows its first leaf";
    EXPECT_TRUE(at(17).shown);
    EXPECT_FALSE(at(22).shown) << "the close button hides it";
}

}  // namespace
}  // namespace Game::Scripts::Runtime
#endif

#if TW_DEBUG_TOOLS
namespace Game::Scripts::Runtime {
namespace {

namespace SdkDebug = ::QuenloSDK::Module::Debug;

// The SDK menu's "IDs" content with two sections, after each frame's update.
struct SdkSectionsFrame {
    int frame;
    std::string activeTab, firstSign;
    float firstHeight = 0, secondTop = 0;
};
std::vector<SdkSectionsFrame>* g_sdkSectionsFrames = nullptr;

class SdkSectionsProbe : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(SdkSectionsProbe, Engine::ScriptBehaviour, "GameTest.SdkSectionsProbe", "Tests")

private:
    void LateUpdate() override {
        if (!g_sdkSectionsFrames || !SdkDebug::QLSDKDebug::HasInstance()) return;
        auto& menu = SdkDebug::QLSDKDebug::Instance();
        if (!_filled) {
            _filled = true;
            for (const char* label : {"Reset", "Copy"})
                menu.CreateButton(
                    "IDs", "First", label, [] { return true; }, nullptr, nullptr);
            menu.CreateInfo("IDs", "Second", "Install", "abc");
        }
        auto& sections = menu.Builder()->Content.at("IDs")->ContentSections;
        auto first = sections.at("First");
        auto second = sections.at("Second");
        auto rect = second->GetComponent<Engine::RectTransform>();
        g_sdkSectionsFrames->push_back({Engine::Time::frameCount(), menu.ActiveTab(), first->FoldSign(),
                                        first->Container()->rect().height,
                                        second->transform()->position().y + rect->rect().yMax()});
    }
    bool _filled = false;
};

// Taps from an input script switch the menu to a second tab and fold a section there by its
// header: the section below moves up by what the fold took, and back when it opens again.
TEST(GameLibrariesTest, SdkDebugMenuTabsAndFoldsFollowTapsThroughTheLayoutPass) {
    std::vector<SdkSectionsFrame> frames;
    g_sdkSectionsFrames = &frames;
    RunWithProbe<SdkSectionsProbe>("sdk-debug-sections.txt", 30);
    g_sdkSectionsFrames = nullptr;

    auto at = [&](int frame) { return FrameAt(frames, frame, "probe"); };
    EXPECT_EQ(at(12).activeTab, "Modules");
    const SdkSectionsFrame open = at(19);
    EXPECT_EQ(open.activeTab, "IDs") << "the tap on the second tab of the row";
    EXPECT_EQ(open.firstSign, "-");
    EXPECT_FLOAT_EQ(open.firstHeight, 10 + 80 + 10 + 80 + 10);
    const SdkSectionsFrame folded = at(24);
    EXPECT_EQ(folded.firstSign, "+") << "the tap on the section's header";
    EXPECT_FLOAT_EQ(folded.firstHeight, 100);
    EXPECT_FLOAT_EQ(folded.secondTop, open.secondTop + open.firstHeight - 100);
    const SdkSectionsFrame reopened = at(29);
    EXPECT_EQ(reopened.firstSign, "-");
    EXPECT_FLOAT_EQ(reopened.firstHeight, open.firstHeight);
    EXPECT_FLOAT_EQ(reopened.secondTop, open.secondTop);
}

}  // namespace
}  // namespace Game::Scripts::Runtime
#endif
