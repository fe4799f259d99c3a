/*
 * Checks the parser with one table of lines that must parse and one of lines that must fail, then
 * runs the real entry point to see that the shuffle option reaches the start-up table. The parser
 * tests need no engine state. The entry point test names a content folder that does not exist, so
 * a run ends before boot and the order of the entries can be read afterwards. It changes the
 * shuffle seed, the start-up table and the signal handlers of the whole process, so it resets the
 * seed and the handlers as it goes.
 */
#include "engine/app/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/app/game_main.h"
#include "engine/core/run_on_load.h"

namespace Engine {
namespace {

using ::testing::HasSubstr;

TEST(CommandLine, GoodLines) {
    // The check is a function because the rows look at different fields of different types.
    struct Case {
        std::vector<std::string> args;
        std::function<void(const AppOptions&)> check;
    };
    const Case cases[] = {
        {{},
         [](const AppOptions& o) {
             EXPECT_EQ(o.contentDir, "content");
             EXPECT_EQ(o.dataDir, "");
             EXPECT_EQ(o.dt, 1.0 / 60.0);
             EXPECT_EQ(o.FramesToRun(), std::nullopt);
             // An optional in this expression tests whether a value is present, so a seed of 0
             // would count as given.
             EXPECT_FALSE(o.realtime || o.help || o.seed || o.shuffleRunOnLoad || o.shuffleRunOnLoadSeed);
             EXPECT_EQ(o.logLevel, LogType::Log);
         }},
        {{"--content", "content", "--data-dir", "/tmp/d", "--frames", "300"},
         [](const AppOptions& o) {
             EXPECT_EQ(o.contentDir, "content");
             EXPECT_EQ(o.dataDir, "/tmp/d");
             EXPECT_EQ(o.FramesToRun(), 300);
         }},
        {{"--frames=0", "--dt=0.02"},
         [](const AppOptions& o) {
             // A limit of 0 frames is a real limit and differs from having none, which is nullopt.
             EXPECT_EQ(o.FramesToRun(), 0);
             EXPECT_EQ(o.dt, 0.02);
         }},
        {{"--seconds", "1"}, [](const AppOptions& o) { EXPECT_EQ(o.FramesToRun(), 60); }},
        {{"--seconds", "1", "--dt", "0.3"}, [](const AppOptions& o) { EXPECT_EQ(o.FramesToRun(), 4); }},
        {{"--seconds", "0.5", "--dt", "0.25"}, [](const AppOptions& o) { EXPECT_EQ(o.FramesToRun(), 2); }},
        {{"--seed", "-7", "--realtime"},
         [](const AppOptions& o) {
             EXPECT_EQ(o.seed, -7);
             EXPECT_TRUE(o.realtime);
         }},
        {{"--screen", "1080x1920"},
         [](const AppOptions& o) {
             EXPECT_EQ(o.screenWidth, 1080);
             EXPECT_EQ(o.screenHeight, 1920);
         }},
        {{"--input", "taps.txt", "--log-level", "warning"},
         [](const AppOptions& o) {
             EXPECT_EQ(o.inputFile, "taps.txt");
             EXPECT_EQ(o.logLevel, LogType::Warning);
         }},
        {{"--log-level=error"}, [](const AppOptions& o) { EXPECT_EQ(o.logLevel, LogType::Error); }},
        {{"--help"}, [](const AppOptions& o) { EXPECT_TRUE(o.help); }},
        {{"--shuffle-run-on-load", "--frames", "2"},
         [](const AppOptions& o) {
             EXPECT_TRUE(o.shuffleRunOnLoad);
             EXPECT_EQ(o.shuffleRunOnLoadSeed, std::nullopt);
             EXPECT_EQ(o.FramesToRun(), 2);
         }},
        {{"--shuffle-run-on-load=0"},
         [](const AppOptions& o) {
             EXPECT_TRUE(o.shuffleRunOnLoad);
             // Seed 0 must stay distinct from a missing seed, because a missing one is replaced by
             // a random number.
             EXPECT_EQ(o.shuffleRunOnLoadSeed, 0u);
         }},
        {{"--shuffle-run-on-load=4294967295"},
         [](const AppOptions& o) { EXPECT_EQ(o.shuffleRunOnLoadSeed, 4294967295u); }},
    };
    for (const auto& c : cases) {
        auto parsed = ParseCommandLine(c.args);
        std::string line = ::testing::PrintToString(c.args);
        // Stops the test at the first line that fails to parse, since checking half-filled options
        // would only add misleading failures.
        ASSERT_TRUE(parsed.ok()) << line << ": " << parsed.error;
        // Adds the command line to failures reported from inside the check, which does not know
        // which row it belongs to.
        SCOPED_TRACE(line);
        c.check(parsed.options);
    }
}

TEST(CommandLine, BadLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Several rows sit just outside a limit: 4294967296 is one more than an unsigned 32-bit seed
    // can hold, and "--dt 0" is the boundary that a check for negative numbers would miss.
    const Case cases[] = {
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"content"}, "unknown argument 'content'"},
        {{"-frames", "3"}, "unknown argument '-frames'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--content", "--frames", "3"}, "--content needs a value"},
        {{"--frames", "-1"}, "--frames needs a whole number >= 0"},
        {{"--frames", "3.5"}, "--frames needs a whole number >= 0"},
        {{"--frames", "99999999999"}, "--frames needs a whole number >= 0"},
        {{"--frames", "3", "--seconds", "2"}, "--frames and --seconds exclude each other"},
        {{"--frames", "3", "--frames", "4"}, "--frames given more than once"},
        {{"--seconds", "nan"}, "--seconds needs a number >= 0"},
        {{"--dt", "0"}, "--dt needs a number > 0"},
        {{"--dt", "inf"}, "--dt needs a number > 0"},
        {{"--dt", "1/60"}, "--dt needs a number > 0"},
        {{"--seed", "4294967296"}, "--seed needs a 32-bit whole number"},
        {{"--screen", "1080"}, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "0x100"}, "--screen needs WIDTHxHEIGHT"},
        {{"--screen", "10x20x30"}, "--screen needs WIDTHxHEIGHT"},
        {{"--log-level", "debug"}, "--log-level is one of error, warning, log"},
        {{"--realtime=yes"}, "--realtime takes no value"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        // The seed is given with '=' only: a following word is never taken as it.
        {{"--shuffle-run-on-load", "5"}, "unknown argument '5'"},
        {{"--shuffle-run-on-load="}, "--shuffle-run-on-load needs an unsigned 32-bit seed, not ''"},
        {{"--shuffle-run-on-load=-1"}, "--shuffle-run-on-load needs an unsigned 32-bit seed"},
        {{"--shuffle-run-on-load=4294967296"}, "--shuffle-run-on-load needs an unsigned 32-bit seed"},
        {{"--shuffle-run-on-load=7x"}, "--shuffle-run-on-load needs an unsigned 32-bit seed"},
        {{"--shuffle-run-on-load", "--shuffle-run-on-load=3"}, "--shuffle-run-on-load given more than once"},
    };
    for (const auto& c : cases) {
        auto parsed = ParseCommandLine(c.args);
        EXPECT_FALSE(parsed.ok()) << ::testing::PrintToString(c.args);
        // Compares a part of the message, so a row may leave out the end that quotes the bad
        // value.
        EXPECT_THAT(parsed.error, HasSubstr(c.error)) << ::testing::PrintToString(c.args);
    }
}

