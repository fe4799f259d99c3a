// Start-up over a content folder: device profile, input script, project settings, first scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/app/app_runner.h"
#include "engine/core/application.h"
#include "engine/core/base/statics.h"
#include "engine/core/config_asset.h"
#include "engine/core/input.h"
#include "engine/core/run_on_load.h"
#include "engine/core/screen.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/time.h"
#include "engine/scenes/scene_manager.h"
#include "engine/storage/test_temp_dir.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Journal of the running test. Objects created from JSON type names take no constructor arguments,
// so they reach the fixture's trace through this pointer. It is set in SetUp and null again after
// TearDown, so their callbacks may run only in between.
std::vector<std::string>* g_boot = nullptr;

class BootProbe : public ScriptBehaviour {
    ENGINE_TYPE_PLAIN(BootProbe, ScriptBehaviour, "AppBootTest.BootProbe", "Game.Scripts")

public:
    void Awake() override { g_boot->push_back(gameObject()->name() + ".Awake"); }
    void OnEnable() override { g_boot->push_back(gameObject()->name() + ".OnEnable"); }
    void Start() override { g_boot->push_back(gameObject()->name() + ".Start"); }

private:
    // Notes the frame in which each input edge is seen, so that a test can compare it with the
    // frame numbers in the input script.
    void Update() override {
        if (Input::GetMouseButtonDown(0)) g_boot->push_back("down at " + std::to_string(Time::frameCount()));
        if (Input::GetMouseButtonUp(0)) g_boot->push_back("up at " + std::to_string(Time::frameCount()));
        if (Input::GetKeyDown(KeyCode::Escape))
            g_boot->push_back("back at " + std::to_string(Time::frameCount()));
    }
};

// A project-settings asset that records when it is enabled.
class BootSettings : public ConfigAsset {
    ENGINE_TYPE_PLAIN(BootSettings, ConfigAsset, "AppBootTest.BootSettings", "Game.Scripts")

public:
    void OnEnable() override { g_boot->push_back("settings enabled"); }
};

class AppBootTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_boot = &trace;
        // Touches both types before a boot reads content, because the JSON refers to them only by
        // their type strings.
        TypeOf<BootProbe>();
        TypeOf<BootSettings>();
        Testing::WriteFile(tmp / "content/project-settings.json", "[]");
    }
    void TearDown() override { g_boot = nullptr; }

    // Keeps content and data inside the test's temporary folder and sets a frame count, so the run
    // ends by itself.
    AppOptions Options(int frames) {
        AppOptions o;
        o.contentDir = tmp / "content";
        o.dataDir = tmp / "data";
        o.frames = frames;
        return o;
    }
    void WriteFirstScene(const std::string& text) {
        // Second is listed but has no file: the boot loads only entry 0 of the build list.
        Testing::WriteFile(tmp / "content/build-list.json", R"(["scenes/First", "scenes/Second"])");
        Testing::WriteFile(tmp / "content/scenes/First.scene.json", text);
    }
    void Record(RunOnLoadPhase phase, const std::string& name) {
        // The initialiser captures the fixture, so it must not run after the test has ended.
        RunOnLoad::Register(phase, name, [this, name] { trace.push_back(name); });
    }

    Testing::TempDir tmp;
    std::vector<std::string> trace;
    std::ostringstream out, err;
};

