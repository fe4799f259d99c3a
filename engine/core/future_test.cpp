/*
 * Checks futures from three sides: end states on bare sources, a continuation requested before a
 * worker thread ends the future, and a routine suspended on a future. The last two tests call Step
 * by hand, so they decide when posted work and waiting routines go on. Callbacks write to a list
 * of strings, which shows both whether they ran and what they saw.
 */
#include "engine/core/future.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"

namespace Engine {
namespace {

TEST(FutureTest, EndStatesAndResults) {
    FutureSource<int> ok, bad, canceled;
    Future<int> f = ok.GetFuture();
    EXPECT_FALSE(f.IsCompleted());
    EXPECT_THROW(f.Result(), InvalidOperationException);
    ok.SetResult(7);
    EXPECT_TRUE(f.IsCompletedSuccessfully());
    EXPECT_EQ(f.Result(), 7);
    // A late Set changes nothing: the Try form reports false, the other throws, and the result is
    // still 7.
    EXPECT_FALSE(ok.TrySetResult(8));
    EXPECT_THROW(ok.SetCanceled(), InvalidOperationException);
    EXPECT_EQ(f.Result(), 7);

    bad.SetException(std::make_exception_ptr(std::runtime_error("failed")));
    EXPECT_TRUE(bad.GetFuture().IsFaulted());
    EXPECT_TRUE(bad.GetFuture().IsCompleted());
    EXPECT_THROW(bad.GetFuture().Result(), std::runtime_error);
    EXPECT_NE(bad.GetFuture().Exception(), nullptr);

    canceled.SetCanceled();
    EXPECT_TRUE(canceled.GetFuture().IsCanceled());
    EXPECT_THROW(canceled.GetFuture().Result(), OperationCanceledException);

    FutureSource<void> done;
    done.SetResult();
    EXPECT_NO_THROW(done.GetFuture().Result());
    EXPECT_EQ(Future<std::string>::FromResult("x").Result(), "x");
}

TEST(FutureTest, ContinuationsRunOnTheMainThreadAtFrameBegin) {
    FutureSource<int> src;
    std::vector<std::string> seen;
    src.GetFuture().ContinueOnMainThread([&](Future<int> f) {
        seen.push_back((MainThread::IsMainThread() ? "main " : "other ") + std::to_string(f.Result()));
    });
    std::thread worker([&] { src.SetResult(3); });
    // After join, SetResult has returned, so the empty list proves that the callback was queued
    // and not run on the worker.
    worker.join();
    EXPECT_TRUE(seen.empty());
    Step(0.02);
    EXPECT_EQ(seen, std::vector<std::string>{"main 3"});
    // Asked for after the end: still posted, not run inline.
    src.GetFuture().ContinueOnMainThread([&](Future<int>) { seen.push_back("late"); });
    EXPECT_EQ(seen.size(), 1u);
    Step(0.02);
    EXPECT_EQ(seen.back(), "late");
}

TEST(FutureTest, RoutinesAwaitAFutureUntilItEnds) {
    FutureSource<int> src;
    Future<int> f = src.GetFuture();
    std::vector<std::string> seen;
    // The closure must outlive the routine: a coroutine lambda reaches its captures through the
    // closure object, which is not copied into the coroutine frame.
    auto body = [&]() -> Routine {
        co_await f;
        seen.push_back(std::to_string(f.Result()) + " at " + std::to_string(Time::frameCount()));
    };
    RoutineScheduler::StartDetached(body());
    Step(0.02);
    src.SetResult(5);
    Step(0.02);
    // The first step leaves the routine waiting; 5 arrives between the steps, so it goes on in the
    // second, at frame count 2.
    EXPECT_EQ(seen, std::vector<std::string>{"5 at 2"});
}

}  // namespace
}  // namespace Engine
