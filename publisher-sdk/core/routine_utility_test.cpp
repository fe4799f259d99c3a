/*
 * Runs the waits on simulated frames while calling the dispatcher's pause and focus callbacks
 * directly, as the platform would. Step sizes are chosen so that each limit falls between two
 * frames or is bounded by one.
 */
#include "publisher-sdk/core/routine_utility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "publisher-sdk/core/app_events_dispatcher.h"
#include "publisher-sdk/core/app_state.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Core {
namespace {

using ::Engine::RoutineScheduler;

class RoutineUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Instance() creates the root object with the dispatcher that the foreground wait looks
        // up, so calls on this reference steer the wait.
        dispatcher = Quenlo::Instance()->RootObject()->GetComponent<AppEventsDispatcher>();
    }
    ::Engine::Ref<AppEventsDispatcher> dispatcher;
};

TEST_F(RoutineUtilityTest, BackgroundTimeDoesNotCountTowardsTheWait) {
    std::vector<float> steps;
    auto handle = RoutineScheduler::StartDetached(
        RoutineUtility::WaitWithoutBackgroundTime(3.0f, [&](float t) { steps.push_back(t); }));
    ::Engine::StepFrames(4, 0.5);  // 1.5 s counted (the first frame only starts counting)
    dispatcher->OnApplicationPause(true);
    ::Engine::TimeDriver::AdvanceRealTime(2.0);
    ::Engine::Step(0.5);
    dispatcher->OnApplicationPause(false);
    // 2.0 s passed outside any frame plus the paused 0.5 s frame.
    EXPECT_FLOAT_EQ(AppState::TotalBackgroundTime(), 2.5f);
    ::Engine::StepFrames(2, 0.5);
    EXPECT_TRUE(handle.IsRunning());
    ASSERT_FALSE(steps.empty());
    // The two frames after the pause add at most 1.0 to the 1.5 counted before it, which stays
    // under 3.
    EXPECT_LT(steps.back(), 3.0f);
    ::Engine::StepFrames(4, 0.5);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_GE(steps.back(), 3.0f);
    // The last frame can overshoot the limit by less than its own 0.5 s.
    EXPECT_LT(steps.back(), 3.5f);
}

TEST_F(RoutineUtilityTest, UnfocusedFramesDoNotCount) {
    int stepsSeen = 0;
    auto handle = RoutineScheduler::StartDetached(
        RoutineUtility::WaitWithoutBackgroundTime(1.0f, [&](float) { ++stepsSeen; }));
    dispatcher->OnApplicationFocus(false);
    ::Engine::StepFrames(10, 0.5);
    // Ten frames make 5 s, five times the limit, and none of them may count.
    EXPECT_EQ(stepsSeen, 0);
    EXPECT_TRUE(handle.IsRunning());
    dispatcher->OnApplicationFocus(true);
    ::Engine::StepFrames(4, 0.5);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineUtilityTest, WaitWhileEndsOnTheConditionOrTheTimeout) {
    bool ready = false;
    int completed = 0;
    auto byCondition = RoutineScheduler::StartDetached(RoutineUtility::WaitWhile(
        10.0f, [&] { return ready; }, [&] { ++completed; }));
    auto byTimeout = RoutineScheduler::StartDetached(RoutineUtility::WaitWhile(
        0.5f, [] { return false; }, [&] { completed += 10; }));
    ::Engine::StepFrames(2, 0.2);
    // 0.4 s have passed, short of the 0.5 s timeout; the next frame makes 0.6 s and ends that
    // wait. Adding 1 or 10 shows which wait completed.
    EXPECT_EQ(completed, 0);
    ::Engine::Step(0.2);
    EXPECT_EQ(completed, 10);
    ready = true;
    ::Engine::Step(0.2);
    EXPECT_EQ(completed, 11);
    EXPECT_FALSE(byCondition.IsRunning());
    EXPECT_FALSE(byTimeout.IsRunning());
}

TEST_F(RoutineUtilityTest, DelayedCallsUseRealTimeAndTheirOwner) {
    int calls = 0;
    ::Engine::Time::set_timeScale(0);
    RoutineScheduler::StartDetached(RoutineUtility::CallMethodWithDelay(0.3f, [&] { ++calls; }));
    // Any script behaviour can own the routine; this one serves only as a host.
    auto owner = ::Engine::GameObject::Create("owner")->AddComponent<AppEventsDispatcher>();
    auto owned = RoutineUtility::StartRoutineWithDelay(owner, 0.3f, [&] { calls += 10; });
    ::Engine::StepFrames(3, 0.2);
    // Three frames give 0.6 s of real time, enough for both 0.3 s delays although scaled time
    // stands still.
    EXPECT_EQ(calls, 11);
    ::Engine::Time::set_timeScale(1);
    EXPECT_TRUE(RoutineUtility::StartRoutineWithDelay(nullptr, 0.1f, [] {}).IsNull());
}

}  // namespace
}  // namespace QuenloSDK::Module::Core
