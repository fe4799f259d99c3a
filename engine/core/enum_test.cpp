/*
 * Checks enum types from their tables through text conversion, parsing and lookup. The sample
 * enums are chosen for their edge cases: a gap in the values, a byte-sized enum listed out of
 * order, a flags enum with a combined member, one without zero, and one nested in a class. The
 * test cases refer to these values, so changing an enumerator changes what several of them prove.
 */
#include "engine/core/enum_type.h"

#include <gtest/gtest.h>

#include "engine/core/text/format.h"

namespace EnumTest {
// No member has the value 3, though it equals RewardedVideo | Interstitial; the tests use it to
// show that a plain enum is never split into names.
enum class AdType { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4 };
ENGINE_ENUM(AdType, "QuenloSDK.AdType", "QuenloSDK", None, RewardedVideo, Interstitial, Banner)

// Declared out of value order: the tables list by value.
enum class Level : std::uint8_t { High = 9, Low = 1, Mid = 5 };
ENGINE_ENUM(Level, "EnumTest.Level", "Game.Scripts", High, Low, Mid)

enum class Access { None = 0, Read = 1, Write = 2, ReadWrite = 3, Exec = 8 };
// ReadWrite is Read | Write under a name of its own, and bits 4 and 16 belong to no member, which
// gives the tests both a combined name and leftover bits.
ENGINE_FLAGS_ENUM(Access, "EnumTest.Access", "Game.Scripts", None, Read, Write, ReadWrite, Exec)

enum class Bits { A = 1, B = 2 };  // flags without a zero member
ENGINE_FLAGS_ENUM(Bits, "EnumTest.Bits", "Game.Scripts", A, B)

struct Item {
    enum class Kind { None = 0, Weapon = 1, Hand = 7 };
};
ENGINE_ENUM(Item::Kind, "EnumTest.Item+Kind", "Game.Scripts", None, Weapon, Hand)
}  // namespace EnumTest

