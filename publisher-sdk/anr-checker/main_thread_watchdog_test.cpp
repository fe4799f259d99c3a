/*
 * Checks the watchdog's outcomes step by step with a clock and a ping queue held by the fixture.
 * Check() posts pings into the queue, Answer() runs them as the main thread would, and adding to
 * _now ages the outstanding one. All tests use a timeout of 2000 ms.
 */
#include "publisher-sdk/anr-checker/main_thread_watchdog.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace QuenloSDK::Module::AnrChecker {
namespace {

using Outcome = MainThreadWatchdog::Outcome;

// A clock and a main-thread queue the test moves by hand.
class MainThreadWatchdogTest : public ::testing::Test {
protected:
    // The watchdog holds an atomic and can be neither copied nor moved, so it has to be returned
    // as a temporary that is built directly in the caller's variable.
    MainThreadWatchdog Make(int timeout) {
        return MainThreadWatchdog(
            timeout, [this] { return _now; },
            [this](std::function<void()> a) { _queue.push_back(std::move(a)); });
    }
    void Answer() {
        // Taking the queue first keeps pings posted during the run for the next answer.
        auto pending = std::move(_queue);
        _queue.clear();
        for (auto& a : pending) a();
    }

    std::int64_t _now = 1000;
    std::deque<std::function<void()>> _queue;
};

TEST_F(MainThreadWatchdogTest, ScriptedRunsGiveTheExpectedOutcomes) {
    // Each step: advance the clock, let the main thread answer or not, then check.
    struct Step {
        int advance;
        bool answer;
        Outcome expected;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the slow case the ping leaves at 1000, is 1500 ms old at 2500 and waits, and is answered
    // before the check at 2900. The case with a single advance of 2000 pins the comparison as "at
    // least", not "more than".
    const Case cases[] = {
        {"answering thread stays healthy",
         {{0, false, Outcome::Healthy}, {1500, true, Outcome::Healthy}, {1500, true, Outcome::Healthy}}},
        {"slow but within the timeout waits",
         {{0, false, Outcome::Healthy}, {1500, false, Outcome::Waiting}, {400, true, Outcome::Healthy}}},
        {"silent past the timeout is suspected once",
         {{0, false, Outcome::Healthy},
          {1500, false, Outcome::Waiting},
          {1500, false, Outcome::PossibleAnr},
          {1500, false, Outcome::StillUnresponsive},
          {1500, false, Outcome::StillUnresponsive}}},
        {"the timeout itself counts as silent",
         {{0, false, Outcome::Healthy}, {2000, false, Outcome::PossibleAnr}}},
        {"a late answer is a false alarm, then checks start over",
         {{0, false, Outcome::Healthy},
          {3000, false, Outcome::PossibleAnr},
          {1500, true, Outcome::FalseAnr},
          {1500, false, Outcome::Healthy},
          {1500, true, Outcome::Healthy}}},
    };
    for (const Case& c : cases) {
        _now = 1000;
        // A case may end with unanswered pings, which must not be answered in the next one.
        _queue.clear();
        auto watchdog = Make(2000);
        int i = 0;
        for (const Step& s : c.steps) {
            _now += s.advance;
            if (s.answer) Answer();
            EXPECT_EQ(watchdog.Check(), s.expected) << c.name << ", step " << i;
            ++i;
        }
    }
}

TEST_F(MainThreadWatchdogTest, PingsAreSentOnlyWhenNoneIsOutstanding) {
    auto watchdog = Make(2000);
    watchdog.Check();
    _now += 1500;
    watchdog.Check();
    _now += 1500;
    watchdog.Check();
    EXPECT_EQ(_queue.size(), 1u);  // one question at a time
    // The age counts from the first ping, which the later checks did not renew: 1500 + 1500.
    EXPECT_EQ(watchdog.SilentFor(), 3000);
}

TEST_F(MainThreadWatchdogTest, AnswerToAPingFromBeforeResetIsIgnored) {
    auto watchdog = Make(2000);
    watchdog.Check();
    _now += 3000;
    EXPECT_EQ(watchdog.Check(), Outcome::PossibleAnr);
    watchdog.Reset();
    Answer();  // the old ping answers after the reset
    // The old ping has stored its number, but Reset() moved the sequence on, so this check starts
    // from Idle and sends a new ping at 4000.
    EXPECT_EQ(watchdog.Check(), Outcome::Healthy);
    _now += 2500;
    // At 6500 the new ping is 2500 ms old. Had the old answer been accepted, this check would have
    // been Healthy.
    EXPECT_EQ(watchdog.Check(), Outcome::PossibleAnr);  // the new ping is still unanswered
}

TEST_F(MainThreadWatchdogTest, PingOutlivingTheWatchdogIsHarmless) {
    {
        auto watchdog = Make(2000);
        watchdog.Check();
    }
    // The queued ping still owns its share of the answer counter, so running it writes to live
    // memory.
    Answer();
    SUCCEED();
}

}  // namespace
}  // namespace QuenloSDK::Module::AnrChecker
