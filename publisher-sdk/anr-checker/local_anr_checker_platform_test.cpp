/*
 * Drives LocalAnrCheckerPlatform by hand and compares the JSON it raises and the cache file it
 * leaves behind. The fixture supplies the clock and the main-thread queue, so time passes when a
 * test adds to _now and the main thread answers when the test runs the queued pings. Platforms
 * built with Make() append to the same _possible and _false lists and share one cache path, which
 * lets a test play several runs in a row. Two tests build their own options instead: one runs the
 * real monitor thread, the other lets engine frames answer the pings.
 */
#include "publisher-sdk/anr-checker/local_anr_checker_platform.h"

#include <gtest/gtest.h>

#include <deque>
#include <thread>

#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/storage/file_system.h"
#include "engine/storage/test_temp_dir.h"

namespace QuenloSDK::Module::AnrChecker {
namespace {

// The platform driven by hand: a fake clock and main-thread queue, checks through Tick().
class LocalAnrCheckerPlatformTest : public ::testing::Test {
protected:
    // Captured log messages outlive a test, so they are dropped here; the check for a logged
    // exception would otherwise pass on an older message.
    void SetUp() override { ::Engine::Debug::ClearCaptured(); }

    // The clock, queue and event handlers capture the fixture, so the platform must be destroyed
    // before it. Both recording handlers are attached before the test gets the platform, so no
    // report goes unrecorded.
    std::unique_ptr<LocalAnrCheckerPlatform> Make(AnrCheckerPlatformArguments arguments = {}) {
        LocalAnrCheckerPlatform::Options options;
        options.clock = [this] { return _now; };
        options.post = [this](std::function<void()> a) { _queue.push_back(std::move(a)); };
        options.runMonitorThread = false;
        // The path is the same for each call within a test: a second Make() finds what the first
        // platform left there, as a next run would.
        options.cacheFile = CacheFile();
        options.device = "TestDevice";
        // Four frames are one more than the default limit of three, so a default trace shows
        // whether the limit is applied.
        options.mainThreadStack = [] {
            return std::vector<StackTrace>{{"Game.Update", "game.cpp", 10},
                                           {"Engine.Frame", "frame.cpp", 20},
                                           {"Engine.Loop", "loop.cpp", 30},
                                           {"main", "main.cpp", 40}};
        };
        auto platform = std::make_unique<LocalAnrCheckerPlatform>(arguments, std::move(options));
        platform->OnPossibleAnrDetected().Add([this](const std::string& json) { _possible.push_back(json); });
        platform->OnFalseAnrDetected().Add([this](const std::string& json) { _false.push_back(json); });
        return platform;
    }
    std::string CacheFile() const { return _dir.path() + "/" + LocalAnrCheckerPlatform::CacheFileName; }
    void Answer() {
        // The queue is emptied before the pings run, so a ping posted meanwhile would wait for the
        // next Answer() instead of changing the container being walked.
        auto pending = std::move(_queue);
        _queue.clear();
        for (auto& a : pending) a();
    }
    // Ticks until the main thread, silent since the first tick, is suspected.
    void FreezeMainThread(LocalAnrCheckerPlatform& platform) {
        // The first tick sends the ping. With the clock starting at 0 the next tick sees it 1500
        // ms old, still within the default timeout, and the last sees it 3000 ms old, which is
        // past it.
        platform.Tick();
        _now += 1500;
        platform.Tick();
        _now += 1500;
        platform.Tick();
    }
    static std::shared_ptr<AnrCheckerData> Parsed(const std::string& json) {
        // A parse error is recorded without ending the test and null comes back, so a caller that
        // goes on to use the data asserts on it first.
        auto parsed = AnrCheckerData::Parse(json);
        EXPECT_TRUE(parsed.data) << parsed.error;
        return parsed.data;
    }

    ::Engine::Testing::TempDir _dir;
    std::int64_t _now = 0;
    std::deque<std::function<void()>> _queue;
    std::vector<std::string> _possible, _false;
};

TEST_F(LocalAnrCheckerPlatformTest, FrozenMainThreadIsReportedOnceThenAsFalseWhenItAnswers) {
    auto platform = Make();
    platform->StartChecking();
    FreezeMainThread(*platform);
    ASSERT_EQ(_possible.size(), 1u);
    auto data = Parsed(_possible[0]);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->title, LocalAnrCheckerPlatform::AnrTitle);
    EXPECT_EQ(data->GetDevice(), "TestDevice");
    EXPECT_EQ(data->GetTitle(), "main");
    EXPECT_EQ(
        data->GetStackTrace(),
        "main:BLOCKED; isSupervised:True; StackTrace: Game.Update game.cpp:10; Engine.Frame frame.cpp:20; "
        "Engine.Loop loop.cpp:30; \n");  // three lines kept by default
    EXPECT_TRUE(::Engine::FileSystem::FileExists(CacheFile()));

