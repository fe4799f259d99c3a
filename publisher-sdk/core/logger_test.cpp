/*
 * Checks the logger through the lines the engine's log captures, and the logging settings through
 * values stored in a temporary directory. The capture is shared by the whole process, so it is
 * cleared before each logger test and wherever a test starts a new round. The settings tests point
 * the data directory at a folder of their own and reset it afterwards.
 */
#include "publisher-sdk/core/logger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/stored_settings.h"
#include "engine/storage/test_temp_dir.h"
#include "publisher-sdk/core/logging_settings.h"

namespace QuenloSDK::Module::Core {
namespace {

using ::Engine::Debug;
using ::Engine::LogType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::ClearCaptured(); }
    // Joins the engine's log type and the message into one string, so that a single comparison
    // checks both the channel and the text.
    static std::vector<std::string> All() {
        std::vector<std::string> out;
        for (const auto& e : Debug::Captured())
            out.push_back(std::string(::Engine::LogTypeName(e.type)) + " " + e.message);
        return out;
    }
};

TEST_F(LoggerTest, EachThresholdLetsThroughItsLevelAndAbove) {
    struct Case {
        LogLevel threshold;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {LogLevel::Info, {"Log Quenlo:I: i", "Warning Quenlo:W: w", "Error Quenlo:E: e"}},
        {LogLevel::Warning, {"Warning Quenlo:W: w", "Error Quenlo:E: e"}},
        {LogLevel::Error, {"Error Quenlo:E: e"}},
        {LogLevel::None, {}},
    };
    for (const Case& c : cases) {
        // Lines from the previous threshold would otherwise be counted in this one.
        Debug::ClearCaptured();
        Logger logger(c.threshold);
        logger.LogInfo("i");
        logger.LogWarning("w");
        logger.LogError("e");
        logger.Log(LogLevel::None, "n");  // None goes nowhere, whatever the threshold
        EXPECT_EQ(All(), c.expected) << ToString(c.threshold);
    }
}

TEST_F(LoggerTest, ColourWrapsTheWholeLineAndUnknownLevelsAreReported) {
    Logger logger(LogLevel::Info);
    logger.LogWarning("careful", "#FF8800");
    // 7 is above the Info threshold, so it passes the filter. It has no label, which is why the
    // expected text has two colons in a row.
    logger.Log(static_cast<LogLevel>(7), "odd");
    EXPECT_THAT(All(), ElementsAre("Warning <color=#FF8800>Quenlo:W: careful</color>",
                                   "Error Unsupported LogLevel, Quenlo:: odd"));
}

// The expected JSON keeps the order of the Add calls, and also relies on the redaction leaving
// these properties of this event as they are.
TEST_F(LoggerTest, EventsAreLoggedOnlyAtInfoWithTheirPropertiesAsJson) {
    Logger logger(LogLevel::Info);
    ILogger::Properties props;
    props.Add("level", ::Engine::Boxed::Of(3));
    props.Add("name", ::Engine::Boxed::Of(std::string("a\"b")));
    props.Add("ratio", ::Engine::Boxed::Of(0.5f));
    props.Add("won", ::Engine::Boxed::Of(true));
    props.Add("none", ::Engine::Boxed());
    logger.LogEvent("Analytics", "level_start", props);
    logger.LogEvent("Analytics", "empty", ILogger::Properties());
    // Ready-made JSON is appended as it stands, with no parsing or redaction.
    logger.LogEvent("Analytics", "raw", std::string_view(R"({"x":1})"));
    EXPECT_THAT(
        All(),
        ElementsAre(
            R"(Log Quenlo:I: Analytics: level_start: {"level":3,"name":"a\"b","ratio":0.5,"won":true,"none":null})",
            "Log Quenlo:I: Analytics: empty", R"(Log Quenlo:I: Analytics: raw: {"x":1})"));
    Debug::ClearCaptured();
    Logger quiet(LogLevel::Warning);
    quiet.LogEvent("Analytics", "level_start", props);
    EXPECT_THAT(All(), IsEmpty());
}

class LoggingSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ::Engine::DataDirectory::Set(_dir.path()); }
    // Runs before _dir is destroyed, so the data directory never points at a folder that is
    // already gone.
    void TearDown() override { ::Engine::DataDirectory::Set(""); }
    ::Engine::Testing::TempDir _dir;
};

TEST_F(LoggingSettingsTest, StoredOverrideCountsOnlyWhenItNamesALevel) {
    struct Case {
        const char* stored;  // nullptr: no key
        LogLevel expected;
    };
    // No case stores the name "Error", so Error in the expected column shows that the fallback was
    // used. "0" is the number of Info and would give Info if numbers were accepted.
    const Case cases[] = {
        {nullptr, LogLevel::Error}, {"warning", LogLevel::Warning},   {"INFO", LogLevel::Info},
        {"None", LogLevel::None},   {"verbose", LogLevel::Error},     {"", LogLevel::Error},
        {"0", LogLevel::Error},     {"Info, Error", LogLevel::Error},
    };
    LoggingSettings settings;
    // Differs from the default of Warning, so that the fallback is seen to come from this field.
    settings._releaseBuildLogLevel = LogLevel::Error;
    for (const Case& c : cases) {
        ::Engine::StoredSettings::DeleteAll();
        if (c.stored) ::Engine::StoredSettings::SetString(LoggingSettings::LogLevelPrefsKey, c.stored);
        EXPECT_EQ(settings.CurrentLogLevel(), c.expected) << (c.stored ? c.stored : "(absent)");
    }
    ::Engine::StoredSettings::SetInt(LoggingSettings::LogLevelPrefsKey, 0);  // not a string: no override
    EXPECT_EQ(settings.CurrentLogLevel(), LogLevel::Error);
}

TEST_F(LoggingSettingsTest, ExternalInfoLogsFollowTheCurrentLevel) {
    LoggingSettings settings;
    // Nothing is stored yet, and Warning is not below Warning.
    EXPECT_FALSE(settings.IsExternalSdkInfoLogEnabled());  // release default: Warning
    ::Engine::StoredSettings::SetString(LoggingSettings::LogLevelPrefsKey, "info");
    EXPECT_TRUE(settings.IsExternalSdkInfoLogEnabled());
}

}  // namespace
}  // namespace QuenloSDK::Module::Core
