/*
 * Checks in which frame each CoroutineExt operation runs its action, by stepping the engine by
 * hand and recording the frame number. Mark supplies the action that writes ranAt, and
 * RunUntilDone steps until it is set. Tests that loop over a table reset the engine, build a new
 * host and clear ranAt for every row, so the expected frames count from a fresh start. The others
 * use the host that SetUp made and let the frame count run on.
 */
#include "studio/core/coroutine_ext.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"

namespace Tarnwick::Core::Runtime {
namespace {

using Engine::RoutineHandle;

// Adds nothing to its base; it only gives the routines a component to run on.
class Host final : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(Host, Engine::ScriptBehaviour, "Tests.CoroutineHost", "Tests")
};

// Holds the host and the recorded frame that the tests share. SetUp can be called again within a
// test to replace the host.
class CoroutineExtTest : public ::testing::Test {
public:
    void SetUp() override { host = Engine::GameObject::Create("host")->AddComponent<Host>(); }

    // Runs frames until the action has run (or limit frames passed); the frame it ran in, 0 when it
    // ran before the first frame, nullopt when it never ran.
    std::optional<int> RunUntilDone(int limit, double dt) {
        // Stops at the first frame in which the action ran, and takes no step at all if it ran
        // before this call.
        for (int i = 0; i < limit && !ranAt; ++i) Engine::Step(dt);
        return ranAt;
    }
    CoroutineExt::Action Mark() {
        // Records the engine's frame number, not the number of steps since the wait began, so a
        // later wait in the same test gives a higher value.
        return [this] { ranAt = Engine::Time::frameCount(); };
    }

