/*
 * Exercises AnrChecker against a recording platform: tests raise the platform's JSON events by
 * hand or call the checker, then read the reports, the recorder's call list and the captured log.
 * Only one checker can be active in the process, so tests that build working checkers one after
 * another call Restart in between.
 */
#include "publisher-sdk/anr-checker/anr_checker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "publisher-sdk/anr-checker/android_callback_dispatcher.h"
#include "publisher-sdk/anr-checker/anr_checker_test_support.h"

namespace QuenloSDK::Module::AnrChecker {
namespace {

using Core::IAnrCheckerData;
using Testing::AnrCheckerFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests expect GetTitle to give "main", the call stack's name, rather than the top-level "ANR"
// or "app"; the differing names make a mix-up visible.
constexpr const char* Trace =
    R"({"title": "ANR", "device": "Pixel", "name": "app", "callstacks": [{"name": "main", "state": "BLOCKED", "supervised": true, "stack": [{"func": "f", "file": "F.java", "line": 3}]}]})";

class AnrCheckerTest : public AnrCheckerFixture {
protected:
    // Records each raised report as "possible|false <device> <title>".
    void Listen(AnrChecker& checker) {
        checker.OnPossibleAnrDetected().Add([this](const std::shared_ptr<IAnrCheckerData>& d) {
            reports.push_back("possible " + d->GetDevice() + " " + d->GetTitle());
        });
        checker.OnFalseAnrDetected().Add([this](const std::shared_ptr<IAnrCheckerData>& d) {
            reports.push_back("false " + d->GetDevice() + " " + d->GetTitle());
        });
    }
    // Filled in order of arrival, so one comparison checks both the content and the order of the
    // events.
    std::vector<std::string> reports;
};

TEST_F(AnrCheckerTest, PlatformReportsAreLoggedParsedAndRaisedAgain) {
    AnrChecker checker(CheckerSettings{});
    Listen(checker);
    // The platform already exists here, without StartChecking: the constructor makes it.
    ASSERT_EQ(platforms.size(), 1u);
    platforms[0]->possible(Trace);
    platforms[0]->falseAnr(Trace);
    EXPECT_THAT(reports, ElementsAre("possible Pixel main", "false Pixel main"));
    EXPECT_THAT(Logs(::Engine::LogType::Log),
                ElementsAre(std::string("Quenlo:I: [Anr Checker] PossibleAnrDetected. StackTrace: ") + Trace,
                            std::string("Quenlo:I: [Anr Checker] FalseAnrDetected. StackTrace: ") + Trace));
}

// Broken text must cost one error line and no report, and the call that raised it must return
// normally.
TEST_F(AnrCheckerTest, UnparseableReportIsLoggedAndNotRaised) {
    AnrChecker checker(CheckerSettings{});
    Listen(checker);
    platforms[0]->possible("{broken");
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                ElementsAre("Quenlo:E: Error parsing received ANR: malformed JSON"));
}

TEST_F(AnrCheckerTest, ReportsArriveOnTheRaisingThread) {
    AnrChecker checker(CheckerSettings{});
    std::thread::id seen;
    checker.OnPossibleAnrDetected().Add(
        [&](const std::shared_ptr<IAnrCheckerData>&) { seen = std::this_thread::get_id(); });
    // The handler runs inside the platform's event call, so once the thread is joined, seen is
    // written and can be read without a lock.
    std::thread watchdog([&] { platforms[0]->possible(Trace); });
    // Must be read before join, since a joined std::thread no longer has an id.
    const auto id = watchdog.get_id();
    watchdog.join();
    EXPECT_EQ(seen, id);
}

TEST_F(AnrCheckerTest, PlatformMadeOffTheMainThreadIsMadeAttached) {
    AndroidCallbackDispatcher::Initialize();
    std::vector<std::string> journal;
    // The hooks and the factory write to one journal, so its order shows that the thread is
    // attached before the platform is made and detached only afterwards.
    AndroidCallbackDispatcher::SetRuntimeHooks(
        {[&] { journal.push_back("attach"); }, [&] { journal.push_back("detach"); }});
    // Replaces the fixture's factory, so platforms stays empty in this test.
    AnrChecker::SetPlatformFactory([&](const AnrCheckerPlatformArguments&) {
        journal.push_back("make platform");
        return std::make_shared<Testing::RecordingPlatform>();
    });
    std::thread other([] { AnrChecker checker(CheckerSettings{}); });
    other.join();
    EXPECT_THAT(journal, ElementsAre("attach", "make platform", "detach"));
}

TEST_F(AnrCheckerTest, CallsGoToThePlatform) {
    AnrChecker checker(CheckerSettings{});
    checker.StartChecking();
    checker.SetStackTraceMaxLinesNumber(9);
    checker.SetLogAllThreads(true);
    checker.GenerateTestAnr();
    checker.StopChecking();
    // The whole list is compared, so a constructor that called the platform on its own account
    // would fail here.
    EXPECT_THAT(platforms[0]->calls, ElementsAre("start", "setStackTraceMaxLinesNumber 9",
                                                 "setLogAllThreads true", "generateTestAnr", "stop"));
}

TEST_F(AnrCheckerTest, EventSettingsStartFromTheSettingsAndCanBeOverridden) {
    CheckerSettings settings;
    // This checker is a temporary, destroyed at the end of the statement; Restart then clears the
    // process state before the next one is built.
    EXPECT_EQ(AnrChecker(settings).GetEventSettings(), AnrCheckerAnalyticsVerbosityLevel::Minimal);
    Restart();
    settings.SetAnalyticsVerbosityLevel(AnrCheckerAnalyticsVerbosityLevel::All);
    AnrChecker checker(settings);
    EXPECT_EQ(checker.GetEventSettings(), AnrCheckerAnalyticsVerbosityLevel::All);
    checker.SetEventSettings(AnrCheckerAnalyticsVerbosityLevel::None);
    EXPECT_EQ(checker.GetEventSettings(), AnrCheckerAnalyticsVerbosityLevel::None);
}

TEST_F(AnrCheckerTest, SecondCheckerLogsAndDoesNothing) {
    AnrChecker first(CheckerSettings{});
    AnrChecker second(CheckerSettings{});
    EXPECT_TRUE(AnrChecker::IsInitialized());
    // The refusal comes before the factory is called, so the second checker has no platform at
    // all.
    EXPECT_EQ(platforms.size(), 1u);
    EXPECT_FALSE(second.Platform());
    EXPECT_THAT(Logs(::Engine::LogType::Error),
                ElementsAre("Quenlo:E: [Anr Checker] One Anr Checker is already active. Please delete your "
                            "existing initialization"));
    // Calls on it are harmless no-ops.
    second.StartChecking();
    second.StopChecking();
    second.GenerateTestAnr();
    std::shared_ptr<IAnrCheckerData> data;
    EXPECT_FALSE(second.WasAnrInPreviousSession(data));
    // The calls on the second checker must not leak through to the first one's platform.
    EXPECT_THAT(platforms[0]->calls, IsEmpty());
}

TEST_F(AnrCheckerTest, PreviousSessionAnswersFromTheCachedTrace) {
    struct Case {
        const char* cached;
        bool expected;
        const char* device;
        int errors;
    };
    // Having no trace is normal and logs nothing. An unreadable trace also counts as none, but
    // costs one error line.
    const Case cases[] = {
        {"", false, nullptr, 0},
        {Trace, true, "Pixel", 0},
        {"not json", false, nullptr, 1},
    };
    for (const Case& c : cases) {
        Restart();
        AnrChecker checker(CheckerSettings{});
        // Set after the checker is built, so the test depends on the trace being fetched at the
        // call below and not in the constructor.
        platforms.back()->cachedTrace = c.cached;
        std::shared_ptr<IAnrCheckerData> data = std::make_shared<AnrCheckerData>();  // replaced either way
        EXPECT_EQ(checker.WasAnrInPreviousSession(data), c.expected) << c.cached;
        if (c.device) {
            ASSERT_TRUE(data);
            EXPECT_EQ(data->GetDevice(), c.device);
        } else {
            EXPECT_FALSE(data) << c.cached;
        }
        // Restart clears the captured log, so the count belongs to this case alone.
        EXPECT_EQ(Logs(::Engine::LogType::Error).size(), static_cast<std::size_t>(c.errors)) << c.cached;
    }
}

TEST_F(AnrCheckerTest, FalsePositiveEventsRunBothHandlersInOrder) {
    AnrChecker checker(CheckerSettings{});
    Listen(checker);
    // One trace yields a possible report and then the false one, and both have arrived when the
    // call returns.
    checker.GenerateFalsePositiveEvents(Trace);
    EXPECT_THAT(reports, ElementsAre("possible Pixel main", "false Pixel main"));
}

TEST_F(AnrCheckerTest, DestroyedCheckerStopsThePlatformAndLeavesIt) {
    std::shared_ptr<Testing::RecordingPlatform> platform;
    {
        AnrChecker checker(CheckerSettings{});
        platform = platforms[0];
    }
    // The stop is recorded although StartChecking was never called: the destructor stops the
    // platform regardless.
    EXPECT_THAT(platform->calls, ElementsAre("stop"));
    // A handler left behind would be called on a destroyed checker by the raise below.
    EXPECT_TRUE(platform->possible.IsEmpty());
    platform->possible(Trace);  // nobody listens any more
}

}  // namespace
}  // namespace QuenloSDK::Module::AnrChecker
