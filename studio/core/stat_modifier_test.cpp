/*
 * Checks how the constructors fill in a missing order or source, and that the kind enumeration
 * reports its names and numbers through the engine's type information.
 */
#include "studio/core/stat_modifier.h"

#include <gtest/gtest.h>

namespace Tarnwick::Common::Runtime {
namespace {
using Kind = StatModifier::Type;

TEST(StatModifierTest, OrderDefaultsToTheTypeNumber) {
    // Only its address matters, as an identity to compare.
    const int owner = 0;
    struct Case {
        StatModifier mod;
        Kind type;
        int order;
        const void* source;
    };
    // A literal 0 as third argument picks the int overload over the pointer one, so the order is 0
    // and not the default 300. An explicit order such as 250 leaves the type alone.
    const Case cases[] = {
        {StatModifier(1.0f, Kind::Flat), Kind::Flat, 100, nullptr},
        {StatModifier(1.0f, Kind::PercentAdd), Kind::PercentAdd, 200, nullptr},
        {StatModifier(1.0f, Kind::PercentMult), Kind::PercentMult, 300, nullptr},
        {StatModifier(1.0f, Kind::PercentMult, 0), Kind::PercentMult, 0, nullptr},
        {StatModifier(1.0f, Kind::PercentAdd, &owner), Kind::PercentAdd, 200, &owner},
        {StatModifier(1.0f, Kind::Flat, 250, &owner), Kind::Flat, 250, &owner},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.mod.type, c.type);
        EXPECT_EQ(c.mod.order, c.order);
        EXPECT_EQ(c.mod.source, c.source);
        EXPECT_EQ(c.mod.value, 1.0f);
    }
}

TEST(StatModifierTest, TypeEnumeration) {
    const Engine::Type* t = Engine::TypeOf<Kind>();
    EXPECT_EQ(t->FullName(), "Tarnwick.Common.Runtime.StatModifier+Type");
    // Names and values are compared as whole lists, so their sequence matters too.
    EXPECT_EQ(t->EnumValues(), (std::vector<std::int64_t>{100, 200, 300}));
    EXPECT_EQ(t->EnumNames(), (std::vector<std::string>{"Flat", "PercentAdd", "PercentMult"}));
    EXPECT_EQ(ToString(Kind::PercentAdd), "PercentAdd");
}

}  // namespace
}  // namespace Tarnwick::Common::Runtime
