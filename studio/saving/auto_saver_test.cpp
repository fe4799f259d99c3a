/*
 * Drives AutoSaver with simulated frames and counts how often its event is raised. Start creates
 * and initializes the component and subscribes the counter; Run then advances the engine by whole
 * frames, so each test can stop one frame short of an interval and step over it.
 */
#include "studio/saving/auto_saver.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace Tarnwick::Saving::Runtime {
namespace {

// Frames of a quarter second: exact in float, below the largest delta time.
constexpr double kFrame = 0.25;

class AutoSaverTest : public ::testing::Test {
protected:
    void Start(const AutosavingSettings& settings = {}) {
        saver = ::Engine::GameObject::Create("autosaver")->AddComponent<AutoSaver>();
        saver->Initialize(settings);
        saver->onBeforeAutoSave.Add([this] { ++saves; });
    }
    // Adding 0.5 before the cast rounds to the nearest frame count: 119.75 / 0.25 gives 479.
    void Run(double seconds) { ::Engine::StepFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

    ::Engine::Ref<AutoSaver> saver;
    int saves = 0;
};

TEST_F(AutoSaverTest, DefaultsSaveEveryTwoMinutesAndAtQuitOnly) {
    Start();
    EXPECT_EQ(saver->gameObject()->scene(), ::Engine::SceneRegistry::PersistentScene());
    // One frame short of the default 120 seconds; the next frame reaches it exactly, which is
    // enough because the comparison is >=.
    Run(119.75);
    EXPECT_EQ(saves, 0);
    Run(kFrame);
    EXPECT_EQ(saves, 1);
    ::Engine::Application::GoToBackground();
    ::Engine::Application::ReturnFromBackground();
    Run(kFrame);
    EXPECT_EQ(saves, 1);
    ::Engine::Application::Quit();
    Run(kFrame);
    EXPECT_EQ(saves, 2);
}

TEST_F(AutoSaverTest, FocusLossAndPauseSaveWhenAskedAndComingBackDoesNot) {
    AutosavingSettings settings;
    settings.onApplicationLooseFocus = true;
    settings.onApplicationPause = true;
    settings.autosaveInterval.Enabled = false;
    Start(settings);
    ::Engine::Application::GoToBackground();  // focus lost, then paused
    Run(kFrame);
    // Focus loss and pause each raise the event, hence two saves for one trip to the background.
    EXPECT_EQ(saves, 2);
    ::Engine::Application::ReturnFromBackground();
    // Long enough for four default intervals, so a count still at 2 shows that the disabled
    // interval raises nothing.
    Run(500);
    EXPECT_EQ(saves, 2);
}

TEST_F(AutoSaverTest, StoppedGameTimeStopsIntervalSaves) {
    Start();
    Run(60);
    ::Engine::Time::set_timeScale(0);
    Run(300);
    EXPECT_EQ(saves, 0);
    ::Engine::Time::set_timeScale(1);
    // The 60 seconds from before the stop still count: 60 + 59.75 is one frame short of 120.
    Run(59.75);
    EXPECT_EQ(saves, 0);
    Run(kFrame);
    EXPECT_EQ(saves, 1);
}

TEST_F(AutoSaverTest, RefusedIntervalSaveStillRestartsTheClock) {
    Start();
    saver->saveAllowed = false;
    Run(120);
    EXPECT_EQ(saves, 0);
    // The clock went back to zero although nothing was raised, so the next save needs a full 120
    // seconds.
    EXPECT_EQ(saver->timePassed(), 0.0f);
    saver->saveAllowed = true;
    Run(119.75);
    EXPECT_EQ(saves, 0);
    Run(kFrame);
    EXPECT_EQ(saves, 1);
    // Quit is refused too while not allowed.
    saver->saveAllowed = false;
    ::Engine::Application::Quit();
    Run(kFrame);
    EXPECT_EQ(saves, 1);
}

TEST_F(AutoSaverTest, ZeroIntervalSavesEveryFrame) {
    AutosavingSettings settings;
    settings.autosaveInterval.Value = 0;
    Start(settings);
    // Any elapsed time satisfies >= 0, so five frames give five saves.
    Run(5 * kFrame);
    EXPECT_EQ(saves, 5);
}

}  // namespace
}  // namespace Tarnwick::Saving::Runtime
