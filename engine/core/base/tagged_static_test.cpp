#include "engine/core/base/tagged_static.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

struct WithReset {
    int value = 1;
    int resets = 0;
    void Reset() {
        value = 1;
        ++resets;
    }
};

struct TagA;
struct TagB;
struct TagC;

// Instances of one type under different tags are apart, and ResetAll returns each to its first
// state by the means it was given: Reset(), a fresh value, or the caller's reset.
TEST(TaggedStaticTest, KeepsTagsApartAndResetsEachItsOwnWay) {
    auto& a = TaggedStatic<std::vector<int>, TagA>();
    auto& b = TaggedStatic<std::vector<int>, TagB>();
    ASSERT_NE(&a, &b);
    EXPECT_EQ(&a, &(TaggedStatic<std::vector<int>, TagA>()));
    a = {1, 2};
    b = {3};

    auto& r = TaggedStatic<WithReset, WithReset>();
    r.value = 5;

    auto& custom = TaggedStatic<std::string, TagC>([](std::string& s) { s = "first"; });
    custom = "changed";

    Statics::ResetAll();
    EXPECT_TRUE(a.empty());
    EXPECT_TRUE(b.empty());
    EXPECT_EQ(r.value, 1);
    EXPECT_EQ(r.resets, 1);
    EXPECT_EQ(custom, "first");
    // The same object after the reset: references taken before stay valid.
    EXPECT_EQ(&custom, &(TaggedStatic<std::string, TagC>()));
}

struct Wired {
    explicit Wired(int v) : value(v) {}
    int value;
    int inits = 0;
};
struct TagD;
std::vector<std::string> journal;

// The full form: created with arguments, wired once, returned to its first state by its own reset;
// a later call with the same tag, whatever it passes, reaches the same instance.
TEST(TaggedStaticTest, FullFormCreatesWithArgumentsWiresOnceAndResetsToItsFirstState) {
    journal.clear();
    auto make = []() -> Wired& {
        return TaggedStatic<Wired, TagD>(
            [] {
                journal.push_back("create");
                return new Wired(7);
            },
            [](Wired& w) {
                journal.push_back("reset");
                w.value = 7;
            },
            [](Wired& w) {
                journal.push_back("init");
                ++w.inits;
            });
    };
    Wired& w = make();
    EXPECT_EQ(w.value, 7);
    w.value = 1;
    EXPECT_EQ(&make(), &w);
    EXPECT_EQ(w.inits, 1);
    Wired& again =
        TaggedStatic<Wired, TagD>([] { return new Wired(99); }, [](Wired&) { journal.push_back("other"); });
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(w.value, 1);
    Statics::ResetAll();
    EXPECT_EQ(w.value, 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"create", "init", "reset"}));
}

}  // namespace
}  // namespace Engine
