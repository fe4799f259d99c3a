/*
 * Exercises the application's requests and their delivery through the frame loop. The usual
 * pattern is to make a request, check that nothing has happened yet, run a Step and check what
 * arrived. State lives in statics, and the tests expect to start from its defaults with a frame
 * count of 0.
 */
#include "engine/core/application.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

TEST(ApplicationTest, FixedFacts) {
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_FALSE(Application::isEditor());
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::isFocused());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::set_targetFrameRate(60);
    Application::set_persistentDataPath("/tmp/save");
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/save");
    // Comparing addresses shows that Application hands out the log's own event, not a second list.
    EXPECT_EQ(&Application::logMessageReceived(), &LogEvents::MessageReceived());
    EXPECT_EQ(&Application::logMessageReceivedThreaded(), &LogEvents::MessageReceivedThreaded());
}

TEST(ApplicationTest, FocusAndPauseAreDeliveredAtFrameBeginInCallOrder) {
    std::vector<std::string> seen;
    Application::focusChanged() += [&seen](bool f) {
        // The suffix records the pause state at the moment focus changes. Focus is lost before the
        // pause and regained after it ends, so neither entry may carry " paused"; swapping either
        // order would add it.
        seen.push_back(std::string("focus ") + (f ? "true" : "false") +
                       (Application::isPaused() ? " paused" : ""));
    };
    Application::GoToBackground();
    EXPECT_TRUE(Application::isFocused());  // nothing before the frame
    EXPECT_TRUE(seen.empty());
    Step(0.02);
    EXPECT_EQ(seen, std::vector<std::string>{"focus false"});
    EXPECT_FALSE(Application::isFocused());
    EXPECT_TRUE(Application::isPaused());
    Application::SpendInBackground(120);
    // One 0.02 s frame plus 120 s away. The frame count checked at the end stays at 2, as time in
    // the background runs no frame.
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 120.02, 1e-9);
    Application::ReturnFromBackground();
    Application::SetFocus(true);  // no change: nothing delivered
    Step(0.02);
    EXPECT_EQ(seen, (std::vector<std::string>{"focus false", "focus true"}));
    EXPECT_FALSE(Application::isPaused());
    EXPECT_EQ(Time::frameCount(), 2);
}

TEST(ApplicationTest, LowMemoryIsDeliveredAtFrameBegin) {
    int notices = 0;
    Application::lowMemory() += [&notices] { ++notices; };
    Application::SimulateLowMemory();
    EXPECT_EQ(notices, 0);
    Step(0.02);
    EXPECT_EQ(notices, 1);
}

TEST(ApplicationTest, QuitRunsTheSequenceAfterTheFrameOnce) {
    std::vector<std::string> seen;
    Application::quitting() += [&seen] { seen.push_back("quitting"); };
    // Added second on purpose: a throw stops the raise, so the recording handler has to come first
    // to be seen.
    Application::quitting() += [] { throw std::runtime_error("handler failed"); };
    Step(0.02);
    Application::Quit();
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_FALSE(Application::hasQuit());
    EXPECT_TRUE(seen.empty());
    Step(0.02);
    EXPECT_TRUE(Application::hasQuit());
    EXPECT_FALSE(Application::isPlaying());
    EXPECT_EQ(seen, std::vector<std::string>{"quitting"});
    EXPECT_EQ(Debug::CapturedMessages(LogType::Exception),
              std::vector<std::string>{"Exception: handler failed"});
    // No frame runs after the quit, and the sequence runs once.
    EXPECT_EQ(StepFrames(5, 0.02), 0);
    Application::RunQuitSequence();
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_EQ(seen.size(), 1u);
    // Brings back the default state, which clears both the finished quit and the request for it.
    Statics::ResetAll();
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_FALSE(Application::isQuitRequested());
}

}  // namespace
}  // namespace Engine
