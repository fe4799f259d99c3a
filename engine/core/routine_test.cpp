/*
 * Drives detached routines through whole frames and checks when they resume, what a stop or an
 * exception ends, and in which order the log fills. The fixture puts a recorder at the front of
 * each top-level player loop step, so a log entry can name the place of a resume, such as 2:Update
 * for the Update step of frame 2. The count is 0 until the first Step, which is frame 1. Loop,
 * time and routines are global, so several cases in one test need a reset and a new SetUp between
 * them.
 */
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/player_loop.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"

namespace Engine {
namespace {

// Tracks the top-level step the frame is in, through a first child of every top-level step.
class RoutineTest : public ::testing::Test {
public:
    void SetUp() override {
        auto loop = PlayerLoop::GetCurrentPlayerLoop();
        for (auto& top : loop.subSystemList) {
            std::string name = top.type->Name();
            // The recorder goes in as the first child, so phase is up to date before any other
            // child of the step runs. It holds its own copy of name, since it outlives this loop.
            top.subSystemList.insert(top.subSystemList.begin(),
                                     PlayerLoopSystem{nullptr, [this, name] { phase = name; }, {}});
        }
        PlayerLoop::SetPlayerLoop(loop);
    }
    std::string Where() const { return std::to_string(Time::frameCount()) + ":" + phase; }
    void Frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i) Step(dt);
    }

    std::string phase = "none";
    std::vector<std::string> log;
};

// Flags its own destruction (frame locals must be released when a routine stops).
struct Guard {
    bool* released;
    ~Guard() { *released = true; }
};

// The factory is held by value in the frame, while t and out are only pointers and must stay valid
// until the last resume. A parent goes on in the pass in which its child ends, so the mark gives
// the step at which the wait itself ended.
Routine WaitThenMark(const RoutineTest* t, std::function<Routine()> wait, std::vector<std::string>* out) {
    out->push_back("start");
    co_await wait();
    out->push_back(t->Where());
}

struct WaitCase {
    const char* name;
    std::function<Routine()> wait;
    float timeScale;
    double dt;
    std::string resumedAt;  // "" = not within 6 frames
};

// Wraps an awaitable as a Routine, so that one table can hold waits of different types. The
// parameter is a copy in the frame, which keeps a predicate alive for as long as it is being
// tested.
Routine Await(auto w) {
    co_await w;
}

