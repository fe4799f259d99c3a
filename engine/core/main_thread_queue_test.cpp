/*
 * Checks that posted actions keep their order, run on the main thread, survive a throwing
 * neighbour and are not lost when several threads post at once. The first two tests drain the
 * queue by stepping a frame, the last by calling RunPending directly.
 */
#include "engine/core/main_thread_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"

namespace Engine {
namespace {

TEST(MainThreadQueueTest, ActionsPostedFromAnotherThreadRunAtFrameBeginInOrder) {
    std::vector<int> ran;
    bool postedOnMain = true;
    std::thread worker([&] {
        postedOnMain = MainThread::IsMainThread();
        for (int i = 0; i < 50; ++i)
            MainThread::Post([&ran, i] {
                EXPECT_TRUE(MainThread::IsMainThread());
                ran.push_back(i);
            });
    });
    worker.join();
    EXPECT_FALSE(postedOnMain);
    EXPECT_TRUE(MainThread::IsMainThread());
    // The join guarantees that all fifty posts are done, so an empty vector shows that posting
    // alone runs nothing.
    EXPECT_TRUE(ran.empty());
    Step(0.02);
    std::vector<int> expected;
    for (int i = 0; i < 50; ++i) expected.push_back(i);
    EXPECT_EQ(ran, expected);
}

TEST(MainThreadQueueTest, ThrowingActionIsLoggedAndLaterPostsWaitForTheNextFrame) {
    std::vector<std::string> ran;
    MainThread::Post([&] { ran.push_back("first"); });
    MainThread::Post([] { throw std::runtime_error("posted failure"); });
    MainThread::Post([&] {
        ran.push_back("third");
        MainThread::Post([&] { ran.push_back("posted while draining"); });
    });
    Step(0.02);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(Debug::CapturedMessages(LogType::Exception),
              std::vector<std::string>{"Exception: posted failure"});
    Step(0.02);
    EXPECT_EQ(ran.back(), "posted while draining");
}

TEST(MainThreadQueueTest, ConcurrentPostersLoseNothing) {
    // Needs no lock: the workers only post, and the additions run inside the RunPending call
    // below.
    int sum = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&sum, t] {
            for (int i = 1; i <= 250; ++i) MainThread::Post([&sum, t, i] { sum += t * 1000 + i; });
        });
    for (auto& th : threads) th.join();
    MainThread::RunPending();
    // Thread t contributes 250 * 1000t plus 1 + ... + 250 = 31375, so the total is 125500 +
    // 1500000 = 1625500.
    EXPECT_EQ(sum, 4 * (250 * 251 / 2) + 1000 * 250 * (0 + 1 + 2 + 3));
    EXPECT_FALSE(MainThread::HasPending());
}

}  // namespace
}  // namespace Engine
