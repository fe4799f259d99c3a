#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "publisher-sdk/core/json_utility.h"
#include "publisher-sdk/core/sdk_utility.h"

namespace QuenloSDK::Module::Core {
namespace {

using ::testing::ElementsAre;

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
    Map destination = SdkUtility::ToDictionary<std::string, int>({{"a", 1}, {"b", 2}, {"a", 3}});
    EXPECT_EQ(destination["a"], 3);
    Map addition = SdkUtility::ToDictionary<std::string, int>({{"b", 20}, {"c", 30}});
    Map kept = destination;
    SdkUtility::Add(kept, addition, false);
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
    auto doc = JsonUtility::Deserialize("{\"z\": [1, 2.0, \"t\\u00e9\\n\"],\t\"a\": {\"n\": null, \"b\": true}\n}");
    ASSERT_TRUE(doc);
    const auto* object = doc->AsObject();
    ASSERT_TRUE(object);
    EXPECT_THAT(object->Keys(), ElementsAre("z", "a"));
    const auto* array = object->At("z").AsArray();
    ASSERT_TRUE(array);
    ASSERT_EQ(array->size(), 3u);
    EXPECT_TRUE((*array)[1].Is<float>());
    EXPECT_EQ((*array)[2].As<std::string>(), "t\u00e9\n");
    EXPECT_TRUE(object->At("a").AsObject()->At("n").IsNull());
    EXPECT_EQ(JsonUtility::Serialize(*doc), "{\"z\":[1,2,\"t\u00e9\\n\"],\"a\":{\"n\":null,\"b\":true}}");
}

TEST(JsonUtilityTest, MalformedTextReadsAsNothing) {
    for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "\"open", "tru", "1 2", "99999999999", "1e5", "1.5.5",
                            "{\"a\":1}\r", "\"\\q\""}) {
        EXPECT_FALSE(JsonUtility::Deserialize(bad)) << bad;
    }
    EXPECT_FALSE(JsonUtility::Deserialize(std::string(100, '[') + std::string(100, ']')));  // too deep
}

TEST(JsonUtilityTest, WritesBoxedValuesByKind) {
    ::Engine::OrderedMap<std::string, ::Engine::Boxed> map;
    map.Add("s", ::Engine::Boxed::Of(std::string("q\"\x01")));
    map.Add("i", ::Engine::Boxed::Of(std::int64_t{1} << 40));
    map.Add("f", ::Engine::Boxed::Of(0.1f));
    map.Add("d", ::Engine::Boxed::Of(0.25));
    map.Add("inf", ::Engine::Boxed::Of(std::numeric_limits<float>::infinity()));
    map.Add("b", ::Engine::Boxed::Of(false));
    map.Add("n", ::Engine::Boxed());
    EXPECT_EQ(JsonUtility::Serialize(map),
              R"({"s":"q\"\u0001","i":1099511627776,"f":0.1,"d":0.25,"inf":null,"b":false,"n":null})");
}

}  // namespace
}  // namespace QuenloSDK::Module::Core