TEST_F(RoutineTest, EveryWaitResumesAtItsStep) {
    // At 0.05 per frame, 0.1 seconds take 2 frames; at half scale a frame adds 0.025, so they take
    // 4. Realtime ignores the scale and still takes 2. Zero or negative seconds suspend all the
    // same and end at frame 1, and a condition that is already true is first tested in frame 1.
    const WaitCase cases[] = {
        {"next frame", [] { return Await(NextFrame{}); }, 1, 0.02, "1:Update"},
        {"two frames", [] { return Await(WaitForFrames{2}); }, 1, 0.02, "2:Update"},
        {"seconds on scaled time", [] { return Await(WaitForSeconds{0.1f}); }, 1, 0.05, "2:Update"},
        {"seconds run at half scale", [] { return Await(WaitForSeconds{0.1f}); }, 0.5f, 0.05, "4:Update"},
        {"seconds frozen at scale 0", [] { return Await(WaitForSeconds{0.1f}); }, 0, 0.05, ""},
        {"zero seconds wait one frame", [] { return Await(WaitForSeconds{0}); }, 1, 0.02, "1:Update"},
        {"negative seconds wait one frame", [] { return Await(WaitForSeconds{-1}); }, 0, 0.02, "1:Update"},
        {"realtime runs at scale 0", [] { return Await(WaitForSecondsRealtime{0.1f}); }, 0, 0.05, "2:Update"},
        {"until, first tested next frame", [] { return Await(WaitUntil{[] { return true; }}); }, 1, 0.02,
         "1:Update"},
        {"until a frame", [] { return Await(WaitUntil{[] { return Time::frameCount() >= 3; }}); }, 1, 0.02,
         "3:Update"},
        {"while a frame", [] { return Await(WaitWhile{[] { return Time::frameCount() < 3; }}); }, 1, 0.02,
         "3:Update"},
        {"end of frame", [] { return Await(WaitForEndOfFrame{}); }, 1, 0.02, "1:EndOfFrame"},
        {"fixed update after a step", [] { return Await(WaitForFixedUpdate{}); }, 1, 0.01, "2:FixedStep"},
        {"fixed update never at scale 0", [] { return Await(WaitForFixedUpdate{}); }, 0, 0.02, ""},
    };
    for (const auto& c : cases) {
        // Puts the frame count back to 0 and stops a routine left waiting by the case before, such
        // as one frozen at scale 0. SetUp then installs the recorders for this case.
        Statics::ResetAll();
        SetUp();
        phase = "none";
        Time::set_timeScale(c.timeScale);
        std::vector<std::string> out;
        auto h = RoutineScheduler::StartDetached(WaitThenMark(this, c.wait, &out));
        EXPECT_EQ(out, std::vector<std::string>{"start"}) << c.name;
        Frames(6, c.dt);
        std::vector<std::string> expected{"start"};
        if (!c.resumedAt.empty()) expected.push_back(c.resumedAt);
        EXPECT_EQ(out, expected) << c.name;
        EXPECT_EQ(h.IsFinished(), !c.resumedAt.empty()) << c.name;
    }
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndZeroFramesDoNotSuspend) {
    auto body = [this]() -> Routine {
        log.push_back("before");
        // A count of 0 or less goes on without suspending, so the first three entries are there
        // before any frame has run.
        co_await WaitForFrames{0};
        log.push_back("after zero");
        co_await WaitForFrames{-3};
        log.push_back("after negative");
        co_await NextFrame{};
        log.push_back(Where());
    };
    auto h = RoutineScheduler::StartDetached(body());
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after zero", "after negative"}));
    EXPECT_TRUE(h.IsRunning());
    Frames(1);
    EXPECT_EQ(log.back(), "1:Update");
    EXPECT_TRUE(h.IsFinished());
    EXPECT_FALSE(h.IsStopped());
}

TEST_F(RoutineTest, WaitStartedDuringAFrameResumesNextFrame) {
    // Started from a hook in Update, before the routine pass of that frame.
    auto loop = PlayerLoop::GetCurrentPlayerLoop();
    // The hook goes in second, behind the recorder from SetUp, so that phase already reads Update
    // when it runs.
    for (auto& top : loop.subSystemList)
        if (top.type == TypeOf<PlayerLoop::Update>())
            top.subSystemList.insert(
                top.subSystemList.begin() + 1,
                PlayerLoopSystem{nullptr,
                                 [this] {
                                     if (Time::frameCount() != 1) return;
                                     // The closure is a temporary that dies at the end of this
                                     // statement while the routine lives on, so the test is passed
                                     // as a parameter, which is copied into the frame, and not
                                     // captured.
                                     RoutineScheduler::StartDetached([](RoutineTest* t) -> Routine {
                                         co_await NextFrame{};
                                         t->log.push_back(t->Where());
                                         co_await WaitForEndOfFrame{};
                                         t->log.push_back(t->Where());
                                         co_await WaitForEndOfFrame{};
                                         t->log.push_back(t->Where());
                                     }(this));
                                 },
                                 {}});
    PlayerLoop::SetPlayerLoop(loop);
    Frames(4);
    // The wait begun in frame 1 skips that frame's own routine pass. An end-of-frame wait begun in
    // Update ends in the same frame, 2, but one begun during the end-of-frame pass of frame 2 has
    // to wait for frame 3.
    EXPECT_EQ(log, (std::vector<std::string>{"2:Update", "2:EndOfFrame", "3:EndOfFrame"}));
}

TEST_F(RoutineTest, CachedWaitsAreReusable) {
    const WaitForSeconds tenth{0.1f};
    const WaitUntil even{[] { return Time::frameCount() % 2 == 0; }};
    auto body = [&]() -> Routine {
        for (int i = 0; i < 2; ++i) {
            // Each await starts a new count, though tenth is one const object: at 0.05 per frame
            // the two end at frames 2 and 4.
            co_await tenth;
            log.push_back(Where());
        }
        // Begun in frame 4, which is even, but first tested in frame 5, so it ends at 6.
        co_await even;
        log.push_back(Where());
    };
    RoutineScheduler::StartDetached(body());
    Frames(8, 0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"2:Update", "4:Update", "6:Update"}));
}

