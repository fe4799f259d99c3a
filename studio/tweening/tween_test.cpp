/*
 * Drives tweens through hand-made frame passes and checks what they report: event order, time,
 * loop counts, pausing, completion and the errors raised for wrong use. The fixture cases create a
 * handle with Tween::Create, set it up, push it into the per-frame engine and then advance it with
 * Tick. Callbacks are attached before Push, because a tween without delay raises its start and
 * first update inside Push itself. TweenValues needs no engine: it builds Tween objects directly
 * and reads their computed values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "studio/tweening/base_tween_data.h"
#include "studio/tweening/easing.h"
#include "studio/tweening/tween.h"
#include "studio/tweening/tween_handle.h"
#include "studio/tweening/tweening_messages.h"
#include "studio/tweening/tweening_test_support.h"

namespace Tarnwick::Tweening::Runtime {
namespace {

using Testing::EnginesTest;

// Records every event of a tween as text, with the tween's time and direction where they matter.
struct EventLog {
    std::vector<std::string> events;

    // The callbacks capture this, so the log must stay at one address for as long as the tween can
    // raise events. Direction is reached by a cast because loop callbacks receive the ITween
    // interface, which relies on the handle holding a Tween.
    void Attach(TweenHandle& h) {
        h.AddOnStart([this](ITween&) { events.push_back("start"); })
            .AddOnUpdate([this](Tween& t) { events.push_back("update " + Fmt(t.Time())); })
            .AddOnNewLoop([this](ITween& t) {
                events.push_back("loop dir " + std::to_string(static_cast<Tween&>(t).Direction()));
            })
            .AddOnPauseChanged(
                [this](ITween&, bool paused) { events.push_back(paused ? "pause" : "resume"); })
            .AddOnComplete([this](ITween&) { events.push_back("complete"); });
    }
    // std::to_string writes six decimals, so trailing zeros are cut and then a bare point:
    // 0.600000 becomes 0.6, and 0.000000 becomes "0." and then 0. The point stops the cut, so 10
    // keeps its own zero.
    static std::string Fmt(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
};

using TweenTiming = EnginesTest;

TEST_F(TweenTiming, NoDelayStartsInsidePush) {
    TweenHandle h = Tween::Create(1.0f);
    EventLog log;
    log.Attach(h);
    h.Push();
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "update 0"}));
    // Push gives up the handle's strong reference; the tween lives on because the engine now holds
    // it.
    EXPECT_FALSE(h.strongReferenceExist());
    EXPECT_TRUE(h.IsAlive());
}

TEST_F(TweenTiming, DeltaThatEndsTheDelayAlsoAdvancesTime) {
    TweenHandle h = Tween::Create(2.0f, 1.0f);
    EventLog log;
    log.Attach(h);
    h.Push();
    Tick(0.6f);
    EXPECT_TRUE(log.events.empty());
    Tick(0.6f);
    // The delay of 1 is passed by 0.2 on the second tick (0.6 + 0.6), yet time becomes the whole
    // delta of 0.6, not the remainder.
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "update 0.6"}));
    EXPECT_FLOAT_EQ(h.GetValue()->Time(), 0.6f);
}

TEST_F(TweenTiming, RepeatLoopsThenCompletesLast) {
    TweenHandle h = Tween::Create(1.0f);
    h.SetLoopType(LoopType::Repeat).SetMaxLoopCount(3);
    EventLog log;
    log.Attach(h);
    h.Push();
    for (int i = 0; i < 3; ++i) Tick(1.25f);
    // Overshoot is dropped at a loop end: 1.25 passes the duration of 1, and the next loop reports
    // 0, not 0.25. Only the last loop reports the raw 1.25, and complete follows that update.
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "update 0", "loop dir 1", "update 0",
                                                    "loop dir 1", "update 0", "update 1.25", "complete"}));
    EXPECT_FALSE(h.IsAlive()) << "the engine removed and released the completed tween";
    EXPECT_EQ(h.GetValue(), nullptr);
}

TEST_F(TweenTiming, PingPongRunsBackOnSecondLoop) {
    TweenHandle h = Tween::Create(1.0f);
    h.SetLoopType(LoopType::PingPong).SetMaxLoopCount(2);
    std::vector<float> progress;
    h.AddOnUpdate([&](float p) { progress.push_back(p); });
    h.Push();
    Tick(0.25f);
    Tick(0.75f);  // loop end: the new loop reports its start
    EXPECT_EQ(h.GetValue()->Direction(), -1);
    Tick(0.25f);
    Tick(0.75f);
    // Push reports 0, the first loop's end reports the backward loop's start at 1, and progress
    // then falls to 0. Exact comparison of floats works because quarters have exact binary forms.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.25f, 1.0f, 0.75f, 0.0f}));
    EXPECT_FALSE(h.IsAlive());
}

TEST_F(TweenTiming, LoopCountsFromConstructorAndSetter) {
    struct Case {
        LoopType type;
        int loops;
        int expectedLoopEvents;  // -1: still running after 10 loops
    };
    // A count of n gives n - 1 loop events, since the last loop end raises complete instead:
    // Repeat with 4 gives 3. A count of 0 acts like 1, LoopType::None ignores its 5, and -1 keeps
    // looping.
    const Case cases[] = {{LoopType::None, 5, 0},   {LoopType::Repeat, 1, 0},   {LoopType::Repeat, 0, 0},
                          {LoopType::Repeat, 4, 3}, {LoopType::PingPong, 3, 2}, {LoopType::Repeat, -1, -1}};
    for (const auto& c : cases) {
        BaseTweenData data;
        data.duration = 1.0f;
        data.loopType = c.type;
        data.maxLoopsCount = c.loops;
        TweenHandle h = Tween::Create(data);
        int loops = 0;
        bool completed = false;
        h.AddOnNewLoop([&](ITween&) { ++loops; }).AddOnComplete([&] { completed = true; });
        h.Push();
        for (int i = 0; i < 10; ++i) Tick(1.0f);
        if (c.expectedLoopEvents < 0) {
            EXPECT_FALSE(completed);
            EXPECT_EQ(loops, 10);
            // The callbacks refer to loops and completed, which go out of scope with this
            // iteration, so the endless tween is stopped first.
            h.StopIfAlive();
        } else {
            EXPECT_TRUE(completed) << static_cast<int>(c.type) << " " << c.loops;
            EXPECT_EQ(loops, c.expectedLoopEvents) << static_cast<int>(c.type) << " " << c.loops;
        }
    }
}

TEST_F(TweenTiming, ScaledAndUnscaledTime) {
    TweenHandle scaled = Tween::Create(1.0f);
    TweenHandle unscaled = Tween::Create(1.0f);
    unscaled.SetIgnoreTimescale(true);
    auto s = scaled.GetValue();
    auto u = unscaled.GetValue();
    scaled.Push();
    unscaled.Push();
    // Both deltas arrive in the same pass; the ignore-timescale setting decides which one a tween
    // adds to its time.
    Tick(0.0f, 0.4f);  // time scale 0
    EXPECT_FLOAT_EQ(s->Time(), 0.0f);
    EXPECT_FLOAT_EQ(u->Time(), 0.4f);
}

TEST_F(TweenTiming, StopCompleteAndPause) {
    TweenHandle a = Tween::Create(1.0f);
    EventLog la;
    la.Attach(a);
    a.Push();
    a.SetPauseIfAlive(false);  // unchanged: no event
    a.SetPauseIfAlive(true);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(a.GetValue()->Time(), 0.0f) << "a paused tween keeps its slot and its time";
    EXPECT_EQ(Slots().RunningCount(), 1);
    a.StopIfAlive(true);
    // The second call finds nothing left to complete, so the log holds a single complete event.
    a.StopIfAlive(true);
    EXPECT_EQ(la.events, (std::vector<std::string>{"start", "update 0", "pause", "complete"}));
    Tick(0.1f);
    EXPECT_FALSE(a.IsAlive());

    TweenHandle b = Tween::Create(1.0f);
    bool completed = false;
    b.AddOnComplete([&] { completed = true; }).Push();
    b.StopIfAlive(false);
    EXPECT_FALSE(completed);

    // Complete on the first of several loops only ends that loop.
    TweenHandle c = Tween::Create(2.0f, 5.0f);
    c.SetLoopType(LoopType::Repeat).SetMaxLoopCount(3);
    EventLog lc;
    lc.Attach(c);
    c.Push();
    // With 5 of delay left and no tick made, completing still raises start first, then ends loop
    // one and opens loop two. That is why the count reads 2 and no complete event appears.
    c.CompleteIfAlive();
    EXPECT_EQ(lc.events, (std::vector<std::string>{"start", "loop dir 1", "update 0"}));
    EXPECT_EQ(c.GetValue()->CurrentLoopCount(), 2);
}

TEST(TweenValues, MaxDurationAndProgress) {
    // Delay counts once and duration per loop: 1 + 2 * 3 = 7. With LoopType::None the count of 3
    // is ignored, giving 1 + 2 = 3.
    Tween t(2.0f, 1.0f, 3, LoopType::Repeat, Ease(&Easing::Linear), false);
    EXPECT_FLOAT_EQ(t.MaxDuration(), 7.0f);
    Tween once(2.0f, 1.0f, 3, LoopType::None, Ease(&Easing::Linear), false);
    EXPECT_FLOAT_EQ(once.MaxDuration(), 3.0f);
    Tween zero(0.0f, 0.0f, 1, LoopType::None, Ease(&Easing::Linear), false);
    // Progress stays 0 here, where dividing time by duration would mean 5 / 0.
    zero.Update(5.0f, 5.0f);
    EXPECT_FLOAT_EQ(zero.RawProgress(), 0.0f);
    EXPECT_FALSE(zero.IsCompleted()) << "a zero-length tween runs until stopped";
    Tween unbounded(1.0f, 0.0f, -1, LoopType::Repeat, Ease(&Easing::Linear), false);
    EXPECT_EQ(unbounded.MaxLoopCount(), Tween::UnboundedLoops);
}

TEST_F(TweenTiming, MisuseMessages) {
    TweenHandle h = Tween::Create(1.0f);
    h.Push();
    // The inner catch checks the text and rethrows, so that EXPECT_THROW can still check the type.
    EXPECT_THROW(
        {
            try {
                h.Push();
            } catch (const ::Engine::InvalidOperationException& e) {
                EXPECT_STREQ(e.what(), Messages::StrongReferenceDisposed);
                throw;
            }
        },
        ::Engine::InvalidOperationException);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"TWEENING: Tween already pushed."}));

    ::Engine::Debug::ClearCaptured();
    auto tween = h.GetValue();
    tween->Dispose();
    tween->Dispose();
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Tween.Dispose() called multiple times"}));

    // An empty handle fails with a different exception type than a handle that was already pushed.
    EXPECT_THROW(TweenHandle::Empty().Push(), ::Engine::NullReferenceException);
}

TEST_F(TweenTiming, PushedFromCallbackAdvancesFromNextPass) {
    // Declared ahead of first because the completion callback assigns to it by reference.
    TweenHandle second;
    TweenHandle first = Tween::Create(0.5f);
    first.AddOnComplete([&] {
        second = Tween::Create(1.0f);
        second.Push();
    });
    first.Push();
    Tick(0.5f);
    ASSERT_TRUE(second.IsAlive());
    // The second tween is pushed during the pass that completes the first, and gets none of that
    // pass's 0.5.
    EXPECT_FLOAT_EQ(second.GetValue()->Time(), 0.0f);
    Tick(0.25f);
    EXPECT_FLOAT_EQ(second.GetValue()->Time(), 0.25f);
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
