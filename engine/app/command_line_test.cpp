#include "engine/app/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

using ::testing::HasSubstr;

TEST(CommandLine, GoodLines) {
    struct Case {
        std::vector<std::string> args;
        std::function<void(const AppOptions&)> check;
    };
    const Case cases[] = {
        {{}, [](const AppOptions& o) {
             EXPECT_EQ(o.contentDir, "content");
             EXPECT_EQ(o.dataDir, "");
             EXPECT_EQ(o.dt, 1.0 / 60.0);
             EXPECT_EQ(o.FramesToRun(), std::nullopt);
             EXPECT_FALSE(o.realtime || o.help || o.seed);
             EXPECT_EQ(o.logLevel, LogType::Log);
         }},
        {{"--content", "content", "--data-dir", "/tmp/d", "--frames", "300"}, [](const AppOptions& o) {
             EXPECT_EQ(o.contentDir, "content");
             EXPECT_EQ(o.dataDir, "/tmp/d");
             EXPECT_EQ(o.FramesToRun(), 300);
         }},
        {{"--frames=0", "--dt=0.02"}, [](const AppOptions& o) {
             EXPECT_EQ(o.FramesToRun(), 0);
             EXPECT_EQ(o.dt, 0.02);
         }},
        {{"--seconds", "1"}, [](const AppOptions& o) { EXPECT_EQ(o.FramesToRun(), 60); }},
        {{"--seconds", "1", "--dt", "0.3"}, [](const AppOptions& o) { EXPECT_EQ(o.FramesToRun(), 4); }},
        {{"--seconds", "0.5", "--dt", "0.25"}, [](const AppOptions& o) { EXPECT_EQ(o.FramesToRun(), 2); }},
        {{"--seed", "-7", "--realtime"}, [](const AppOptions& o) {
             EXPECT_EQ(o.seed, -7);
             EXPECT_TRUE(o.realtime);
         }},
        {{"--screen", "1080x1920"}, [](const AppOptions& o) {
             EXPECT_EQ(o.screenWidth, 1080);
             EXPECT_EQ(o.screenHeight, 1920);
         }},
        {{"--input", "taps.txt", "--log-level", "warning"}, [](const AppOptions& o) {
             EXPECT_EQ(o.inputFile, "taps.txt");
             EXPECT_EQ(o.logLevel, LogType::Warning);
         }},
        {{"--log-level=error"}, [](const AppOptions& o) { EXPECT_EQ(o.logLevel, LogType::Error); }},
        {{"--help"}, [](const AppOptions& o) { EXPECT_TRUE(o.help); }},
    };
    for (const auto& c : cases) {
        auto parsed = ParseCommandLine(c.args);
        std::string line = ::testing::PrintToString(c.args);
        ASSERT_TRUE(parsed.ok()) << line << ": " << parsed.error;
        SCOPED_TRACE(line);
        c.check(parsed.options);
    }
}

TEST(CommandLine, BadLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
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
    };
    for (const auto& c : cases) {
        auto parsed = ParseCommandLine(c.args);
        EXPECT_FALSE(parsed.ok()) << ::testing::PrintToString(c.args);
        EXPECT_THAT(parsed.error, HasSubstr(c.error)) << ::testing::PrintToString(c.args);
    }
}

}  // namespace
}  // namespace Engine
