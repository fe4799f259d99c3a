/*
 * Runs AppRunner from boot to quit over a temporary folder and checks the exit code, the summary,
 * the output and the settings left on disk. The hooks and the FrameCounter component append to one
 * shared trace, so a single list shows the order of boot phases, component callbacks and quit
 * events. Engine state such as the data folder and the quit flag outlives a run, so the tests call
 * Statics::ResetAll where a later run or read must start fresh. Reading settings after such a
 * reset also needs the data directory set again.
 */
#include "engine/app/app_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/core/application.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/run_on_load.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "engine/haptics/haptics.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/save_status.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/test_temp_dir.h"

namespace Engine {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Points at the running fixture's trace and is null between tests, so a FrameCounter may start or
// quit only between SetUp and TearDown.
std::vector<std::string>* g_trace = nullptr;
// The update count at which FrameCounter quits the game; -1 is never reached, because the count
// starts at 0 and only rises.
int g_quitAtFrame = -1;

// Its quit entry carries the number of updates, so one trace line shows both that the callback ran
// and how many frames reached the component.
class FrameCounter : public ScriptBehaviour {
    ENGINE_TYPE_PLAIN(FrameCounter, ScriptBehaviour, "AppTest.FrameCounter", "Game.Scripts")

public:
    int updates = 0;
    void Start() override { g_trace->push_back("Start"); }
    void OnApplicationQuit() override {
        g_trace->push_back("OnApplicationQuit after " + std::to_string(updates));
    }

private:
    void Update() override {
        // The increment comes before the comparison: with a limit of 3 the third update asks to
        // quit, and that frame still counts towards the summary.
        if (++updates == g_quitAtFrame) Application::Quit();
    }
};

class AppRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace = &trace;
        g_quitAtFrame = -1;
        // The content folder must exist or Run refuses to boot. The data folder is left absent so
        // that a test can tell whether a refused run wrote anything.
        std::filesystem::create_directory(tmp / "content");
    }
    void TearDown() override { g_trace = nullptr; }

    AppOptions Options(int frames) {
        AppOptions o;
        o.contentDir = tmp / "content";
        o.dataDir = tmp / "data";
        o.frames = frames;
        return o;
    }
    // A first scene: one object with a counter and a child.
    void AddFirstScene(AppRunner& runner) {
        // The hook runs inside Run, so counter stays empty until boot reaches the first scene.
        runner.loadFirstScene = [this] {
            trace.push_back("first scene");
            auto go = GameObject::Create("player");
            counter = go->AddComponent<FrameCounter>();
            GameObject::Create("rope", go->transform().Get());
        };
    }

    Testing::TempDir tmp;
    std::vector<std::string> trace;
    // Compares equal to null once the component is destroyed, which lets a test see that the quit
    // sequence cleaned up the scene.
    Ref<FrameCounter> counter;
    std::ostringstream out, err;
};