    _now += 1500;
    platform->Tick();  // still frozen: no second report
    EXPECT_EQ(_possible.size(), 1u);
    Answer();
    platform->Tick();
    ASSERT_EQ(_false.size(), 1u);
    // The false alarm carries the very JSON of the report it withdraws, not a trace built anew, so
    // a listener can pair the two.
    EXPECT_EQ(_false[0], _possible[0]);
    EXPECT_FALSE(::Engine::FileSystem::FileExists(CacheFile()));  // it recovered: nothing for the next run
}

TEST_F(LocalAnrCheckerPlatformTest, ChecksOnlyWhileStartedAndStartsFresh) {
    auto platform = Make();
    FreezeMainThread(*platform);
    // An empty queue proves that ticks before StartChecking() did not even send a ping.
    EXPECT_TRUE(_queue.empty());
    EXPECT_TRUE(_possible.empty());

    platform->StartChecking();
    platform->Tick();
    _now += 1500;
    // The ping was sent at 0 and is never answered. The restart comes at 6500, where the next tick
    // sends a new ping, and the last tick at 8000 finds that one 1500 ms old. Had the old ping
    // survived the stop, its 8000 ms would have raised a report.
    platform->StopChecking();
    EXPECT_FALSE(platform->IsChecking());
    _now += 5000;
    platform->Tick();
    platform->StartChecking();  // the question from before the stop no longer counts
    platform->Tick();
    _now += 1500;
    platform->Tick();
    EXPECT_TRUE(_possible.empty());
}

TEST_F(LocalAnrCheckerPlatformTest, ReportsAreRaisedOnTheThreadThatChecks) {
    auto platform = Make();
    platform->StartChecking();
    std::thread::id raisedOn;
    platform->OnPossibleAnrDetected().Add([&](const std::string&) { raisedOn = std::this_thread::get_id(); });
    std::thread monitor([&] { FreezeMainThread(*platform); });
    // The id is read before join(), because a joined std::thread no longer reports one. The join
    // also orders the write of raisedOn before its read below.
    const auto monitorId = monitor.get_id();
    monitor.join();
    EXPECT_EQ(raisedOn, monitorId);
}

TEST_F(LocalAnrCheckerPlatformTest, TestAnrComesWithTheNextCheck) {
    auto platform = Make();
    platform->StartChecking();
    platform->GenerateTestAnr();
    // The request alone raises nothing; the event has to come from the thread that checks.
    EXPECT_TRUE(_possible.empty());
    platform->Tick();
    ASSERT_EQ(_possible.size(), 1u);
    EXPECT_EQ(Parsed(_possible[0])->title, LocalAnrCheckerPlatform::TestAnrTitle);
    // The first check used up the request, so a second one adds no report.
    platform->Tick();
    EXPECT_EQ(_possible.size(), 1u);
    EXPECT_FALSE(::Engine::FileSystem::FileExists(CacheFile()));  // not a real one: not kept
}

TEST_F(LocalAnrCheckerPlatformTest, StackLinesAndThreadsFollowTheCurrentSwitches) {
    AnrCheckerPlatformArguments arguments;
    arguments.maxStackLines = 1;
    auto platform = Make(arguments);
    platform->StartChecking();
    platform->SetLogAllThreads(true);
    FreezeMainThread(*platform);
    ASSERT_EQ(_possible.size(), 1u);
    // One frame is left of four, and the monitor thread is listed after the main thread with no
    // frames and as not supervised.
    EXPECT_EQ(Parsed(_possible[0])->GetStackTrace(),
              "main:BLOCKED; isSupervised:True; StackTrace: Game.Update game.cpp:10; \n"
              "AnrWatchdog:RUNNABLE; isSupervised:False; StackTrace: \n");

    // Both switches are changed after a report to show that they are read when a trace is built. A
    // limit of 0 keeps the main thread's line but none of its frames.
    platform->SetStackTraceMaxLinesNumber(0);
    platform->SetLogAllThreads(false);
    platform->GenerateTestAnr();
    platform->Tick();
    ASSERT_EQ(_possible.size(), 2u);
    // A test report shows the main thread as RUNNABLE, while a report of a real freeze shows
    // BLOCKED.
    EXPECT_EQ(Parsed(_possible[1])->GetStackTrace(), "main:RUNNABLE; isSupervised:True; StackTrace: \n");
}

TEST_F(LocalAnrCheckerPlatformTest, TraceOfAnUnrecoveredRunIsTheNextRunsPreviousSession) {
    {
        auto firstRun = Make();
        std::string none;
        EXPECT_FALSE(firstRun->WasAnrInPreviousSession(none));
        EXPECT_TRUE(none.empty());
        firstRun->StartChecking();
        FreezeMainThread(*firstRun);  // the run ends while frozen
    }
    auto secondRun = Make();
    std::string trace;
    ASSERT_TRUE(secondRun->WasAnrInPreviousSession(trace));
    // The first platform is gone, but its report is still at index 0 of the shared list, so the
    // trace read from the file can be compared with what was raised.
    EXPECT_EQ(trace, _possible.at(0));
    EXPECT_FALSE(::Engine::FileSystem::FileExists(CacheFile()));  // taken once

    // This run's own report does not replace what it read at start.
    secondRun->StartChecking();
    // Listing the monitor thread makes this run's trace differ from the first run's; with equal
    // traces the comparison below could not tell them apart.
    secondRun->SetLogAllThreads(true);
    FreezeMainThread(*secondRun);
    ASSERT_TRUE(secondRun->WasAnrInPreviousSession(trace));
    EXPECT_EQ(trace, _possible.at(0));

    auto thirdRun = Make();
    // The second run is still alive and frozen, and its trace at index 1 is already in the file
    // for the third platform to take.
    ASSERT_TRUE(thirdRun->WasAnrInPreviousSession(trace));
    EXPECT_EQ(trace, _possible.at(1));
}

TEST_F(LocalAnrCheckerPlatformTest, HandlerMayStopTheChecksAndAThrowingOneStaysOnItsThread) {
    auto platform = Make();
    platform->StartChecking();
    platform->OnPossibleAnrDetected().Add([&](const std::string&) { platform->StopChecking(); });
    platform->OnPossibleAnrDetected().Add(
        [](const std::string&) { throw std::runtime_error("handler failed"); });
    // Without a monitor thread the handlers run inside Tick() on the test's own thread, so an
    // exception that escaped the platform would end this test.
    FreezeMainThread(*platform);
    EXPECT_EQ(_possible.size(), 1u);
    EXPECT_FALSE(platform->IsChecking());
    EXPECT_FALSE(::Engine::Debug::CapturedMessages(::Engine::LogType::Exception).empty());
}

TEST_F(LocalAnrCheckerPlatformTest, MonitorThreadStartsAndStopsOnRequest) {
    // A real thread with the real clock: only its life cycle is checked, never its timing.
    LocalAnrCheckerPlatform::Options options;
    options.cacheFile = "";
    // Pings are dropped, so nothing reaches the engine's main-thread queue from this test.
    options.post = [](std::function<void()>) {};
    auto platform =
        std::make_unique<LocalAnrCheckerPlatform>(AnrCheckerPlatformArguments{}, std::move(options));
    platform->StartChecking();
    // A second start while running must neither replace the running thread nor fail.
    platform->StartChecking();
    EXPECT_TRUE(platform->IsChecking());
    platform->StopChecking();  // wakes the thread and joins it
    EXPECT_FALSE(platform->IsChecking());
    // Starting again after a completed stop needs a new thread, since the old one was joined.
    platform->StartChecking();
    platform.reset();  // joins a running thread
}

// Leaving out options.post selects the engine's main-thread queue, and a call to Step() runs the
// frame that answers. Ticks at 0, 1500, 3000 and 4500 each find the previous ping answered.
TEST_F(LocalAnrCheckerPlatformTest, EngineFramesAnswerThePingsByDefault) {
    LocalAnrCheckerPlatform::Options options;
    options.clock = [this] { return _now; };
    options.runMonitorThread = false;
    options.cacheFile = "";
    LocalAnrCheckerPlatform platform(AnrCheckerPlatformArguments{}, std::move(options));
    platform.OnPossibleAnrDetected().Add([this](const std::string& json) { _possible.push_back(json); });
    platform.OnFalseAnrDetected().Add([this](const std::string& json) { _false.push_back(json); });
    platform.StartChecking();
    for (int i = 0; i < 4; ++i) {  // frames run between the checks
        platform.Tick();
        ::Engine::Step(0.02);
        _now += 1500;
    }
    EXPECT_TRUE(_possible.empty());
    // The clock stands at 6000 here: this tick finds the last ping answered and sends another,
    // which is 3000 ms old at the next tick because no frame ran in between.
    platform.Tick();
    _now += 3000;
    platform.Tick();  // no frame ran
    ASSERT_EQ(_possible.size(), 1u);
    ::Engine::Step(0.02);
    platform.Tick();
    EXPECT_EQ(_false.size(), 1u);
}

TEST_F(LocalAnrCheckerPlatformTest, KeepsTheArgumentsItWasMadeWith) {
    AnrCheckerPlatformArguments arguments{100, 200, 300, 0, false, true, true, 7};
    auto platform = Make(arguments);
    EXPECT_EQ(platform->Arguments(), arguments);
    // The trailing 7 is the stack line limit, so the switches start from the arguments and not
    // from defaults.
    EXPECT_EQ(platform->StackTraceMaxLinesNumber(), 7);
    EXPECT_TRUE(platform->LogAllThreads());
}

}  // namespace
}  // namespace QuenloSDK::Module::AnrChecker
