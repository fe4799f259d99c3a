/*
 * Pins the identifier hash to fixed values and checks how a field chooses, fills and compares its
 * two ids. The switch and the raw texts are private, so the tests reach them through the reflected
 * fields, which also exercises Describe.
 */
#include "studio/core/guid_field.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/math/guid.h"

namespace Tarnwick::Core::Runtime {
namespace {

// Evaluated at compile time, so a change to the hash of these texts stops the build before any
// test runs.
static_assert(GUIDField::StringToHash(u"abc") == 1099313834);
// Empty text leaves both accumulators at 5381, and 5381 + 5381 * 1566083941 wraps to 371857150.
static_assert(GUIDField::StringToHash(u"") == 371857150);
static_assert(GUIDField::StringToHash(u"NO_ID") == 1635851487);

TEST(GUIDFieldTest, StringToHashTable) {
    struct Case {
        std::u16string units;
        const char* utf8;
        int32_t hash;
    };
    // Worked by hand for "a": the first accumulator is 5381 * 33 = 177573, then 177573 ^ 97 =
    // 177604. The second stays at 5381 and contributes 371851769 after wrapping, and the sum is
    // 372029373.
    const Case cases[] = {
        {u"", "", 371857150},
        {u"abc", "abc", 1099313834},
        {u"NO_ID", "NO_ID", 1635851487},
        {u"A", "A", 372029405},
        {u"a", "a", 372029373},
        {u"ab", "ab", 1093630535},
        {u"player.money", "player.money", 929465229},
        {u"5b8a9c2e-0d1f-4e6a-9b7c-3d2e1f0a4b5c", "5b8a9c2e-0d1f-4e6a-9b7c-3d2e1f0a4b5c", 1780932063},
        // Non-ASCII text hashes its UTF-16 units; a character beyond the basic plane is two units.
        {u"\u00e9", "\xc3\xa9", 372029253},
        {u"\U0001F600", "\xf0\x9f\x98\x80", 1126268081},
        {u"Stra\u00dfe-\u03a9",
         "Stra\xc3\x9f"
         "e-\xce\xa9",
         1214954370},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GUIDField::StringToHash(std::u16string_view(c.units)), c.hash) << c.utf8;
        // The UTF-8 overload must agree with the UTF-16 one on every row.
        EXPECT_EQ(GUIDField::StringToHash(std::string_view(c.utf8)), c.hash) << c.utf8;
    }
    // A 0 unit ends the text, in either position of a pair.
    EXPECT_EQ(GUIDField::StringToHash(std::u16string_view(u"ab\0cd", 5)), GUIDField::StringToHash(u"ab"));
    // The explicit length keeps the 0 inside the view. It sits in the second place of a pair here,
    // so the second accumulator is never touched and "b" is not reached.
    EXPECT_EQ(GUIDField::StringToHash(std::u16string_view(u"a\0b", 3)), GUIDField::StringToHash(u"a"));
}

// Accepts only lower-case hexadecimal digits and dashes in the 8-4-4-4-12 layout.
bool IsGuidText(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        // Each dash follows its group: 8, then 8 + 1 + 4 = 13, then 18 and 23.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !((s[i] >= '0' && s[i] <= '9') || (s[i] >= 'a' && s[i] <= 'f')))
            return false;
    }
    return true;
}

TEST(GUIDFieldTest, DefaultGivesAFreshGuidEachTime) {
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        GUIDField f = GUIDField::Default();
        EXPECT_TRUE(IsGuidText(f.Value())) << f.Value();
        EXPECT_EQ(f.GetHashCode(), GUIDField::StringToHash(f.Value()));
        seen.insert(f.Value());
    }
    // A set drops duplicates, so a size of 3 means that no GUID was repeated.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_TRUE(IsGuidText(GUIDField::NewGUID()));
}

TEST(GUIDFieldTest, UserDefinedIdWinsWhateverTheGuid) {
    GUIDField f = GUIDField::Default();
    // Saved while Value() still gives the GUID, for the comparison at the end.
    const std::string guid = f.Value();
    f.SetUserDefinedID("A");
    EXPECT_EQ(f.Value(), "A");
    EXPECT_EQ(f.ToString(), "A");
    EXPECT_EQ(static_cast<std::string>(f), "A");
    EXPECT_EQ(f.GetHashCode(), 372029405);
    // The GUID is kept and comes back when the switch is turned off.
    const Engine::FieldInfo* use = Engine::TypeOf<GUIDField>()->FindField("_usingUserDefinedId");
    // SetUserDefinedID can only turn the switch on, so the test turns it off through reflection.
    use->Set(f, Engine::Boxed::From(false));
    EXPECT_EQ(f.Value(), guid);
}

TEST(GUIDFieldTest, ValidateFillsOnlyWhatIsEmpty) {
    const Engine::Type* t = Engine::TypeOf<GUIDField>();
    // Plain construction leaves both texts empty, unlike Default().
    GUIDField empty;
    empty.Validate();
    EXPECT_EQ(t->FindField("_userDefinedId")->Get(empty).Get<std::string>(), "NO_ID");
    EXPECT_TRUE(IsGuidText(t->FindField("_guid")->Get(empty).Get<std::string>()));
    EXPECT_FALSE(t->FindField("_usingUserDefinedId")->Get(empty).Get<bool>());

    GUIDField user;
    // Even an empty id turns the switch on.
    user.SetUserDefinedID("");
    user.Validate();
    EXPECT_EQ(user.Value(), "NO_ID");  // the switch stays on

    GUIDField kept = GUIDField::Default();
    kept.SetUserDefinedID("coins");
    GUIDField before = kept;
    kept.Validate();
    // Equality covers all three members, so this also shows that the hidden GUID was not replaced.
    EXPECT_EQ(kept, before);
}

TEST(GUIDFieldTest, CopiesAndEqualityCoverAllThreeFields) {
    GUIDField a = GUIDField::Default();
    GUIDField b(a);
    EXPECT_EQ(a, b);
    // Default() has already stored this text, so the switch is the only difference.
    b.SetUserDefinedID("NO_ID");  // same user id, but now in use
    EXPECT_NE(a, b);
    std::vector<std::string> names;
    for (const Engine::FieldInfo* f : Engine::TypeOf<GUIDField>()->Fields()) {
        names.push_back(f->Name());
        EXPECT_TRUE(f->IsSerialized()) << f->Name();
    }
    // The names must come in the order in which Describe adds them.
    EXPECT_EQ(names, (std::vector<std::string>{"_guid", "_userDefinedId", "_usingUserDefinedId"}));
    EXPECT_EQ(Engine::TypeOf<GUIDField>()->FullName(), "Tarnwick.Core.Runtime.GUIDField");
    EXPECT_TRUE(Engine::TypeOf<GUIDField>()->IsValueType());
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
