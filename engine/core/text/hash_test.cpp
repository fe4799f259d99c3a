#include "engine/core/text/hash.h"

#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"

namespace Engine {
namespace {

static_assert(Hash32("") == static_cast<int32_t>(2166136261u));

TEST(Hash32, KnownValues) {
    EXPECT_EQ(Hash32("a"), static_cast<int32_t>(3826002220u));
    EXPECT_EQ(Hash32("costarring"), 1582148253);
    // Non-ASCII text hashes its UTF-8 bytes; a char with the high bit set must not sign-extend.
    EXPECT_EQ(Hash32("\xC3\xA9"),
              static_cast<int32_t>(((((2166136261u ^ 0xC3u) * 16777619u) ^ 0xA9u) * 16777619u)));
}

TEST(HashIntern, SameNameSameIdAndCollisionsFailLoudly) {
    const int32_t id = HashIntern::Id("_Color");
    EXPECT_EQ(id, Hash32("_Color"));
    EXPECT_EQ(HashIntern::Id("_Color"), id);
    EXPECT_EQ(HashIntern::NameOf(id), "_Color");

    ASSERT_EQ(Hash32("costarring"), Hash32("liquid"));
    HashIntern::Id("costarring");
    try {
        HashIntern::Id("liquid");
        ADD_FAILURE() << "collision accepted";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Hash collision: \"costarring\" and \"liquid\" both give 1582148253");
    }
    EXPECT_EQ(HashIntern::NameOf(Hash32("liquid")), "costarring");  // the first name keeps the id
}

TEST(HashIntern, ResetBetweenTestsForgetsNames) {
    // The previous test interned "costarring"; a clean run lets "liquid" take the id.
    EXPECT_EQ(HashIntern::NameOf(Hash32("liquid")), std::nullopt);
    EXPECT_EQ(HashIntern::Id("liquid"), 1582148253);
}

}  // namespace
}  // namespace Engine
