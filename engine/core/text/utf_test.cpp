#include "engine/core/text/utf.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Utf, RoundTripsEveryPlane) {
    // ASCII, two-byte, three-byte, and a character beyond the basic plane (a surrogate pair).
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";
    const std::u16string units = Utf8ToUtf16(text);
    EXPECT_EQ(units, (std::u16string{u'a', 0x00E9, 0x20AC, 0xD83D, 0xDE00, u'z'}));
    EXPECT_EQ(Utf16Length(text), units.size());
    EXPECT_EQ(Utf16ToUtf8(units), text);
    EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16("\xF4\x8F\xBF\xBF")), "\xF4\x8F\xBF\xBF");  // U+10FFFF
    EXPECT_EQ(Utf8ToUtf16(std::string("\0x", 2)), (std::u16string{0, u'x'}));
}

TEST(Utf, IllFormedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string expected;
    };
    const Case cases[] = {
        {"\x80", u"\uFFFD"},                                // lone continuation
        {"a\xC3", u"a\uFFFD"},                              // truncated at the end
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong two-byte form
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xE2\x82x", u"\uFFFDx"},                          // one replacement for the broken prefix
        {"\xF0\x9F\x98", u"\uFFFD"},
        {"\xFF", u"\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.expected);
        EXPECT_EQ(Utf16Length(c.utf8), c.expected.size());
    }
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD800, u'a'}),
              "\xEF\xBF\xBD"
              "a");                                                         // lone high surrogate
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xDC00}), "\xEF\xBF\xBD");         // lone low surrogate
    EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', 0xD83D}), "a\xEF\xBF\xBD");  // pair cut at the end
}

TEST(Utf, CodePointPrefixesAndTheLastCodePoint) {
    struct Case {
        std::string utf8;
        size_t prefixOf2, lastStart;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"ab", 2, 1},
        {"a\xC3\xA9\xE2\x82\xAC", 3, 3},  // a, e acute, euro sign
        {"\xF0\x9F\x98\x80", 4, 0},       // one code point beyond the basic plane
        {"x\xE2\x82", 3, 1},              // a broken tail is one code point
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8PrefixLength(c.utf8, 2), c.prefixOf2) << c.utf8;
        EXPECT_EQ(Utf8LastCodePointStart(c.utf8), c.lastStart) << c.utf8;
    }
}

}  // namespace
}  // namespace Engine
