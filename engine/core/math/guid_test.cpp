/*
 * Checks the text form, parsing, seeding and ordering of Guid. Random values are tested for their
 * fixed digits and for round trips, fixed texts for exact results. The seeding test resets the
 * shared generator, so identifiers drawn after it in the same process follow from that seed.
 */
#include "engine/core/math/guid.h"

#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/random.h"

namespace Engine {
namespace {

bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

TEST(Guid, NewGuidIsVersion4InLowerCase) {
    // Repeats the check because the other digits are random and a single draw could match by luck.
    for (int i = 0; i < 200; ++i) {
        const std::string s = Guid::NewGuid().ToString();
        ASSERT_EQ(s.size(), 36u);
        for (size_t k = 0; k < s.size(); ++k) {
            if (k == 8 || k == 13 || k == 18 || k == 23)
                ASSERT_EQ(s[k], '-') << s;
            else
                ASSERT_TRUE(IsLowerHex(s[k])) << s;
        }
        // Character 14 is the high digit of byte 6, and character 19 that of byte 8; NewGuid
        // overwrites bits in both.
        EXPECT_EQ(s[14], '4') << s;
        EXPECT_NE(std::string("89ab").find(s[19]), std::string::npos) << s;
    }
    EXPECT_NE(Guid::NewGuid(), Guid::NewGuid());
}

TEST(Guid, DrawsFromTheSharedGenerator) {
    Random::InitState(5);
    const Guid a = Guid::NewGuid();
    // The same seed again must replay the same four draws.
    Random::InitState(5);
    EXPECT_EQ(Guid::NewGuid(), a);
}

TEST(Guid, ParseRoundTripsAndAcceptsUpperCase) {
    const Guid g = Guid::NewGuid();
    EXPECT_EQ(Guid::Parse(g.ToString()), g);
    const Guid upper = Guid::Parse("0123ABCD-4567-89EF-ABCD-EF0123456789");
    // Upper case is accepted on input, but the output is lower case.
    EXPECT_EQ(upper.ToString(), "0123abcd-4567-89ef-abcd-ef0123456789");
    EXPECT_EQ(Guid::Empty().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid().IsEmpty());
}

TEST(Guid, TryParseRejectsOtherShapes) {
    // Covers text too short and too long, digits in place of dashes, a letter outside hex, braces,
    // a moved dash and a trailing space. Several have the right length of 36, so the length check
    // alone cannot reject them.
    for (const char* bad : {"", "0123abcd-4567-89ef-abcd-ef012345678",
                            "0123abcd-4567-89ef-abcd-ef01234567890", "0123abcd04567089ef0abcd0ef0123456789",
                            "0123abcd-4567-89ef-abcd-ef012345678g", "{0123abcd-4567-89ef-abcd-ef0123456789}",
                            "0123abcd4567-89ef-abcd-ef0123456789-", "0123abcd-4567-89ef-abcd-ef012345678 "}) {
        // A random starting value makes an unwanted write to g visible.
        Guid g = Guid::NewGuid();
        const Guid before = g;
        EXPECT_FALSE(Guid::TryParse(bad, g)) << bad;
        EXPECT_EQ(g, before) << bad;
        EXPECT_THROW(Guid::Parse(bad), FormatException) << bad;
    }
}

TEST(Guid, OrderFollowsTheText) {
    // The 1 sits in the last byte here, in the byte before it for b, and in the top half of the
    // first byte for c. Earlier bytes weigh more, as when the texts are compared.
    const Guid a = Guid::Parse("00000000-0000-0000-0000-000000000001");
    const Guid b = Guid::Parse("00000000-0000-0000-0000-000000000100");
    const Guid c = Guid::Parse("10000000-0000-0000-0000-000000000000");
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_FALSE(c < a);
    EXPECT_LT(Guid::Empty(), a);
}

}  // namespace
}  // namespace Engine
