#include "engine/core/text/ordered_map.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/text/ordered_set.h"

namespace Engine {
namespace {

using Map = OrderedMap<std::string, int>;

std::vector<std::pair<std::string, int>> Entries(const Map& m) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [k, v] : m) out.emplace_back(k, v);
    return out;
}

TEST(OrderedMap, KeepsInsertionOrderThroughSetAndRemove) {
    Map m;
    m.Add("zeta", 1);
    m.Add("alpha", 2);
    m["mid"] = 3;
    m.Set("alpha", 20);  // replaced in place
    m.Set("omega", 4);   // appended
    EXPECT_EQ(Entries(m), (std::vector<std::pair<std::string, int>>{
                              {"zeta", 1}, {"alpha", 20}, {"mid", 3}, {"omega", 4}}));
    EXPECT_TRUE(m.Remove("alpha"));
    EXPECT_FALSE(m.Remove("alpha"));
    EXPECT_EQ(m.Keys(), (std::vector<std::string>{"zeta", "mid", "omega"}));
    EXPECT_EQ(m.Values(), (std::vector<int>{1, 3, 4}));
    m.Add("alpha", 5);  // a re-added key goes to the end
    EXPECT_EQ(m.Keys().back(), "alpha");
    EXPECT_EQ(m.Count(), 4);
    for (auto& [k, v] : m) v += 100;
    EXPECT_EQ(m.At("zeta"), 101);
}

TEST(OrderedMap, DuplicateAddThrowsAndChangesNothing) {
    Map m;
    m.Add("a", 1);
    m.Add("b", 2);
    const uint64_t version = m.Version();
    try {
        m.Add("a", 99);
        ADD_FAILURE() << "no throw";
    } catch (const DuplicateKeyException& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: a");
    }
    EXPECT_EQ(Entries(m), (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(m.Version(), version);
    EXPECT_FALSE(m.TryAdd("b", 7));
    EXPECT_EQ(m.At("b"), 2);
    EXPECT_TRUE(m.TryAdd("c", 3));
}

TEST(OrderedMap, Lookups) {
    OrderedMap<int, std::string> m;
    m.Add(7, "seven");
    std::string v = "untouched";
    EXPECT_FALSE(m.TryGetValue(8, v));
    EXPECT_EQ(v, "untouched");
    EXPECT_TRUE(m.TryGetValue(7, v));
    EXPECT_EQ(v, "seven");
    EXPECT_TRUE(m.ContainsKey(7));
    EXPECT_EQ(m.Find(8), nullptr);
    try {
        m.At(8);
        ADD_FAILURE();
    } catch (const KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "The given key '8' was not present in the dictionary.");
    }
    EXPECT_EQ(m[9], "");  // operator[] inserts a default
    EXPECT_EQ(m.Count(), 2);
    m.Clear();
    EXPECT_TRUE(m.Empty());
}

TEST(OrderedMap, CopiesAreIndependentAndMovesKeepTheIndex) {
    Map a;
    a.Add("x", 1);
    a.Add("y", 2);
    Map b = a;
    b.Set("x", 10);
    b.Remove("y");
    EXPECT_EQ(a.At("x"), 1);
    EXPECT_TRUE(a.ContainsKey("y"));
    Map c = std::move(a);
    c.Set("y", 20);
    EXPECT_EQ(Entries(c), (std::vector<std::pair<std::string, int>>{{"x", 1}, {"y", 20}}));
    EXPECT_TRUE(c.Remove("x"));
    EXPECT_EQ(c.Keys(), std::vector<std::string>{"y"});
}

#ifndef NDEBUG
TEST(OrderedMapDeathTest, AddingDuringIterationAsserts) {
    Map m;
    m.Add("a", 1);
    m.Add("b", 2);
    EXPECT_DEATH(
        {
            for (const auto& [k, v] : m) m.Add(k + "!", v);
        },
        "modified");
}
#endif

TEST(OrderedSet, OrderAndAddResult) {
    OrderedSet<std::string> s;
    EXPECT_TRUE(s.Add("b"));
    EXPECT_TRUE(s.Add("a"));
    EXPECT_FALSE(s.Add("b"));
    EXPECT_TRUE(s.Add("c"));
    EXPECT_TRUE(s.Remove("a"));
    EXPECT_TRUE(s.Add("a"));
    EXPECT_EQ(s.ToVector(), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_TRUE(s.Contains("c"));
    EXPECT_FALSE(s.Remove("zz"));
    OrderedSet<int> numbers{3, 1, 3, 2};
    EXPECT_EQ(numbers.ToVector(), (std::vector<int>{3, 1, 2}));
    OrderedSet<int> copy = numbers;
    copy.Remove(1);
    EXPECT_EQ(numbers.Count(), 3);
}

}  // namespace
}  // namespace Engine