// The game's entry point hands the option to the start-up table: the order it leaves is the one the
// seed gives (the printed seed when none was given), and registration order without the option.
TEST(GameMain, ShuffleOptionOrdersStartUpEntriesBySeed) {
    const std::vector<std::string> registered = {"a", "b", "c", "d", "e", "f", "g", "h"};
    // Gives the order that a seed produces by setting it, reading the names and clearing it again.
    // Because it clears the seed, the order left by a run must be read before this is called.
    auto orderFor = [&](std::optional<std::uint32_t> seed) {
        RunOnLoad::SetShuffleSeed(seed);
        auto names = RunOnLoad::Names(RunOnLoadPhase::BeforeFirstSceneLoad);
        RunOnLoad::SetShuffleSeed(std::nullopt);
        return names;
    };
    struct Case {
        std::vector<std::string> args;
        std::optional<std::uint32_t> seed;  // nullopt: read the printed one
        bool shuffled;
    };
    const Case cases[] = {
        {{}, std::nullopt, false},
        {{"--shuffle-run-on-load=7"}, 7u, true},
        {{"--shuffle-run-on-load"}, std::nullopt, true},
    };
    // The start-up table keeps its entries from one run to the next, so the first case registers
    // them and the later ones reuse them.
    bool registeredOnce = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // RunGameMain sets a seed only when the option is given, so one left from an earlier case
        // would otherwise still apply to a plain run.
        RunOnLoad::SetShuffleSeed(std::nullopt);
        std::vector<std::string> line = {"game", "--content", "/nonexistent/content/folder"};
        line.insert(line.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // The pointers refer to the strings in line, which must therefore not change until
        // RunGameMain has returned.
        for (auto& word : line) argv.push_back(word.data());
        // Ends the array as a real argv ends, with a null that is not part of the count passed
        // below.
        argv.push_back(nullptr);

        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        int code = RunGameMain(static_cast<int>(line.size()), argv.data(), [&] {
            if (registeredOnce) return;
            registeredOnce = true;
            for (const auto& name : registered)
                RunOnLoad::Register(RunOnLoadPhase::BeforeFirstSceneLoad, name, [] {});
        });
        std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("content folder"));
        // RunGameMain installed its own handlers, under which an interrupt would just set a flag;
        // the default action lets the test program be stopped again.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        EXPECT_EQ(code, 1);  // no content folder: the run stops before boot

        std::vector<std::string> order = RunOnLoad::Names(RunOnLoadPhase::BeforeFirstSceneLoad);
        if (!c.shuffled) {
            EXPECT_EQ(order, registered);
            EXPECT_THAT(out, ::testing::Not(HasSubstr("shuffled")));
            continue;
        }
        const std::string marker = "start-up entries shuffled with seed ";
        auto at = out.find(marker);
        // Has to stop here on failure, because the position is used to cut out the seed below.
        ASSERT_NE(at, std::string::npos) << out;
        // stoul stops at the first character that is not a digit, so the line end after the seed
        // does no harm.
        std::uint32_t printed = static_cast<std::uint32_t>(std::stoul(out.substr(at + marker.size())));
        if (c.seed) {
            EXPECT_EQ(printed, *c.seed);
        }
        // Replaying the printed seed must give the order the run left behind. In the row without a
        // seed this shows that the printed number is enough to repeat a random order.
        EXPECT_EQ(order, orderFor(printed));
        // The shuffle may move entries but not lose or double one.
        EXPECT_THAT(order, ::testing::UnorderedElementsAreArray(registered));
    }
    EXPECT_NE(orderFor(7u), registered);  // the seeded row above really reorders
}

}  // namespace
}  // namespace Engine