    Engine::Ref<Host> host;
    std::optional<int> ranAt;
};

TEST_F(CoroutineExtTest, EachWaitRunsItsActionAtTheExpectedFrame) {
    using Start = std::function<RoutineHandle(CoroutineExtTest&)>;
    struct Case {
        const char* name;
        Start start;
        float timeScale;
        double dt;
        std::optional<int> frame;  // nullopt = not within 8 frames
    };
    // With a step of 0.05 s, a wait of 0.1 s takes 2 frames at scale 1 and 4 at scale 0.5, where
    // each frame adds 0.025 s. At scale 0 scaled time never advances, while the real-time wait
    // still ends in frame 2.
    const Case cases[] = {
        {"frame", [](auto& t) { return CoroutineExt::WaitForFrame(t.host, t.Mark()); }, 1, 0.02, 1},
        {"0 frames: before returning",
         [](auto& t) { return CoroutineExt::WaitForFrames(t.host, 0, t.Mark()); }, 1, 0.02, 0},
        {"-3 frames: before returning",
         [](auto& t) { return CoroutineExt::WaitForFrames(t.host, -3, t.Mark()); }, 1, 0.02, 0},
        {"1 frame", [](auto& t) { return CoroutineExt::WaitForFrames(t.host, 1, t.Mark()); }, 1, 0.02, 1},
        {"2 frames", [](auto& t) { return CoroutineExt::WaitForFrames(t.host, 2, t.Mark()); }, 1, 0.02, 2},
        {"end of frame", [](auto& t) { return CoroutineExt::WaitEndOfFrame(t.host, t.Mark()); }, 1, 0.02, 1},
        {"0.1 s at dt 0.05", [](auto& t) { return CoroutineExt::WaitForSeconds(t.host, 0.1f, t.Mark()); }, 1,
         0.05, 2},
        {"0.1 s at half scale", [](auto& t) { return CoroutineExt::WaitForSeconds(t.host, 0.1f, t.Mark()); },
         0.5f, 0.05, 4},
        {"0.1 s at scale 0", [](auto& t) { return CoroutineExt::WaitForSeconds(t.host, 0.1f, t.Mark()); }, 0,
         0.05, std::nullopt},
        {"0.1 s real time at scale 0",
         [](auto& t) { return CoroutineExt::WaitForSecondsRealtime(t.host, 0.1f, t.Mark()); }, 0, 0.05, 2},
        {"until frame 3",
         [](auto& t) {
             return CoroutineExt::WaitUntil(
                 t.host, [] { return Engine::Time::frameCount() >= 3; }, t.Mark());
         },
         1, 0.02, 3},
        {"until, already true: next frame",
         [](auto& t) {
             return CoroutineExt::WaitUntil(
                 t.host, [] { return true; }, t.Mark());
         },
         1, 0.02, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset has to come first: the host and the time scale set below belong to the fresh
        // engine state.
        Engine::Statics::ResetAll();
        SetUp();
        ranAt.reset();
        Engine::Time::set_timeScale(c.timeScale);
        RoutineHandle h = c.start(*this);
        EXPECT_EQ(RunUntilDone(8, c.dt), c.frame);
        // The routine ends together with its action, so the row that never runs it must also leave
        // the handle unfinished.
        EXPECT_EQ(h.IsFinished(), c.frame.has_value());
    }
}

TEST_F(CoroutineExtTest, EveryWaitSkipsAMissingAction) {
    auto done = CoroutineExt::WaitForFrame(host);
    const std::vector<RoutineHandle> handles = {
        CoroutineExt::WaitForFrame(host),
        CoroutineExt::WaitForFrames(host, 0),
        CoroutineExt::WaitForFrames(host, 2),
        CoroutineExt::WaitEndOfFrame(host),
        CoroutineExt::WaitForSeconds(host, 0.01f),
        CoroutineExt::WaitForSecondsRealtime(host, 0.01f),
        CoroutineExt::WaitUntil(host, [] { return true; }),
        CoroutineExt::SequencedWait(host, done),
        CoroutineExt::SequencedWaitAll(host, {done}),
    };
    // The longest frame count above is 2, so four steps leave room for the waits that follow
    // another routine.
    Engine::StepFrames(4, 0.02);
    // A stopped routine counts as finished too, so the other two flags are needed to show a normal
    // end. Calling an empty std::function would throw, which is what the check for a fault would
    // catch.
    for (const auto& h : handles) EXPECT_TRUE(h.IsFinished() && !h.IsStopped() && !h.IsFaulted());
    EXPECT_TRUE(Engine::Debug::CapturedMessages(Engine::LogType::Exception).empty());
}

TEST_F(CoroutineExtTest, WaitUntilRefusesAMissingCondition) {
    try {
        CoroutineExt::WaitUntil(host, nullptr, Mark());
        FAIL() << "no exception";
    } catch (const Engine::ArgumentNullException& e) {
        EXPECT_STREQ(e.what(), CoroutineText::ValueCannotBeNull);
        EXPECT_EQ(e.ParamName(), CoroutineText::ConditionParam);
    }
}

TEST_F(CoroutineExtTest, SequencedWaitFollowsTheRoutineAndCountsAStoppedOneAsFinished) {
    std::vector<int> order;
    // The two callbacks write different numbers, 2 and 100 + 2, so the list shows both their order
    // and that they ran in the same frame.
    auto two = CoroutineExt::WaitForFrames(host, 2, [&] { order.push_back(Engine::Time::frameCount()); });
    CoroutineExt::SequencedWait(host, two, [&] { order.push_back(100 + Engine::Time::frameCount()); });
    auto pending = CoroutineExt::WaitForSeconds(host, 100);
    CoroutineExt::SequencedWait(host, pending, Mark());
    // A null handle counts as finished.
    bool afterNull = false;
    CoroutineExt::SequencedWait(host, RoutineHandle(), [&] { afterNull = true; });
    // No frame has been stepped yet, so the action must have run inside the call.
    EXPECT_TRUE(afterNull);

    Engine::StepFrames(3, 0.02);
    EXPECT_EQ(order, (std::vector<int>{2, 102}));
    EXPECT_FALSE(ranAt);
    // Stopped after frame 3, so the routine waiting on it goes on in frame 4 instead of after 100
    // seconds.
    host->StopCoroutine(pending);
    Engine::Step(0.02);
    EXPECT_EQ(ranAt, 4);
}

TEST_F(CoroutineExtTest, SequencedWaitAllRunsOnceEveryRoutineHasFinished) {
    struct Case {
        std::vector<int> frames;  // one WaitForFrames per entry
        int stopIndex;            // -1 = none stopped
        int expectedFrame;
    };
    // In the last row the first routine ends in frame 1 and the other is stopped after it, so the
    // condition test of frame 2 is the first that can find both done.
    const Case cases[] = {
        {{}, -1, 1},      // empty: the first condition test
        {{0}, -1, 1},     // already finished
        {{1, 3}, -1, 4},  // the last one ends in frame 3, after that frame's condition test
        {{1, 50}, 1, 2},  // the long one stopped after frame 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.frames));
        Engine::Statics::ResetAll();
        SetUp();
        ranAt.reset();
        std::vector<RoutineHandle> handles;
        for (int f : c.frames) handles.push_back(CoroutineExt::WaitForFrames(host, f));
        CoroutineExt::SequencedWaitAll(host, handles, Mark());
        if (c.stopIndex >= 0) {
            // Frame 1 is stepped here, before the stop, and RunUntilDone then carries on from
            // frame 2.
            Engine::Step(0.02);
            host->StopCoroutine(handles[c.stopIndex]);
        }
        EXPECT_EQ(RunUntilDone(8, 0.02), c.expectedFrame);
    }
}

// id is taken by value because the coroutine uses it again after suspending, when a reference to
// the caller's temporary would be dangling. The log is only pointed to and has to outlive the
// routine.
Engine::Routine Frames(int n, std::vector<std::string>* log, std::string id) {
    log->push_back(id + " begins");
    for (int i = 0; i < n; ++i) co_await Engine::NextFrame{};
    log->push_back(id + " ends");
}

TEST_F(CoroutineExtTest, ParallelExecuteStartsEverySequenceAndEndsAfterTheLast) {
    std::vector<std::string> log;
    std::vector<Engine::Routine> sequences;
    // Deferred, so "a begins" is written when the sequence is started, not when the list is built.
    sequences.push_back(Engine::Routine::Deferred([&log] { return Frames(1, &log, "a"); }));
    sequences.push_back(Engine::Routine::Deferred([&log] { return Frames(3, &log, "b"); }));
    auto all = CoroutineExt::ParallelExecute(host, std::move(sequences));
    // Both sequences run up to their first wait inside the call, in list order and before any
    // frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a begins", "b begins"}));
    CoroutineExt::SequencedWait(host, all, Mark());
    // "b" ends in frame 3, after that frame's test of the completion count.
    EXPECT_EQ(RunUntilDone(8, 0.02), 4);
    EXPECT_EQ(log, (std::vector<std::string>{"a begins", "b begins", "a ends", "b ends"}));

    // Nothing to run: done at the first condition test.
    ranAt.reset();
    auto none = CoroutineExt::ParallelExecute(host, {});
    // The completion count is first tested in the next frame, so even an empty list leaves the
    // routine running for now.
    EXPECT_TRUE(none.IsRunning());
    CoroutineExt::SequencedWait(host, none, Mark());
    // The frame count was not reset and stood at 4, so the next frame is 5.
    EXPECT_EQ(RunUntilDone(8, 0.02), 5);
}

TEST_F(CoroutineExtTest, EmptyCoroutineIsFinishedAtOnce) {
    EXPECT_TRUE(CoroutineExt::EmptyCoroutine(host).IsFinished());
    EXPECT_FALSE(CoroutineExt::Empty.MoveNext());
    EXPECT_EQ(CoroutineExt::Empty.Current(), nullptr);
}

TEST_F(CoroutineExtTest, StopAndClearCancelsThePendingWaitAndClearsTheField) {
    RoutineHandle field = CoroutineExt::WaitForFrame(host, Mark());
    CoroutineExt::StopAndClearCoroutine(host, field);
    EXPECT_TRUE(field.IsNull());
    // The handle is already cleared, so the second call returns before it touches the host.
    EXPECT_NO_THROW(CoroutineExt::StopAndClearCoroutine(host, field));
    // The wait would have ended in the first of these frames had it not been stopped.
    Engine::StepFrames(2, 0.02);
    EXPECT_FALSE(ranAt);
}

// A wait on a host that stops (or never ran) never runs its action, even once the host is back.
TEST_F(CoroutineExtTest, AWaitStopsWithItsHost) {
    // A row sets one of the two steps and leaves the other null: the host is stopped either before
    // the waits start or while they are pending.
    struct Case {
        const char* name;
        std::function<void(Host&)> before;  // before the wait starts
        std::function<void(Host&)> after;   // after it started
    };
    const auto disable = [](Host& h) { h.set_enabled(false); };
    const auto deactivate = [](Host& h) { h.gameObject()->SetActive(false); };
    const Case cases[] = {
        {"component disabled", nullptr, disable},
        {"object deactivated", nullptr, deactivate},
        {"destroyed", nullptr, [](Host& h) { Engine::Object::Destroy(&h); }},
        {"disabled host at the call", disable, nullptr},
        {"inactive host at the call", deactivate, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Statics::ResetAll();
        SetUp();
        ranAt.reset();
        if (c.before) c.before(*host);
        std::vector<RoutineHandle> handles = {
            CoroutineExt::WaitForFrame(host, Mark()),
            CoroutineExt::WaitForFrames(host, c.before ? 0 : 1, Mark()),
            CoroutineExt::WaitForSeconds(host, 0, Mark()),
            CoroutineExt::WaitUntil(
                host, [] { return true; }, Mark()),
        };
        if (c.after) c.after(*host);
        Engine::Step(0.02);
        // A destroyed host compares as empty and can't be brought back; the other rows enable and
        // activate theirs to show that a stopped wait does not resume.
        if (host) {
            host->set_enabled(true);
            host->gameObject()->SetActive(true);
        }
        Engine::StepFrames(3, 0.02);
        EXPECT_FALSE(ranAt);
        // Holds for a wait that was cut off and for one that never started, so whoever waits on
        // such a handle is not blocked.
        for (const auto& h : handles) EXPECT_TRUE(h.IsFinished());
    }
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