namespace Engine {
namespace {
using namespace EnumTest;

TEST(EnumTest, TypeTables) {
    const Type* t = TypeOf<Level>();
    EXPECT_TRUE(t->IsEnum());
    EXPECT_TRUE(t->IsValueType());
    EXPECT_TRUE(t->IsSerializable());
    EXPECT_TRUE(t->IsSaveRecord());
    EXPECT_FALSE(t->IsFlags());
    EXPECT_EQ(t->EnumUnderlying(), TypeOf<std::uint8_t>());
    EXPECT_EQ(t->EnumNames(), (std::vector<std::string>{"Low", "Mid", "High"}));
    EXPECT_EQ(t->EnumValues(), (std::vector<std::int64_t>{1, 5, 9}));
    EXPECT_EQ(Enum::GetValues<Level>(), (std::vector<Level>{Level::Low, Level::Mid, Level::High}));
    EXPECT_EQ(TypeOf<AdType>()->FullName(), "QuenloSDK.AdType");
    EXPECT_EQ(TypeOf<AdType>()->Module(), "QuenloSDK");
    EXPECT_EQ(TypeOf<AdType>()->EnumUnderlying(), TypeOf<int>());
    EXPECT_TRUE(TypeOf<Access>()->IsFlags());
    EXPECT_EQ(TypeOf<Item::Kind>()->Name(), "Kind");
    // Lookup by text takes the full name and the module, separated by a comma; the plus sign joins
    // the nested enum to its class.
    EXPECT_EQ(Type::Find("EnumTest.Item+Kind, Game.Scripts"), TypeOf<Item::Kind>());
    // A new instance holds zero even though Level has no member with that value.
    EXPECT_EQ(TypeOf<Level>()->CreateInstance().Get<Level>(), static_cast<Level>(0));
}

TEST(EnumTest, ToStringNamesFlagsAndNumbers) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // A combination is spelled with the widest members: 3 | 8 gives "ReadWrite, Exec", not "Read,
    // Write, Exec". For 17, Read covers bit 1 but 16 stays uncovered, so the whole value is
    // printed as a number.
    const Case cases[] = {
        {ToString(AdType::Interstitial), "Interstitial"},
        {ToString(static_cast<AdType>(3)), "3"},  // not a flags enum: no combination
        {ToString(static_cast<AdType>(-1)), "-1"},
        {ToString(Access::None), "None"},
        {ToString(Access::ReadWrite), "ReadWrite"},  // an exact member wins
        {ToString(Access::Read | Access::Exec), "Read, Exec"},
        {ToString(Access::ReadWrite | Access::Exec), "ReadWrite, Exec"},
        {ToString(static_cast<Access>(16)), "16"},
        {ToString(static_cast<Access>(17)), "17"},  // leftover bits: the number
        {ToString(static_cast<Bits>(0)), "0"},
        {ToString(Bits::A | Bits::B), "A, B"},
        {ToString(static_cast<Level>(200)), "200"},
        {ToString(Item::Kind::Hand), "Hand"},
        {Format("{0}/{1}", AdType::Banner, Access::Read | Access::Write), "Banner/ReadWrite"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(EnumTest, ParseByNameOrNumber) {
    struct Case {
        const char* text;
        bool ignoreCase;
        bool ok;
        Access value;
    };
    // The value column also holds for failures, where the result must be None (0). "Read," fails
    // because the part after the comma is empty and matches no name.
    const Case cases[] = {
        {"Read", false, true, Access::Read},
        {"read", false, false, Access::None},
        {"read", true, true, Access::Read},
        {"  Write ", false, true, Access::Write},
        {"Read, Exec", false, true, Access::Read | Access::Exec},
        {"Read,Nope", false, false, Access::None},
        {"8", false, true, Access::Exec},
        {"64", false, true, static_cast<Access>(64)},  // numbers need not be defined
        {"-3", false, true, static_cast<Access>(-3)},
        {"+2", false, true, Access::Write},
        {"2147483648", false, false, Access::None},  // out of Int32
        {"", false, false, Access::None},
        {"   ", false, false, Access::None},
        {"Read,", false, false, Access::None},
        {"1x", false, false, Access::None},
    };
    for (const auto& c : cases) {
        // Starts at a value that no case expects, so a parse that leaves the output untouched is
        // caught.
        Access out = Access::ReadWrite;
        EXPECT_EQ(Enum::TryParse(c.text, c.ignoreCase, out), c.ok) << c.text;
        EXPECT_EQ(out, c.value) << c.text;
    }
    Level level{};
    // 256 and -1 lie just outside the byte range; 255 is the largest that fits and is accepted
    // although no member has it.
    EXPECT_FALSE(Enum::TryParse("256", level));  // out of Byte
    EXPECT_FALSE(Enum::TryParse("-1", level));
    EXPECT_TRUE(Enum::TryParse("255", level));
    EXPECT_EQ(Enum::Parse<AdType>("banner", true), AdType::Banner);
    try {
        Enum::Parse<AdType>("Video");
        // Reached only when Parse returns instead of throwing.
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Requested value 'Video' was not found.");
    }
}

TEST(EnumTest, IsDefined) {
    EXPECT_TRUE(Enum::IsDefined(AdType::Banner));
    EXPECT_FALSE(Enum::IsDefined(static_cast<AdType>(3)));
    // Read | Exec is 9. Both bits have names, but no single member has that value, so it doesn't
    // count as defined.
    EXPECT_FALSE(Enum::IsDefined(Access::Read | Access::Exec));
    EXPECT_TRUE(Enum::IsDefined(TypeOf<AdType>(), "Banner"));
    EXPECT_FALSE(Enum::IsDefined(TypeOf<AdType>(), "banner"));
    EXPECT_TRUE(Enum::HasFlag(Access::ReadWrite, Access::Write));
    // All bits of the flag must be present: 1 & 3 is 1, not 3.
    EXPECT_FALSE(Enum::HasFlag(Access::Read, Access::ReadWrite));
}

}  // namespace
}  // namespace Engine
