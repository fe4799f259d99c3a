/*
 * Runs whole frames with Step and compares the clocks with values worked out by hand. Callbacks
 * appended to the player loop record what Time reports from inside Update and inside fixed steps,
 * which cannot be seen from outside a frame. The expected numbers assume clocks that start from
 * their defaults, and the table test resets the statics itself before each case.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/player_loop.h"
#include "engine/core/text/clock.h"

namespace Engine {
namespace {

// Adds fn as the last child of the top-level step with the given marker.
void AppendStep(const Type* parent, std::function<void()> fn) {
    // This is a local copy, so the added child takes effect only through SetPlayerLoop below.
    auto loop = PlayerLoop::GetCurrentPlayerLoop();
    // fn is moved into the matching step, so a marker is expected once among the top-level steps.
    for (auto& top : loop.subSystemList)
        if (top.type == parent) top.subSystemList.push_back(PlayerLoopSystem{nullptr, std::move(fn), {}});
    PlayerLoop::SetPlayerLoop(loop);
}

// One scenario: dts are the frame lengths fed in, and stepsPerFrame needs one entry for each of
// them.
struct FixedCase {
    const char* name;
    std::vector<double> dts;
    float timeScale;
    std::vector<int> stepsPerFrame;
};

TEST(TimeTest, FixedStepsFollowScaledTimeWithToleranceAndCap) {
    // At scale 2 the frames 0.02 and 0.03 become 0.04 and 0.06, hence two and three steps of 0.02.
    // In the long frame case the remainder of 0.0133 plus 0.01 is enough for one more step.
    const FixedCase cases[] = {
        {"one step per 0.02 frame", {0.02, 0.02, 0.02}, 1, {1, 1, 1}},
        {"accumulator carries the remainder", {0.05, 0.05}, 1, {2, 3}},
        {"sub-step frames collect", {0.01, 0.01, 0.01, 0.01}, 1, {0, 1, 0, 1}},
        {"1e-9 tolerance", {0.0199999999995}, 1, {1}},
        {"long frame capped at 8, excess dropped", {0.5, 0.01}, 1, {8, 1}},
        {"time scale 0 has no steps", {0.02, 0.1}, 0, {0, 0}},
        {"time scale 2 doubles them", {0.02, 0.03}, 2, {2, 3}},
    };
    for (const auto& c : cases) {
        // Clears the accumulator left by the previous case. It has to come before set_timeScale,
        // which it would otherwise undo.
        Statics::ResetAll();
        Time::set_timeScale(c.timeScale);
        int steps = 0;
        // The callback refers to this iteration's counter, so it must not run after the case ends.
        AppendStep(TypeOf<PlayerLoop::FixedStep>(), [&] { ++steps; });
        std::vector<int> got;
        for (double dt : c.dts) {
            steps = 0;
            Step(dt);
            got.push_back(steps);
        }
        EXPECT_EQ(got, c.stepsPerFrame) << c.name;
    }
}

TEST(TimeTest, DeltaIsCappedAndScaledAndClocksAccumulate) {
    Time::set_timeScale(0.5f);
    Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    Step(1.0);  // capped at 1/3 before scaling
    EXPECT_FLOAT_EQ(Time::deltaTime(), (1.0f / 3.0f) * 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    // The scaled deltas of both frames, 0.05 and 1/6. The tight tolerance needs the double sum; a
    // float one would miss it.
    EXPECT_NEAR(Time::timeAsDouble(), 0.05 + 0.5 / 3.0, 1e-12);
    // The real clocks take the full 0.1 + 1.0, without cap or scale.
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 1.1, 1e-12);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 1.1, 1e-12);
    EXPECT_EQ(Time::frameCount(), 2);
    // 0.02 / 0.5: the fixed step measured in real seconds.
    EXPECT_FLOAT_EQ(Time::fixedUnscaledDeltaTime(), 0.04f);
}

TEST(TimeTest, FixedStepCallbacksReadFixedValues) {
    struct Seen {
        float delta, time, fixedTime;
        bool inFixed;
    };
    std::vector<Seen> seen;
    AppendStep(TypeOf<PlayerLoop::FixedStep>(), [&] {
        seen.push_back({Time::deltaTime(), Time::time(), Time::fixedTime(), Time::inFixedTimeStep()});
    });
    float updateDelta = 0;
    AppendStep(TypeOf<PlayerLoop::Update>(), [&] { updateDelta = Time::deltaTime(); });
    // 0.05 holds two steps of 0.02 and leaves 0.01 in the accumulator.
    Step(0.05);
    // An assertion that stops the test, because the entries are indexed below.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0].delta, 0.02f);
    EXPECT_FLOAT_EQ(seen[0].time, 0.02f);
    EXPECT_FLOAT_EQ(seen[1].time, 0.04f);
    EXPECT_FLOAT_EQ(seen[1].fixedTime, 0.04f);
    EXPECT_TRUE(seen[1].inFixed);
    // Update reads the frame's delta, not the 0.02 seen in the fixed steps.
    EXPECT_FLOAT_EQ(updateDelta, 0.05f);
    EXPECT_FLOAT_EQ(Time::time(), 0.05f);
    EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST(TimeTest, TimeScaleChangeAppliesFromTheNextFrame) {
    std::vector<float> updateDeltas;
    bool changed = false;
    AppendStep(TypeOf<PlayerLoop::Update>(), [&] {
        updateDeltas.push_back(Time::deltaTime());
        if (!changed) {
            Time::set_timeScale(0);
            changed = true;
            updateDeltas.push_back(Time::deltaTime());  // unchanged inside this frame
        }
    });
    int fixedSteps = 0;
    AppendStep(TypeOf<PlayerLoop::FixedStep>(), [&] { ++fixedSteps; });
    Step(0.02);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Step(0.02);
    Step(0.02);
    // The first frame records twice, before and after the change, and the two later frames once
    // each at scale 0.
    EXPECT_EQ(updateDeltas, (std::vector<float>{0.02f, 0.02f, 0.0f, 0.0f}));
    // Only the first frame adds scaled time, which is just enough for one step.
    EXPECT_EQ(fixedSteps, 1);
    EXPECT_FLOAT_EQ(Time::time(), 0.02f);
    // The real clock keeps running at scale 0: three frames of 0.02.
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.06f);
}

TEST(TimeTest, InvalidSettingsAreRefusedWithAnError) {
    Time::set_timeScale(-1);
    Time::set_fixedDeltaTime(0);
    Time::set_fixedDeltaTime(-0.5f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    // One error for each refused call above; any further error logged in this test would break the
    // count.
    EXPECT_EQ(Debug::CapturedMessages(LogType::Error).size(), 3u);
    Step(0.04);  // still steps with the old value
    // Two steps of the unchanged 0.02.
    EXPECT_FLOAT_EQ(Time::fixedTime(), 0.04f);
}

TEST(TimeTest, BackgroundTimeAdvancesOnlyTheRealClocks) {
    Step(0.1);
    Application::SpendInBackground(30);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 30.1, 1e-9);
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 30.1, 1e-9);
    // The 30 background seconds reach neither the scaled clock nor the frame count.
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST(TimeTest, WallClockFollowsTheRealClockWithoutDrift) {
    DateTime start = WallClock::UtcNow();
    for (int i = 0; i < 600; ++i) Step(1.0 / 60.0);
    Application::SpendInBackground(3600);
    // 600 frames of 1/60 s are 10 seconds. The comparison is exact to the tick, so rounding each
    // frame on its own could fail it.
    EXPECT_EQ((WallClock::UtcNow() - start).Ticks(), (3600 + 10) * TimeSpan::TicksPerSecond);
}

TEST(TimeTest, TimeSinceLevelLoadRestartsOnReset) {
    Step(0.1);
    Step(0.1);
    // Moves the load time to 0.2, so the next frame of 0.05 reads as 0.05.
    Time::ResetTimeSinceLevelLoad();
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);
    Step(0.05);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.05f);
}

TEST(TimeTest, ResetRestoresDefaults) {
    // The settings are moved off their defaults first; otherwise the checks after the reset would
    // prove nothing.
    Time::set_timeScale(3);
    Time::set_fixedDeltaTime(0.01f);
    Step(0.1);
    Statics::ResetAll();
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::realtimeSinceStartup(), 0.0f);
}

}  // namespace
}  // namespace Engine
