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

}  // namespace
}  // namespace Engine
