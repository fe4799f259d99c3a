/*
 * Checks the number formatting and map helpers of SdkUtility, then the JSON reader and writer of
 * JsonUtility. The JSON tests turn on a rule both directions share: the spelling of a number
 * carries its kind. A point normally means float, an exponent without a point means double, and a
 * plain whole number is a 32-bit integer if it fits, else a wider kind. Each test builds its own
 * data, so their order doesn't matter.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "publisher-sdk/core/json_utility.h"
#include "publisher-sdk/core/sdk_utility.h"

namespace QuenloSDK::Module::Core {
namespace {

using ::testing::ElementsAre;

// The ties 1.5 and 2.5 both give "2", so a half goes to the even neighbour. Decimals of -3 act
// like 0, and trailing zeros stay, as in "0.100" and "-1.0".
TEST(SdkUtilityTest, ToStringInvariantPatternsAndRounding) {
    struct Case {
        float value;
        int decimals;
        bool round;
        const char* expected;
    };
    const Case cases[] = {
        {1.23456f, 2, true, "1.23"}, {1.23456f, 0, false, "1"}, {1.5f, -3, false, "2"},
        {2.5f, 0, true, "2"},        {0.1f, 3, false, "0.100"}, {-1.005f, 1, true, "-1.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdkUtility::ToStringInvariant(c.value, c.decimals, c.round), c.expected)
            << c.value << " " << c.decimals << " " << c.round;
}

TEST(SdkUtilityTest, AddKeepsOrOverwritesExistingKeysAndAppendsNewOnes) {
    using Map = ::Engine::OrderedMap<std::string, int>;
    // The key "a" comes twice; the later pair wins, so its value is 3.
    Map destination = SdkUtility::ToDictionary<std::string, int>({{"a", 1}, {"b", 2}, {"a", 3}});
    EXPECT_EQ(destination["a"], 3);
    Map addition = SdkUtility::ToDictionary<std::string, int>({{"b", 20}, {"c", 30}});
    // A copy, so that the keeping and the overwriting call both start from the same entries.
    Map kept = destination;
    SdkUtility::Add(kept, addition, false);
    // An existing key holds its place whichever value wins; only "c" is new, and it goes to the
    // end.
    EXPECT_THAT(kept.Keys(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(kept["b"], 2);
    SdkUtility::Add(destination, addition, true);
    EXPECT_EQ(destination["b"], 20);
    auto sorted = SdkUtility::ToSortedDictionary<std::string, int>({{"b", 1}, {"a", 2}}, std::greater<>());
    EXPECT_EQ(sorted.begin()->first, "b");
}

TEST(JsonUtilityTest, NumbersWithAPointAreFloatsOthersIntegers) {
    auto f = JsonUtility::Deserialize("1.5");
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->Is<float>());
    EXPECT_EQ(f->As<float>(), 1.5f);
    auto i = JsonUtility::Deserialize("2");
    ASSERT_TRUE(i && i->Is<std::int32_t>());
    EXPECT_EQ(i->As<std::int32_t>(), 2);
}

TEST(JsonUtilityTest, ReadsNestedDocumentsInOrder) {
    auto doc =
        JsonUtility::Deserialize("{\"z\": [1, 2.0, \"t\\u00e9\\n\"],\t\"a\": {\"n\": null, \"b\": true}\n}");
    ASSERT_TRUE(doc);
    const auto* object = doc->AsObject();
    ASSERT_TRUE(object);
    EXPECT_THAT(object->Keys(), ElementsAre("z", "a"));
    const auto* array = object->At("z").AsArray();
    ASSERT_TRUE(array);
    ASSERT_EQ(array->size(), 3u);
    // The text 2.0 stays a float although its value is whole; the point decides, not the value.
    EXPECT_TRUE((*array)[1].Is<float>());
    EXPECT_EQ((*array)[2].As<std::string>(), "t\u00e9\n");
    EXPECT_TRUE(object->At("a").AsObject()->At("n").IsNull());
    // Spaces, tabs and line ends are dropped, 2.0 keeps its point so that it reads back as a
    // float, and the accented letter is written as itself, not as an escape.
    EXPECT_EQ(JsonUtility::Serialize(*doc), "{\"z\":[1,2.0,\"t\u00e9\\n\"],\"a\":{\"n\":null,\"b\":true}}");
}

TEST(JsonUtilityTest, MalformedTextReadsAsNothingWithTheOffset) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Offsets count bytes from 0 and point at the first byte that can't be accepted, or at the
    // start of the token when the whole token is bad, as with "tru" and 1e999. In 1.5.5 the number
    // ends after 1.5, so the second point at offset 3 is stray text; in 01 the number ends at the
    // 0. A byte-order mark counts, hence offset 3 for a text that holds nothing else. With 600
    // brackets, 512 levels open and the next bracket, at offset 512, is refused.
    const std::vector<Case> cases = {
        {"", "unexpected end of text, a value expected at offset 0"},
        {"{", "a member name expected at offset 1"},
        {"[1,]", "a value expected at offset 3"},
        {"{\"a\" 1}", "':' expected at offset 5"},
        {"\"open", "unterminated string at offset 5"},
        {"tru", "a value expected at offset 0"},
        {"1 2", "unexpected text after the document at offset 2"},
        {"1.5.5", "unexpected text after the document at offset 3"},
        {"01", "unexpected text after the document at offset 1"},
        {"-", "a digit expected at offset 1"},
        {"1.", "a digit expected after '.' at offset 2"},
        {"1e", "a digit expected in the exponent at offset 2"},
        {"1e999", "number out of range at offset 0"},
        {"\"\\q\"", "unknown escape in a string at offset 2"},
        {"\"a\tb\"", "control character in a string at offset 2"},
        {"\"\xC3\x28\"", "text is not valid UTF-8 at offset 1"},
        {"\"\\u12G4\"", "four hexadecimal digits expected at offset 5"},
        {"\xEF\xBB\xBF", "unexpected end of text, a value expected at offset 3"},
        {std::string(600, '[') + std::string(600, ']'), "nested too deeply at offset 512"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(JsonUtility::Deserialize(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        // The overload without an error string must refuse the same texts.
        EXPECT_FALSE(JsonUtility::Deserialize(c.text)) << c.text;
    }
}

TEST(JsonUtilityTest, AcceptsEveryValidDocumentAndKeepsNumbersWhole) {
    // Byte-order mark, CR LF line ends, 64-bit integers, exponents.
    std::string error;
    auto doc = JsonUtility::Deserialize(
        "\xEF\xBB\xBF{\r\n \"big\": 9007199254740993,\r\n \"neg\": -2147483649,"
        " \"i\": -2147483648, \"e\": 1e5, \"fe\": 1.5E+2, \"tiny\": 1.0e-50,"
        " \"huge\": 3.5e300, \"u\": 18446744073709551615, \"s\": \"\\ud83d\\ude00\"}\r\n",
        error);
    ASSERT_TRUE(doc) << error;
    const auto& o = *doc->AsObject();
    // This is 2^53 + 1, which a double can't hold, so the digits must not pass through one on the
    // way to the integer.
    EXPECT_EQ(o.At("big").As<std::int64_t>(), 9007199254740993);
    // One below the 32-bit minimum, so it needs 64 bits; the next value is exactly that minimum
    // and still fits in 32.
    EXPECT_EQ(o.At("neg").As<std::int64_t>(), -2147483649LL);
    EXPECT_EQ(o.At("i").As<std::int32_t>(), INT32_MIN);
    EXPECT_EQ(o.At("e").As<double>(), 1e5);
    EXPECT_EQ(o.At("fe").As<float>(), 150.0f);
    // Has a point, but would become zero as a float, so it is kept as a double; 3.5e300 is too
    // large for a float and is treated alike.
    EXPECT_EQ(o.At("tiny").As<double>(), 1.0e-50);
    EXPECT_EQ(o.At("huge").As<double>(), 3.5e300);
    // Above the signed 64-bit maximum, so it falls back to a double, rounded to the nearest one.
    EXPECT_EQ(o.At("u").As<double>(), 18446744073709551615.0);
    EXPECT_EQ(o.At("s").As<std::string>(), "\xF0\x9F\x98\x80");
}

TEST(JsonUtilityTest, WhatItWritesReadsBackWithTheSameKindAndValue) {
    const std::vector<JsonValue> values = {
        JsonValue{0.00005f},
        JsonValue{-0.0f},
        JsonValue{1e20f},
        JsonValue{3.0f},
        JsonValue{0.1f},
        JsonValue{std::numeric_limits<float>::max()},
        JsonValue{std::numeric_limits<float>::denorm_min()},
        JsonValue{0.1},
        JsonValue{-0.0},
        JsonValue{3.0},
        JsonValue{5e-324},
        JsonValue{1.7976931348623157e308},
        JsonValue{std::int64_t{1} << 40},
        JsonValue{std::numeric_limits<std::int64_t>::min()},
        JsonValue{std::int32_t{-7}},
        JsonValue{std::string("\x01\"\\\xC3\xA9")},
    };
    for (const JsonValue& v : values) {
        const JsonValue array{std::make_shared<JsonValue::Array>(JsonValue::Array{v})};
        const std::string text = JsonUtility::Serialize(array);
        std::string error;
        auto back = JsonUtility::Deserialize(text, error);
        ASSERT_TRUE(back) << text << ": " << error;
        const JsonValue& item = (*back->AsArray())[0];
        // Comparing the variant's index catches a changed kind, such as a double 3.0 that comes
        // back as a float or an integer.
        EXPECT_EQ(item.value.index(), v.value.index()) << text;
        if (v.Is<float>()) {
            // -0.0 equals 0.0 under ==, so the sign needs a check of its own.
            EXPECT_EQ(std::signbit(item.As<float>()), std::signbit(v.As<float>())) << text;
            EXPECT_EQ(item.As<float>(), v.As<float>()) << text;
        } else if (v.Is<double>()) {
            EXPECT_EQ(std::signbit(item.As<double>()), std::signbit(v.As<double>())) << text;
            EXPECT_EQ(item.As<double>(), v.As<double>()) << text;
        } else {
            EXPECT_EQ(item.value, v.value) << text;
        }
    }
    // The mantissa is written 5.0, not 5, because 5e-05 would read back as a double.
    EXPECT_EQ(JsonUtility::Serialize(JsonValue{0.00005f}), "5.0e-05");
    EXPECT_EQ(JsonUtility::Serialize(JsonValue{-0.0f}), "-0.0");
}

TEST(JsonUtilityTest, WritesBoxedValuesByKind) {
    ::Engine::OrderedMap<std::string, ::Engine::Boxed> map;
    map.Add("s", ::Engine::Boxed::Of(std::string("q\"\x01")));
    map.Add("i", ::Engine::Boxed::Of(std::int64_t{1} << 40));
    map.Add("f", ::Engine::Boxed::Of(0.1f));
    // Written as 25e-2: with no point but an exponent, it reads back as a double, while the float
    // above keeps its point.
    map.Add("d", ::Engine::Boxed::Of(0.25));
    // JSON has no spelling for infinity, so it becomes null, as does the empty box under "n".
    map.Add("inf", ::Engine::Boxed::Of(std::numeric_limits<float>::infinity()));
    map.Add("b", ::Engine::Boxed::Of(false));
    map.Add("n", ::Engine::Boxed());
    EXPECT_EQ(JsonUtility::Serialize(map),
              R"({"s":"q\"\u0001","i":1099511627776,"f":0.1,"d":25e-2,"inf":null,"b":false,"n":null})");
}

}  // namespace
}  // namespace QuenloSDK::Module::Core
