/*
 * Drives timers with simulated ticks and checks the reported times, the end callbacks, restarting
 * and pooling. Starting a timer already raises one tick at time 0, before simulated time moves, so
 * the expected tick lists and counts include it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/base/exceptions.h"
#include "studio/tweening/timer.h"
#include "studio/tweening/tweening_messages.h"
#include "studio/tweening/tweening_test_support.h"

namespace Tarnwick::Tweening::Runtime {
namespace {

using Testing::EnginesTest;
using Timers = EnginesTest;

TEST_F(Timers, TicksThenEndsAndRestartsFromItsEndCallback) {
    std::vector<float> ticks;
    int ends = 0;
    std::shared_ptr<Timer> timer = Timer::Create(
        1.0f,
        [&](Timer& t) {
            ++ends;
            EXPECT_FALSE(t.IsRunning()) << "the tween is stopped before the end callback";
            // Restarting only after the first end leaves a second run active for the checks below.
            if (ends == 1) {
                EXPECT_TRUE(t.Start());
            }
        },
        [&](Timer&, float elapsed) { ticks.push_back(elapsed); });
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_TRUE(timer->Start());
    EXPECT_FALSE(timer->Start()) << "already running";
    Tick(0.6f);
    Tick(0.6f);  // the last tick reports the unclamped time
    // The values are 0 from the start, 0.6 and 1.2 from the two ticks, and 0 from the restart.
    // Step raises Updated before Completed, so 1.2 is recorded before the end callback restarts
    // the timer.
    EXPECT_EQ(ticks, (std::vector<float>{0.0f, 0.6f, 1.2f, 0.0f}));
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(timer->IsRunning());

    try {
        timer->set_Duration(3.0f);
        FAIL();
    } catch (const ::Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), Messages::TimerDurationWhileRunning);
    }
    EXPECT_FLOAT_EQ(timer->Duration(), 1.0f);

    EXPECT_TRUE(timer->Stop());
    EXPECT_FALSE(timer->Stop());
    Tick(2.0f);
    EXPECT_EQ(ends, 1) << "Stop never raises the end callback";
    timer->set_Duration(0.5f);
}

TEST_F(Timers, RestartReportsWhetherItWasRunning) {
    int ends = 0;
    auto timer = Timer::Create(1.0f, [&](Timer&) { ++ends; });
    EXPECT_FALSE(timer->Restart()) << "idle: starts it, reports false";
    EXPECT_TRUE(timer->IsRunning());
    Tick(0.75f);
    EXPECT_TRUE(timer->Restart());
    // Had the first 0.75 been kept, the sum of 1.5 would have ended the timer here; the new run
    // needs another 0.25 to reach 1.
    Tick(0.75f);
    EXPECT_EQ(ends, 0) << "the restarted run began from 0";
    Tick(0.25f);
    EXPECT_EQ(ends, 1);
}

TEST_F(Timers, UnscaledTimerRunsAtTimeScaleZero) {
    bool ended = false;
    auto timer = Timer::Create(
        1.0f, [&](Timer&) { ended = true; }, nullptr, UpdateType::PerFrame, true);
    timer->Start();
    // Only the unscaled second can finish this timer, since its tween ignores the scaled delta of
    // 0.
    Tick(0.0f, 1.0f);
    EXPECT_TRUE(ended);
}

TEST_F(Timers, OneShotTimersReturnToThePoolAfterTheCallerCallback) {
    int ends = 0;
    Timer* first = nullptr;
    Timer::Start(0.5f, [&](Timer& t) {
        ++ends;
        first = &t;
        // The timer joins the idle list only after this callback returns, so none is counted yet.
        EXPECT_EQ(Timer::PooledCount(), 0);
    });
    Tick(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Timer::PooledCount(), 1);
    Timer* second = nullptr;
    Timer::Start(0.5f, [&](Timer& t) { second = &t; });
    Tick(0.5f);
    EXPECT_EQ(second, first) << "the pooled timer is reused";
}

TEST_F(Timers, DestroyedTimerStopsItsTween) {
    int ticks = 0;
    {
        Timer timer;
        timer.Init(
            1.0f, UpdateType::PerFrame, [](Timer&) {}, [&](Timer&, float) { ++ticks; }, false);
        timer.Start();
    }
    // The tween's callbacks point at the destroyed timer, so a tween left running would call into
    // a dead object here.
    Tick(0.5f);
    EXPECT_EQ(ticks, 1) << "only the push tick";
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
