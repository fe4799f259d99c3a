/*
 * Checks the string helpers on case folding, trimming, splitting, joining, searching and
 * replacing. The expectations centre on edges: bytes outside ASCII, empty input, overlapping
 * matches and patterns longer than the text. Non-ASCII characters are written as byte escapes, so
 * the tests do not depend on the encoding of the source.
 */
#include "engine/core/text/string_util.h"

#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"

namespace Engine {
namespace {

using Parts = std::vector<std::string>;

TEST(StringUtil, CaseFoldingIsAsciiOnly) {
    EXPECT_TRUE(EqualsIgnoreCase("Level_01", "LEVEL_01"));
    EXPECT_FALSE(EqualsIgnoreCase("\xC3\xA9", "\xC3\x89"));  // é and É stay apart
    EXPECT_FALSE(EqualsIgnoreCase("ab", "abc"));
    EXPECT_EQ(ToUpperInvariant("is_first_launch \xC3\xA9"), "IS_FIRST_LAUNCH \xC3\xA9");
    // '[' and ']' come shortly after 'Z' in ASCII, so this catches a letter range that reaches too
    // far.
    EXPECT_EQ(ToLowerInvariant("ABC[]xyz"), "abc[]xyz");
    // 'B' is 0x42 and 'a' is 0x61, so without folding the capital sorts first.
    EXPECT_LT(CompareOrdinal("B", "a"), 0);
    EXPECT_GT(CompareOrdinal("\xC3\xA9", "z"), 0);  // bytes compare unsigned
    EXPECT_EQ(CompareOrdinalIgnoreCase("abc", "ABC"), 0);
    // The first two letters fold to the same bytes, so the length decides.
    EXPECT_LT(CompareOrdinalIgnoreCase("ab", "ABC"), 0);
    // Folding is to upper case: '_' (0x5F) sorts after the letters, not before as with lower case.
    EXPECT_GT(CompareOrdinalIgnoreCase("a_", "aB"), 0);
}

TEST(StringUtil, TrimRemovesUnicodeWhiteSpace) {
    EXPECT_EQ(Trim(" \t\r\n x y \n"), "x y");
    EXPECT_EQ(Trim("\xC2\xA0"
                   "a"
                   "\xE3\x80\x80"),
              "a");  // no-break space, ideographic space
    EXPECT_EQ(Trim("\xE2\x80\x83"
                   "a"
                   "\xE2\x80\xAF"),
              "a");                           // em space, narrow no-break space
    EXPECT_EQ(Trim("\xC3\xA0"), "\xC3\xA0");  // 'à' shares the lead byte only
    EXPECT_EQ(TrimStart("  a  "), "a  ");
    EXPECT_EQ(TrimEnd("  a  "), "  a");
    EXPECT_EQ(Trim("xxaxyx", "xy"), "a");
    // Each byte is in the set, which takes the branch where no first kept byte exists.
    EXPECT_EQ(Trim("xx", "x"), "");
    // An optional without a value counts as null.
    EXPECT_TRUE(IsNullOrWhiteSpace(std::optional<std::string>()));
    EXPECT_TRUE(IsNullOrWhiteSpace(std::optional<std::string>(" \xC2\xA0")));
    EXPECT_FALSE(IsNullOrWhiteSpace(std::optional<std::string>(" a")));
    EXPECT_TRUE(IsNullOrEmpty(std::optional<std::string>("")));
    EXPECT_FALSE(IsNullOrEmpty(std::optional<std::string>(" ")));
    // The cast selects the const char* overload, which must test the pointer before reading
    // through it.
    EXPECT_TRUE(IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(IsNullOrEmpty(std::string()));
}

TEST(StringUtil, SplitAndJoin) {
    struct Case {
        std::string text;
        std::string separator;
        SplitOptions options;
        Parts expected;
    };
    // In "k::v::::w" the matches start at 1, 4 and 6, and the two adjacent ones enclose an empty
    // part. In "aaa" the match at 0 uses up two bytes, so the search goes on at 2 and leaves "a".
    const Case cases[] = {
        {"a,b,,c", ",", SplitOptions::None, {"a", "b", "", "c"}},
        {"a,b,,c", ",", SplitOptions::RemoveEmptyEntries, {"a", "b", "c"}},
        {",", ",", SplitOptions::None, {"", ""}},
        {"", ",", SplitOptions::None, {""}},
        {"", ",", SplitOptions::RemoveEmptyEntries, {}},
        {"a, b ,  ,c", ",", SplitOptions::TrimEntries | SplitOptions::RemoveEmptyEntries, {"a", "b", "c"}},
        {"k::v::::w", "::", SplitOptions::None, {"k", "v", "", "w"}},
        {"aaa", "aa", SplitOptions::None, {"", "a"}},
        {"abc", "", SplitOptions::None, {"abc"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.text, c.separator, c.options), c.expected) << c.text;
    EXPECT_EQ(Split("1;2", ';'), (Parts{"1", "2"}));
    EXPECT_EQ(Join(", ", Parts{"a", "b", "c"}), "a, b, c");
    EXPECT_EQ(Join("-", Parts{}), "");
    // A range of non-strings uses the template Join, which writes its items through Formatter; for
    // bool that gives "True" and "False".
    EXPECT_EQ(Join("|", std::vector<int>{1, 2, 3}), "1|2|3");
    EXPECT_EQ(Join("", std::vector<bool>{true, false}), "TrueFalse");
}

TEST(StringUtil, SearchAndReplace) {
    EXPECT_TRUE(StartsWith("Assets/Scenes/A", "Assets/"));
    EXPECT_FALSE(StartsWith("Assets", "assets"));
    EXPECT_TRUE(StartsWith("Assets", "assets", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(EndsWith("photo.JPG", ".jpg", StringComparison::OrdinalIgnoreCase));
    // The suffix is longer than the text, so the size test has to answer before any offset is
    // computed.
    EXPECT_FALSE(EndsWith("a", "ba"));
    // An empty part is found at index 0.
    EXPECT_TRUE(Contains("abc", ""));
    EXPECT_TRUE(Contains("Hello World", "WORLD", StringComparison::OrdinalIgnoreCase));
    EXPECT_EQ(IndexOf("abcabc", "ca"), 2);
    EXPECT_EQ(IndexOf("abc", "abcd", StringComparison::OrdinalIgnoreCase), -1);

    EXPECT_EQ(Replace("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");  // left to right, no rescan of the output
    EXPECT_EQ(Replace("a.b.c", ".", ""), "abc");
    EXPECT_EQ(Replace("abc", "x", "y"), "abc");
    EXPECT_EQ(Replace("a-b-c", '-', '+'), "a+b+c");
    // The exception is caught by hand because its message and parameter name are checked too;
    // ADD_FAILURE is reached only if nothing was thrown.
    try {
        Replace("abc", "", "x");
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), StringText::ZeroLength);
        EXPECT_EQ(e.ParamName(), "oldValue");
    }
}

}  // namespace
}  // namespace Engine