TEST_F(AppBootTest, PhasesRunInOrderAroundTheFirstSceneAndAFailingInitialiserIsContained) {
    WriteFirstScene(R"({"objects": [{"name": "hero", "components": [{"$type": "AppBootTest.BootProbe"}]}]})");
    Testing::WriteFile(tmp / "content/project-settings.json", R"(["settings/Boot"])");
    Testing::WriteFile(tmp / "content/settings/Boot.asset.json", R"({"$type": "AppBootTest.BootSettings"})");
    // Runs before any scene is loaded, so the handler added here catches the first scene. Reading
    // the screen size shows that the device profile is already applied in this phase.
    RunOnLoad::Register(RunOnLoadPhase::AfterCodeLoad, "code", [this] {
        trace.push_back("code: screen " + std::to_string(Screen::width()) + "x" +
                        std::to_string(Screen::height()));
        SceneManager::sceneLoaded() +=
            [this](Scene s, LoadSceneMode) { trace.push_back("loaded " + s.path()); };
    });
    Record(RunOnLoadPhase::BeforeFirstSceneLoad, "before 1");
    // Throws between two recorders of the same phase: "before 2" must still run and Run must still
    // return 0, leaving one logged error as the trace of the failure.
    RunOnLoad::Register(RunOnLoadPhase::BeforeFirstSceneLoad, "broken",
                        [] { throw InvalidOperationException("initialiser broke"); });
    Record(RunOnLoadPhase::BeforeFirstSceneLoad, "before 2");
    Record(RunOnLoadPhase::AfterFirstSceneLoad, "after first scene");

    AppOptions o = Options(1);
    o.screenWidth = 2400;
    o.screenHeight = 1080;
    AppRunner runner(o);
    ASSERT_EQ(runner.Run(out, err), 0) << err.str();
    // Awake and OnEnable happen during the scene load, ahead of the loaded event and the last
    // phase. Start waits for the first stepped frame, so the run needs one frame to show it.
    EXPECT_THAT(
        trace, ElementsAre("settings enabled", "code: screen 2400x1080", "before 1", "before 2", "hero.Awake",
                           "hero.OnEnable", "loaded scenes/First", "after first scene", "hero.Start"));
    EXPECT_EQ(runner.Summary().errors, 1) << "the broken initialiser is logged";
    // The options override only width and height: 2400 is greater than 1080, hence landscape,
    // while the dpi remains that of the device profile.
    EXPECT_THAT(out.str(), HasSubstr("[boot] screen 2400x1080 at 420 dpi, LandscapeLeft\n"));
    EXPECT_THAT(
        out.str(),
        HasSubstr("[boot] project settings: 1 asset loaded\n[boot] after code load: 1 initialiser\n"));
    EXPECT_THAT(out.str(), HasSubstr("[boot] first scene scenes/First loaded: 1 root object\n"));
}

TEST_F(AppBootTest, TheInputScriptPlaysAtItsFramesAndABadOneFailsTheBoot) {
    Testing::WriteFile(tmp / "taps.txt", "# a tap, then back\n2 down 10 20\n3 up 10 20\n5 back\n");
    // Without a build list there is no first scene, but the phase after it still runs, so the
    // probe is created here.
    RunOnLoad::Register(RunOnLoadPhase::AfterFirstSceneLoad, "listener", [] {
        auto go = GameObject::Create("listener");
        go->AddComponent<BootProbe>();
        Object::DontDestroyOnLoad(go);
    });
    AppOptions o = Options(6);
    o.inputFile = tmp / "taps.txt";
    AppRunner runner(o);
    ASSERT_EQ(runner.Run(out, err), 0) << err.str();
    // Script frames count from 1 like Time::frameCount: the line for frame 2 is queued just before
    // the second step. Six frames cover the last event at frame 5.
    EXPECT_THAT(trace, ElementsAre("listener.Awake", "listener.OnEnable", "listener.Start", "down at 2",
                                   "up at 3", "back at 5"));
    EXPECT_THAT(out.str(), HasSubstr("first scene: none (the build list is empty)"));

    // The next boot happens in the same process, so static engine state left by the first is reset
    // before it.
    Statics::ResetAll();
    Testing::WriteFile(tmp / "taps.txt", "1 down 10 20\n2 tap 1 1\n");
    err.str("");
    EXPECT_EQ(AppRunner(o).Run(out, err), 1);
    EXPECT_THAT(err.str(), HasSubstr("FormatException: " + (tmp / "taps.txt") + ":2: unknown command 'tap'"));
}

TEST_F(AppBootTest, AFirstSceneThatCannotLoadFailsTheBoot) {
    // The JSON breaks off inside an object, so no valid scene results. Boot throws before the last
    // phase and before the frame loop, hence the empty trace and the zero frames.
    WriteFirstScene(R"({"objects": [{"name": )");
    Record(RunOnLoadPhase::AfterFirstSceneLoad, "after first scene");
    AppRunner runner(Options(3));
    EXPECT_EQ(runner.Run(out, err), 1);
    EXPECT_THAT(err.str(), HasSubstr("the first scene 'scenes/First' could not be loaded (see the log)"));
    EXPECT_THAT(trace, ElementsAre()) << "no later phase runs";
    EXPECT_EQ(runner.Summary().frames, 0);
}

}  // namespace
}  // namespace Engine