TEST_F(AppRunnerTest, BootsThroughThePhasesRunsTheFramesAndQuits) {
    // The entries are registered in the reverse of their phase order, so the expected trace can
    // only come from the phases and not from the order of registration.
    RunOnLoad::Register(RunOnLoadPhase::AfterFirstSceneLoad, "c",
                        [this] { trace.push_back("after first scene"); });
    RunOnLoad::Register(RunOnLoadPhase::BeforeFirstSceneLoad, "b",
                        [this] { trace.push_back("before first scene"); });
    RunOnLoad::Register(RunOnLoadPhase::AfterCodeLoad, "a",
                        [this] { trace.push_back("after code load: " + Application::persistentDataPath()); });
    Application::quitting() += [this] { trace.push_back("quitting"); };
    AppRunner runner(Options(5));
    runner.loadSettingsAssets = [this] {
        trace.push_back("settings assets");
        // Adds one to the stored value, so the number counts runs: the second run reaches 2 only
        // if the first one wrote its 1 to disk.
        StoredSettings::SetInt("boots", StoredSettings::GetInt("boots") + 1);
        Debug::LogWarning("a warning");
        Debug::LogError("an error");
        Haptics::Play(HapticTypes::Success);
    };
    AddFirstScene(runner);

    ASSERT_EQ(runner.Run(out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // The path in the second entry shows that the data folder is already set when the first phase
    // runs. Start comes after the last phase, with the frame loop.
    EXPECT_THAT(trace, ElementsAre("settings assets", "after code load: " + (tmp / "data"),
                                   "before first scene", "first scene", "after first scene", "Start",
                                   "OnApplicationQuit after 5", "quitting"));
    const RunSummary& s = runner.Summary();
    EXPECT_EQ(s.frames, 5);
    EXPECT_DOUBLE_EQ(s.simulatedSeconds, 5.0 / 60.0);
    // The player and its child rope, counted before the quit sequence destroys them.
    EXPECT_EQ(s.objectsAlive, 2);
    EXPECT_EQ(s.errors, 1);
    EXPECT_EQ(s.warnings, 1);
    EXPECT_EQ(s.haptics, 1);
    EXPECT_TRUE(counter == nullptr) << "the quit sequence destroys every object";
    EXPECT_THAT(out.str(), HasSubstr("[boot] after code load: 1 initialiser\n"));
    EXPECT_THAT(out.str(),
                HasSubstr("summary: frames 5, simulated 0.083 s, objects alive 2, log errors 1, warnings 1"));

    // The settings were flushed at quit: a second run over the same folder sees them.
    Statics::ResetAll();
    AppRunner second(Options(1));
    second.loadSettingsAssets = [] { StoredSettings::SetInt("boots", StoredSettings::GetInt("boots") + 1); };
    ASSERT_EQ(second.Run(out, err), 0) << err.str();
    // Drops the settings held in memory, so the value below has to come from the folder.
    Statics::ResetAll();
    DataDirectory::Set(tmp / "data");
    EXPECT_EQ(StoredSettings::GetInt("boots"), 2);
}

TEST_F(AppRunnerTest, RunEndsEarlyWhenTheGameQuitsOrAStopIsRequested) {
    struct Case {
        int quitAtFrame;
        int stopAfterPolls;
        std::optional<int> frames;
        int expectedFrames;
    };
    const Case cases[] = {
        {3, -1, 10, 3},
        {3, -1, std::nullopt, 3},  // no limit: runs until the game quits
        {-1, 2, 10, 3},            // the stop is seen before frame 3, which still runs, then the quit
        {-1, -1, 0, 0},
    };
    for (const auto& c : cases) {
        // The previous case left the application in its quit state, which would carry over into
        // this run.
        Statics::ResetAll();
        trace.clear();
        g_quitAtFrame = c.quitAtFrame;
        AppOptions o = Options(0);
        o.frames = c.frames;
        AppRunner runner(o);
        AddFirstScene(runner);
        int polls = 0;
        // With stopAfterPolls 2, polls 1 and 2 return false and poll 3 returns true. With -1 the
        // count test holds at once, so the second condition is what keeps the stop from being
        // requested.
        runner.stopRequested = [&] { return ++polls > c.stopAfterPolls && c.stopAfterPolls >= 0; };
        ASSERT_EQ(runner.Run(out, err), 0) << err.str();
        EXPECT_EQ(runner.Summary().frames, c.expectedFrames) << c.quitAtFrame << "/" << c.stopAfterPolls;
        EXPECT_TRUE(Application::hasQuit());
        // Exactly one quit callback is expected, even in the case with 0 frames, where the scene
        // was loaded but not updated.
        EXPECT_EQ(std::count(trace.begin(), trace.end(),
                             "OnApplicationQuit after " + std::to_string(c.expectedFrames)),
                  1);
    }
}

TEST_F(AppRunnerTest, FailuresExitNonZero) {
    AppOptions noContent = Options(3);
    noContent.contentDir = tmp / "nowhere";
    EXPECT_EQ(AppRunner(noContent).Run(out, err), 1);
    EXPECT_THAT(err.str(), HasSubstr("content folder '" + (tmp / "nowhere") + "' not found"));
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(std::filesystem::exists(tmp / "data")) << "nothing is written before the checks pass";

    AppOptions noInput = Options(3);
    noInput.inputFile = tmp / "taps.txt";
    EXPECT_EQ(AppRunner(noInput).Run(out, err), 1);
    EXPECT_THAT(err.str(), HasSubstr("input file '" + (tmp / "taps.txt") + "' not found"));

    err.str("");
    AppRunner failing(Options(3));
    failing.loadFirstScene = [] {
        // Stored before the throw, so there is something to flush when the boot fails.
        StoredSettings::SetString("reached", "yes");
        throw InvalidOperationException("no scene in the build list");
    };
    EXPECT_EQ(failing.Run(out, err), 1);
    EXPECT_THAT(err.str(), HasSubstr("InvalidOperationException: no scene in the build list"));
    EXPECT_EQ(failing.Summary().frames, 0);
    EXPECT_TRUE(Application::hasQuit());
    Statics::ResetAll();
    DataDirectory::Set(tmp / "data");
    EXPECT_EQ(StoredSettings::GetString("reached"), "yes") << "settings are flushed after a failed boot too";

    // Settings that cannot be written are a failed run, not a quiet success.
    Statics::ResetAll();
    out.str("");
    err.str("");
    std::filesystem::remove_all(tmp / "data");
    // A folder in the place of the settings file makes writing it fail. The old data folder is
    // removed first because an earlier run saved its settings there.
    std::filesystem::create_directories(tmp / "data/prefs.json");
    AppRunner unsaved(Options(1));
    unsaved.loadSettingsAssets = [] { StoredSettings::SetInt("lost", 1); };
    EXPECT_EQ(unsaved.Run(out, err), 1);
    EXPECT_THAT(out.str(), HasSubstr("settings NOT saved"));
    EXPECT_THAT(err.str(), HasSubstr("stored settings or saves could not be saved"));

    // A content error in the project settings stops the boot with one message and a failed run.
    Statics::ResetAll();
    out.str("");
    err.str("");
    // This runner leaves loadSettingsAssets empty, so the default loader reads this list. The
    // listed asset holds 1e999, which is beyond the range of a double.
    Testing::WriteFile(tmp / "content/project-settings.json", R"({"assets": ["settings/Broken"]})");
    Testing::WriteFile(tmp / "content/settings/Broken.asset.json",
                       R"({"$type": "AppTest.Nothing", "x": 1e999})");
    AppRunner badContent(Options(3));
    badContent.loadFirstScene = [this] { trace.push_back("first scene after a content error"); };
    EXPECT_EQ(badContent.Run(out, err), 1);
    EXPECT_THAT(err.str(), HasSubstr("settings/Broken.asset.json: x: malformed JSON: number overflow"));
    EXPECT_THAT(trace, Not(Contains("first scene after a content error")));
    EXPECT_EQ(badContent.Summary().frames, 0);
    std::filesystem::remove(tmp / "content/project-settings.json");

    // So is a save that failed and was not written again before the end.
    Statics::ResetAll();
    out.str("");
    err.str("");
    // Removes the folder that blocked the settings file, so the reported save failure is the one
    // reason left for this run to fail.
    std::filesystem::remove_all(tmp / "data");
    DataDirectory::Set(tmp / "data");
    AppRunner saveFailed(Options(1));
    saveFailed.loadSettingsAssets = [] { SaveStatus::Failed("/saves/save/score.save", "is a folder"); };
    EXPECT_EQ(saveFailed.Run(out, err), 1);
    EXPECT_THAT(out.str(), HasSubstr("settings NOT saved"));
    EXPECT_THAT(Debug::CapturedMessages(LogType::Error), Contains(HasSubstr("score.save: is a folder")));
}

}  // namespace
}  // namespace Engine
