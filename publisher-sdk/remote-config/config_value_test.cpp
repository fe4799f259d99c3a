/*
 * Pins down how ConfigValue reads its text, mostly through tables of input and expected result.
 * Bad text is expected to yield a zero, false or empty value, and the enumeration read by type
 * yields nullopt. The Base64 test also checks the captured error log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/debug.h"
#include "publisher-sdk/remote-config/remote_config_types.h"
#include "publisher-sdk/remote-config/remote_config_values.h"

namespace QuenloSDK::Module::RemoteConfig {
namespace {

// A null pointer and a text stay distinguishable through Value, although StringValue gives an
// empty text for null.
TEST(ConfigValue, ConstructionKeepsRawAndText) {
    EXPECT_FALSE(ConfigValue(static_cast<const char*>(nullptr)).Value().has_value());
    EXPECT_EQ(ConfigValue(static_cast<const char*>(nullptr)).StringValue(), "");
    EXPECT_EQ(ConfigValue("abc").Value(), std::optional<std::string>("abc"));
    EXPECT_EQ(ConfigValue("abc").ToString(), "abc");
}

// Numbers are not booleans here: 1 reads as false, while surrounding spaces are accepted.
TEST(ConfigValue, BoolAcceptsOnlyTrueOrFalseInAnyCase) {
    struct Case {
        const char* text;
        bool expected;
    } cases[] = {{"true", true}, {" TRUE ", true}, {"False", false}, {"1", false},
                 {"yes", false}, {"1,5", false},   {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ConfigValue(c.text).BoolValue(), c.expected) << '"' << c.text << '"';
}

// Range is judged per width, so 2147483648 is 0 as an int but intact as a long. The currency row
// splits its literal because a hex escape would otherwise swallow the digits that follow it.
TEST(ConfigValue, IntegersUseThePermissiveStyleAndFailToZero) {
    struct Case {
        const char* text;
        std::int64_t asInt;
        std::int64_t asLong;
    } cases[] = {
        {" 42 ", 42, 42},
        {"42.0", 42, 42},
        {"42.5", 0, 0},
        {"(7)", -7, -7},
        {"7-", -7, -7},
        {"+7", 7, 7},
        {"1,000", 1000, 1000},
        {"\xC2\xA4"
         "12",
         12, 12},
        {"1e3", 1000, 1000},
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", -2147483648LL, -2147483648LL},
        {"2147483648", 0, 2147483648LL},
        {"-9223372036854775808", 0, INT64_MIN},
        {"9223372036854775808", 0, 0},
        {"", 0, 0},
        {"abc", 0, 0},
        {"--1", 0, 0},
        {"(-1)", 0, 0},
        {".", 0, 0},
        {"1e", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConfigValue(c.text).IntValue(), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(ConfigValue(c.text).LongValue(), c.asLong) << '"' << c.text << '"';
    }
}

// The comma is a decimal point here but a group separator for integers, which is why 1,000.5 fails
// and gives 0.
TEST(ConfigValue, FloatsTakeCommaAsDecimalPoint) {
    struct Case {
        const char* text;
        double expected;
    } cases[] = {{"1,5", 1.5}, {"1.5", 1.5}, {" -2.25e1 ", -22.5},
                 {"(3)", -3},  {".5", 0.5},  {"1,000.5", 0},
                 {"", 0},      {"x", 0},     {"NaN", 0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ConfigValue(c.text).DoubleValue(), c.expected) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(ConfigValue(c.text).FloatValue(), static_cast<float>(c.expected))
            << '"' << c.text << '"';
    }
}

// Captured messages are cleared first so that the check for no errors sees only this test's
// output.
TEST(ConfigValue, BytesDecodeBase64AndLogBadText) {
    ::Engine::Debug::ClearCaptured();
    EXPECT_THAT(ConfigValue("AQID/w==").BytesValue(), ::testing::ElementsAre(1, 2, 3, 255));
    EXPECT_THAT(ConfigValue("").BytesValue(), ::testing::IsEmpty());
    EXPECT_THAT(::Engine::Debug::CapturedMessages(::Engine::LogType::Error), ::testing::IsEmpty());
    // Each text fails for its own reason: seven characters are not a multiple of four, the
    // asterisk is outside the alphabet, and R leaves non-zero bits behind the last full byte.
    for (const char* bad : {"AQID/w=", "A*==", "AR=="})
        EXPECT_THAT(ConfigValue(bad).BytesValue(), ::testing::IsEmpty()) << bad;
    EXPECT_THAT(::Engine::Debug::CapturedMessages(::Engine::LogType::Error),
                ::testing::Contains(
                    ::testing::HasSubstr("\"A*==\" cannot be parsed to BytesArray, returning empty array")));
}

TEST(ConfigValue, EnumsParseNamesOrNumbersCaseSensitively) {
    EXPECT_EQ(ConfigValue("Cached").GetEnum<RemoteConfigStatus>(), RemoteConfigStatus::Cached);
    EXPECT_EQ(ConfigValue("2").GetEnum<RemoteConfigStatus>(), RemoteConfigStatus::Remotes);
    // The templated read hides the failed parse behind NotInitialized; the read by type below
    // reports it as nullopt.
    EXPECT_EQ(ConfigValue("cached").GetEnum<RemoteConfigStatus>(), RemoteConfigStatus::NotInitialized);
    EXPECT_EQ(ConfigValue("cached").GetEnum(::Engine::TypeOf<RemoteConfigStatus>()), std::nullopt);
    EXPECT_EQ(ConfigValue("Remotes").GetEnum(::Engine::TypeOf<RemoteConfigStatus>()),
              std::optional<std::int64_t>(2));
}

}  // namespace
}  // namespace QuenloSDK::Module::RemoteConfig