TEST_F(RoutineTest, NestedRoutineRunsInlineAndParentGoesOnInTheSamePass) {
    auto child = [this](int frames) -> Routine {
        log.push_back("child start " + Where());
        co_await WaitForFrames{frames};
        log.push_back("child end " + Where());
    };
    auto parent = [&]() -> Routine {
        co_await child(2);
        log.push_back("parent " + Where());
        co_await child(0);  // ends in its first step: no suspension at all
        log.push_back("parent again " + Where());
        co_await Routine();  // empty
        // The factory runs only when awaited, here in frame 2, so child(1) ends in frame 3 and the
        // parent goes on there.
        co_await Routine::Deferred([&] { return child(1); });
        log.push_back("parent last " + Where());
    };
    RoutineScheduler::StartDetached(parent());
    EXPECT_EQ(log, (std::vector<std::string>{"child start 0:none"}));
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"child start 0:none", "child end 2:Update", "parent 2:Update",
                                             "child start 2:Update", "child end 2:Update",
                                             "parent again 2:Update", "child start 2:Update",
                                             "child end 3:Update", "parent last 3:Update"}));
}

TEST_F(RoutineTest, DeferredRoutinesRunNothingUntilStarted) {
    int runs = 0;
    Routine stored = Routine::Deferred([&]() -> Routine {
        ++runs;
        co_await NextFrame{};
        ++runs;
    });
    Frames(2);
    EXPECT_EQ(runs, 0);
    auto h = RoutineScheduler::StartDetached(std::move(stored));
    EXPECT_EQ(runs, 1);
    Frames(1);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(h.IsFinished());
}

TEST_F(RoutineTest, AwaitingAHandleEndsWithThatRoutine) {
    auto worker = [this](int frames) -> Routine {
        co_await WaitForFrames{frames};
        log.push_back("worker " + Where());
    };
    RoutineHandle a = RoutineScheduler::StartDetached(worker(2));
    RoutineHandle b = RoutineScheduler::StartDetached(worker(5));
    auto waiter = [&]() -> Routine {
        co_await RoutineHandle();  // null: goes on at once
        log.push_back("after null " + Where());
        co_await a;
        log.push_back("after a " + Where());
        // The stop comes after frame 3, outside a pass. Stop itself doesn't resume the waiter,
        // which goes on in the pass of frame 4.
        co_await b;  // stopped below: counts as ended
        log.push_back("after b " + Where());
        co_await a;  // already ended
        log.push_back("after a again " + Where());
    };
    RoutineScheduler::StartDetached(waiter());
    Frames(3);
    RoutineScheduler::Stop(b);
    EXPECT_TRUE(b.IsStopped());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"after null 0:none", "worker 2:Update", "after a 2:Update",
                                             "after b 4:Update", "after a again 4:Update"}));
}

TEST_F(RoutineTest, StopDestroysTheFrameAtOnce) {
    bool released = false, childReleased = false;
    auto child = [&]() -> Routine {
        Guard g{&childReleased};
        co_await WaitForSeconds{10};
    };
    auto body = [&]() -> Routine {
        Guard g{&released};
        co_await child();
        log.push_back("never");
    };
    RoutineHandle h = RoutineScheduler::StartDetached(body());
    Frames(2);
    RoutineScheduler::Stop(h);
    EXPECT_TRUE(released);
    EXPECT_TRUE(childReleased);
    EXPECT_TRUE(h.IsStopped());
    EXPECT_TRUE(h.IsFinished());
    // Stopping again, a copy, or a null handle does nothing.
    RoutineHandle copy = h;
    RoutineScheduler::Stop(h);
    RoutineScheduler::Stop(copy);
    RoutineScheduler::Stop(RoutineHandle());
    Frames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0);
}

