/*
 * Pins the exact strings the wrappers produce and what counts as empty in the overloads of
 * IsNullOrEmpty that take an optional, a string and a C string. The colour cases run through one
 * table, so a new named colour needs just one more row.
 */
#include "studio/core/string_ext.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Tarnwick::Core::Runtime {
namespace {

TEST(StringExtTest, IsNullOrEmpty) {
    EXPECT_TRUE(StringExt::IsNullOrEmpty(std::optional<std::string>{}));
    // An optional that holds an empty string counts as empty, just like one that holds nothing.
    EXPECT_TRUE(StringExt::IsNullOrEmpty(std::optional<std::string>{""}));
    EXPECT_FALSE(StringExt::IsNullOrEmpty(std::optional<std::string>{"a"}));
    EXPECT_TRUE(StringExt::IsNullOrEmpty(std::string()));
    // Whitespace is content; nothing is trimmed.
    EXPECT_FALSE(StringExt::IsNullOrEmpty(std::string(" ")));
    EXPECT_TRUE(StringExt::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    // A literal selects the const char* overload, which looks at the first character only.
    EXPECT_TRUE(StringExt::IsNullOrEmpty(""));
}

TEST(StringExtTest, WrapsTextInRichTextTags) {
    EXPECT_EQ(StringExt::Bold("x"), "<b>x</b>");
    EXPECT_EQ(StringExt::Italic("x"), "<i>x</i>");
    EXPECT_EQ(StringExt::Size("x", 12), "<size=12>x</size>");
    EXPECT_EQ(StringExt::Size("x", -3), "<size=-3>x</size>");
    EXPECT_EQ(StringExt::Color("x", "red"), "<color=red>x</color>");
    // Empty text still gets its tags, and the outer wrapper keeps the inner ones as they are.
    EXPECT_EQ(StringExt::Bold(StringExt::Italic("")), "<b><i></i></b>");
}

TEST(StringExtTest, ColoursAreWrittenAsLowerCaseHex) {
    struct Case {
        std::function<std::string(std::string_view)> wrap;
        const char* colour;
    };
    const std::vector<Case> cases = {
        {StringExt::Green, "#00ff00"},  {StringExt::Red, "#ff0000"},     {StringExt::Blue, "#0000ff"},
        {StringExt::Yellow, "#ffeb04"}, {StringExt::Magenta, "#ff00ff"}, {StringExt::Orange, "#ff8000"},
        {StringExt::Cyan, "#00ffff"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.wrap("t"), std::string("<color=") + c.colour + ">t</color>");
    // Alpha is left out; channels are clamped.
    EXPECT_EQ(StringExt::Color("t", Engine::Color(0.5f, 2.0f, -1.0f, 0.0f)), "<color=#80ff00>t</color>");
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
