/*
 * Checks that a loop over the list throws at its first step after a change, including a change
 * made at the last element, and that ordinary use and range errors behave. The bool case is tested
 * apart, because it uses different storage and promises real references.
 */
#include "engine/core/text/checked_list.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(CheckedList, ChangesDuringEnumerationThrowAtTheNextStep) {
    struct Case {
        const char* name;
        void (*change)(CheckedList<int>&);
    };
    // One entry for each kind of change. Remove is given 3 because a value that is absent would
    // not count as a change.
    const Case cases[] = {
        {"Add", [](CheckedList<int>& l) { l.Add(9); }},
        {"Insert", [](CheckedList<int>& l) { l.Insert(0, 9); }},
        {"RemoveAt", [](CheckedList<int>& l) { l.RemoveAt(0); }},
        {"Remove", [](CheckedList<int>& l) { l.Remove(3); }},
        {"Set", [](CheckedList<int>& l) { l.Set(1, 9); }},
        {"Clear", [](CheckedList<int>& l) { l.Clear(); }},
    };
    for (const auto& c : cases) {
        CheckedList<int> list{1, 2, 3};
        std::vector<int> seen;
        try {
            for (int v : list) {
                seen.push_back(v);
                // The change happens at the second element and the next step throws, so seen holds
                // 1 and 2 in every case.
                if (v == 2) c.change(list);
            }
            ADD_FAILURE() << c.name << " did not throw";
        } catch (const InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), ExceptionText::CollectionModified) << c.name;
        }
        EXPECT_EQ(seen, (std::vector<int>{1, 2})) << c.name;
    }
}

TEST(CheckedList, ChangeOnTheLastElementStillThrows) {
    // The step after 2 would have ended the loop before the Add; the version check makes it throw
    // instead of visiting the new 3.
    CheckedList<int> list{1, 2};
    EXPECT_THROW(
        {
            for (int v : list)
                if (v == 2) list.Add(3);
        },
        InvalidOperationException);
}

TEST(CheckedList, PlainUse) {
    CheckedList<std::string> list;
    list.Add("a");
    list.Add("c");
    list.Insert(1, "b");
    std::string joined;
    for (const auto& s : list) joined += s;
    EXPECT_EQ(joined, "abc");
    EXPECT_EQ(list.IndexOf("c"), 2);
    EXPECT_FALSE(list.Remove("zz"));
    // Three elements are present, so 3 is the first invalid index for reading, while Insert would
    // still accept it and refuses 4.
    EXPECT_THROW(list[3], ArgumentOutOfRangeException);
    EXPECT_THROW(list[-1], ArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(4, "x"), ArgumentOutOfRangeException);
    // A snapshot may be changed around freely.
    for (const auto& s : list.ToVector()) list.Add(s);
    // Three elements plus the three appended from the snapshot, which does not grow with the list.
    EXPECT_EQ(list.Count(), 6);
}

// Booleans must hand out real references that stay valid, not proxies to temporaries.
TEST(CheckedList, BoolElementsAreRealReferences) {
    CheckedList<bool> list{true, false};
    list.Add(true);
    list.Insert(1, false);
    // The list is now {true, false, false, true}, and both references are taken after the last
    // insertion.
    const bool& first = list[0];
    const bool* second = &list[1];
    EXPECT_TRUE(first);
    EXPECT_FALSE(*second);
    list.Set(0, false);
    // Set assigns in place, so the reference taken earlier shows the new value.
    EXPECT_FALSE(first);
    EXPECT_EQ(list.ToVector(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(CheckedList<bool>(std::vector<bool>{true, false}).ToVector(), (std::vector<bool>{true, false}));
    EXPECT_EQ(list.IndexOf(true), 3);
    // The first element is false by now, so the removal happens in the first pass and the
    // following step throws.
    EXPECT_THROW(
        {
            for (bool v : list)
                if (!v) list.RemoveAt(0);
        },
        InvalidOperationException);
}

}  // namespace
}  // namespace Engine