TEST_F(RoutineTest, StoppingAnotherRoutineInTheSamePassSkipsIt) {
    RoutineHandle second;
    auto first = [&]() -> Routine {
        co_await NextFrame{};
        log.push_back("first");
        RoutineScheduler::Stop(second);
    };
    RoutineScheduler::StartDetached(first());
    second = RoutineScheduler::StartDetached(Routine::Deferred([this]() -> Routine {
        co_await NextFrame{};
        log.push_back("second");
    }));
    Frames(2);
    // Both waits end in the same pass of frame 1 and the first routine was started earlier, so it
    // stops the second before that one gets its turn.
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

TEST_F(RoutineTest, SelfStopRunsOnlyToTheNextSuspension) {
    RoutineHandle self;
    bool released = false;
    auto body = [&]() -> Routine {
        Guard g{&released};
        co_await NextFrame{};
        // The handle is already set here: body() suspended at its first wait before StartDetached
        // returned. The running frame survives this call and is destroyed when it reaches the next
        // co_await.
        RoutineScheduler::Stop(self);
        log.push_back("rest of this step");
        co_await NextFrame{};
        log.push_back("never");
    };
    self = RoutineScheduler::StartDetached(body());
    Frames(1);
    EXPECT_TRUE(released);
    EXPECT_TRUE(self.IsStopped());
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"rest of this step"});
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndEveryAwaiterInTheChain) {
    auto thrower = [this]() -> Routine {
        co_await NextFrame{};
        log.push_back("thrower");
        throw std::runtime_error("boom");
    };
    auto inlineParent = [&]() -> Routine {
        co_await thrower();
        log.push_back("never: inline parent");
    };
    RoutineHandle a = RoutineScheduler::StartDetached(inlineParent());
    // This routine waits through the handle of a, and the next one through that of b, so a fault
    // has to travel along records as well as up the inline parent.
    RoutineHandle b = RoutineScheduler::StartDetached(Routine::Deferred([&]() -> Routine {
        co_await a;
        log.push_back("never: awaiter of a");
    }));
    RoutineHandle c = RoutineScheduler::StartDetached(Routine::Deferred([&]() -> Routine {
        co_await b;
        log.push_back("never: awaiter of b");
    }));
    RoutineHandle bystander = RoutineScheduler::StartDetached(Routine::Deferred([this]() -> Routine {
        co_await WaitForFrames{2};
        log.push_back("bystander");
    }));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"thrower", "bystander"}));
    EXPECT_TRUE(a.IsFaulted());
    EXPECT_TRUE(b.IsFaulted());
    EXPECT_TRUE(c.IsFaulted());
    EXPECT_EQ(Debug::CapturedMessages(LogType::Exception), std::vector<std::string>{"Exception: boom"});
    // Awaiting a failed routine afterwards ends the new awaiter as well.
    RoutineHandle late = RoutineScheduler::StartDetached(Routine::Deferred([&]() -> Routine {
        // A faulted record is not ready, so this await suspends instead of going on, and the
        // awaiter faults within its own start, before another frame runs.
        co_await a;
        log.push_back("never: late awaiter");
    }));
    EXPECT_TRUE(late.IsFaulted());
    Frames(1);
    EXPECT_EQ(log.back(), "bystander");
}

TEST_F(RoutineTest, FailuresInFirstStepsAndConditionsAreLogged) {
    auto firstStep = [&]() -> Routine {
        throw InvalidOperationException("at once");
        // Never reached, but it makes the lambda a coroutine, so the exception is stored in the
        // promise instead of leaving the call.
        co_return;
    };
    RoutineHandle a = RoutineScheduler::StartDetached(firstStep());
    EXPECT_TRUE(a.IsFaulted());
    // A child failing in its first step ends the parent before it goes on.
    RoutineHandle b = RoutineScheduler::StartDetached(Routine::Deferred([&]() -> Routine {
        co_await firstStep();
        log.push_back("never");
    }));
    EXPECT_TRUE(b.IsFaulted());
    // This factory has no coroutine keyword and so is a plain function that throws out of its
    // call. The start turns that into a fault of the routine.
    RoutineHandle c = RoutineScheduler::StartDetached(
        Routine::Deferred([]() -> Routine { throw ArgumentException("factory"); }));
    EXPECT_TRUE(c.IsFaulted());
    RoutineHandle d = RoutineScheduler::StartDetached(Routine::Deferred([&]() -> Routine {
        // The predicate throws when it is first tested, in the pass of frame 1 and not in the
        // body, and still has to end this routine.
        co_await WaitUntil{[]() -> bool { throw std::runtime_error("predicate"); }};
        log.push_back("never");
    }));
    Frames(2);
    EXPECT_TRUE(d.IsFaulted());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(
        Debug::CapturedMessages(LogType::Exception),
        (std::vector<std::string>{"InvalidOperationException: at once", "InvalidOperationException: at once",
                                  "ArgumentException: factory", "Exception: predicate"}));
}

TEST_F(RoutineTest, TryCatchInsideARoutineWorks) {
    auto body = [&]() -> Routine {
        // The try block spans a suspension, and the exception is thrown after the resume. Caught
        // here, it never reaches the promise, so nothing is logged and the routine can wait again.
        try {
            co_await NextFrame{};
            throw std::runtime_error("caught");
        } catch (const std::exception& e) {
            log.push_back(e.what());
        }
        co_await NextFrame{};
        log.push_back("goes on");
    };
    RoutineHandle h = RoutineScheduler::StartDetached(body());
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"caught", "goes on"}));
    EXPECT_FALSE(h.IsFaulted());
    EXPECT_TRUE(Debug::CapturedMessages(LogType::Exception).empty());
}

struct UpperOp {
    bool done = false;
    bool IsDone() const { return done; }
};
struct LowerOp {
    bool done = false;
    bool isDone() const { return done; }
};

TEST_F(RoutineTest, AnythingWithIsDoneCanBeAwaited) {
    UpperOp byRef;
    auto shared = std::make_shared<LowerOp>();
    UpperOp* byPointer = new UpperOp{true};
    std::unique_ptr<UpperOp> owner(byPointer);
    RoutineScheduler::StartDetached(Routine::Deferred([&]() -> Routine {
        // Watched by address, so a change made from outside is seen, and byRef has to outlive the
        // wait. It is set after frame 2 and noticed in frame 3.
        co_await byRef;
        log.push_back("ref " + Where());
        // The condition holds a copy of the shared pointer, which keeps the operation alive during
        // the wait.
        co_await shared;
        log.push_back("shared " + Where());
        co_await byPointer;  // already done: still tested first at the next frame
        log.push_back("pointer " + Where());
    }));
    Frames(2);
    byRef.done = true;
    Frames(1);
    shared->done = true;
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"ref 3:Update", "shared 4:Update", "pointer 5:Update"}));
}

// Routines resumed in a pass queue their next waits behind those still waiting, in resume order.
TEST_F(RoutineTest, WaitingRoutinesKeepTheirPlaceAheadOfThoseRequeuedInAPass) {
    auto every = [this](std::string name) -> Routine {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame{};
            log.push_back(name + std::to_string(Time::frameCount()));
        }
    };
    auto late = [this]() -> Routine {
        co_await WaitForFrames{2};
        log.push_back("late" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        log.push_back("late" + std::to_string(Time::frameCount()));
    };
    RoutineScheduler::StartDetached(every("a"));
    RoutineScheduler::StartDetached(late());
    RoutineScheduler::StartDetached(every("b"));
    Frames(4);
    // After frame 1 the a and b routines queue again behind the late one, giving late, a, b for
    // frame 2. Resumed in that order, they queue in it again, so frame 3 runs alike.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "late2", "a2", "b2", "late3", "a3", "b3"}));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0);
}

TEST_F(RoutineTest, ResetStopsEveryRoutine) {
    bool released = false;
    RoutineHandle h = RoutineScheduler::StartDetached(Routine::Deferred([&]() -> Routine {
        Guard g{&released};
        co_await WaitForSeconds{100};
    }));
    Statics::ResetAll();
    // The reset destroys the frame, yet h can still read its record, since the handle shares
    // ownership of it. Stopping it afterwards finds an ended routine and does nothing.
    EXPECT_TRUE(released);
    EXPECT_TRUE(h.IsStopped());
    RoutineScheduler::Stop(h);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0);
}

}  // namespace
}  // namespace Engine
