/*
 * Exercises Stat through its public interface: the arithmetic over sorted modifiers, rounding,
 * change events, removal by identity, lazy sorting and copying. Expected values are compared
 * exactly, which works because results are rounded to 4 decimals. Several tests depend on whether
 * a listener is attached, since that decides if a change computes at once or waits for Value.
 */
#include "studio/core/stat.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Tarnwick::Common::Runtime {
namespace {
using Kind = StatModifier::Type;

// Every call makes a new object, so two calls with equal arguments are different modifiers to
// RemoveModifier.
Stat::Modifier Mod(float value, Kind type) {
    return std::make_shared<StatModifier>(value, type);
}
Stat::Modifier Mod(float value, Kind type, int order) {
    return std::make_shared<StatModifier>(value, type, order);
}

TEST(StatTest, FinalValueTable) {
    struct Case {
        const char* name;
        float base;
        std::vector<Stat::Modifier> mods;  // in the order they are added
        float expected;
    };
    // The first row goes 10 + 5 = 15, then 15 * 1.3 = 19.5, then 19.5 * 1.5 = 29.25. The split row
    // goes 10 * 1.1 = 11, then 16, then 16 * 1.2 = 19.2. Kind 150 also takes 150 as its order, so
    // it sorts after the flat step and changes nothing.
    const Case cases[] = {
        {"flat, summed, multiplied",
         10.0f,
         {Mod(5, Kind::Flat), Mod(0.1f, Kind::PercentAdd), Mod(0.2f, Kind::PercentAdd),
          Mod(0.5f, Kind::PercentMult)},
         29.25f},
        {"added out of order",
         10.0f,
         {Mod(0.5f, Kind::PercentMult), Mod(0.2f, Kind::PercentAdd), Mod(5, Kind::Flat),
          Mod(0.1f, Kind::PercentAdd)},
         29.25f},
        // A flat step between two summed percentages splits them into two factors.
        {"split percentages",
         10.0f,
         {Mod(0.1f, Kind::PercentAdd, 200), Mod(5, Kind::Flat, 250), Mod(0.2f, Kind::PercentAdd, 300)},
         19.2f},
        {"flat after the multiplier",
         10.0f,
         {Mod(1.0f, Kind::PercentMult, 300), Mod(5, Kind::Flat, 400)},
         25.0f},
        {"multiplied percentages compound",
         10.0f,
         {Mod(0.5f, Kind::PercentMult), Mod(0.5f, Kind::PercentMult)},
         22.5f},
        {"negative summed percentage",
         8.0f,
         {Mod(-0.25f, Kind::PercentAdd), Mod(-0.25f, Kind::PercentAdd)},
         4.0f},
        {"unknown kind ignored", 3.0f, {Mod(100, static_cast<Kind>(150)), Mod(1, Kind::Flat)}, 4.0f},
        {"no modifiers", 7.5f, {}, 7.5f},
    };
    for (const auto& c : cases) {
        Stat stat(c.base);
        for (const auto& m : c.mods) stat.AddModifier(m);
        EXPECT_EQ(stat.Value(), c.expected) << c.name;
        EXPECT_EQ(static_cast<float>(stat), c.expected) << c.name;
        // The constructor must reach the same result as adding one by one. Both stats share the
        // modifier objects, but each sorts its own list.
        Stat fromList(c.base, c.mods);
        EXPECT_EQ(fromList.Value(), c.expected) << c.name;
    }
}

TEST(StatTest, RoundsToFourDecimalsHalvesToEven) {
    struct Case {
        float base;
        float expected;
    };
    // Exact binary halves at the fifth decimal show the tie rule.
    const Case cases[] = {
        {1.23456f, 1.2346f},   {0.03125f, 0.0312f},      {0.09375f, 0.0938f}, {-0.03125f, -0.0312f},
        {0.15625f, 0.1562f},   {0.46875f, 0.4688f},      {2.5f, 2.5f},        {0.00004f, 0.0f},
        {-1.00006f, -1.0001f}, {123456.78f, 123456.78f},
    };
    // 0.03125 is 312.5 ten-thousandths and goes down to the even 312, while 0.09375 is 937.5 and
    // goes up to 938.
    for (const auto& c : cases) EXPECT_EQ(Stat(c.base).Value(), c.expected) << c.base;
}

TEST(StatTest, ChangesNotifyWithTheNewValue) {
    Stat stat(10.0f);
    std::vector<float> seen;
    stat.onValueChanged.Add([&](float v) { seen.push_back(v); });
    // These variables serve only as distinct addresses for the modifiers' source.
    int a = 0, b = 0;
    auto fromA = stat.AddModifier(std::make_shared<StatModifier>(5.0f, Kind::Flat, &a));
    stat.AddModifier(std::make_shared<StatModifier>(1.0f, Kind::PercentMult, &a));
    auto fromB = stat.AddModifier(std::make_shared<StatModifier>(2.0f, Kind::Flat, &b));
    // Each add computes at once because of the listener: 10 + 5 = 15, then 15 * 2 = 30, then (10 +
    // 5 + 2) * 2 = 34.
    EXPECT_EQ(seen, (std::vector<float>{15.0f, 30.0f, 34.0f}));

    // Nothing to remove: false, no event.
    seen.clear();
    EXPECT_FALSE(stat.RemoveModifier(Mod(5.0f, Kind::Flat)));  // equal content is not the same modifier
    int c = 0;
    EXPECT_FALSE(stat.RemoveAllModifiersFromSource(&c));
    EXPECT_TRUE(seen.empty());

    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(&a));
    EXPECT_EQ(stat.StatModifiers(), std::vector<Stat::Modifier>{fromB});
    EXPECT_TRUE(stat.RemoveModifier(fromB));
    // Removing both modifiers of one source raised a single event, with 10 + 2 = 12; removing the
    // last one gave the bare base.
    EXPECT_EQ(seen, (std::vector<float>{12.0f, 10.0f}));
    EXPECT_FALSE(stat.RemoveAllModifiers());
    EXPECT_EQ(seen.size(), 2u);
    // It left with its source above, but this pointer keeps the object alive, so it can be added
    // again below.
    EXPECT_FALSE(stat.RemoveModifier(fromA));

    // Changing the base recomputes on the next read, silently.
    stat.AddModifier(fromA);
    // Adding raised an event of its own, which must not count in the silence check.
    seen.clear();
    stat.baseValue = 20.0f;
    EXPECT_EQ(stat.Value(), 25.0f);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(stat.RemoveAllModifiers());
    // The event carries the new base, as the computation always starts from the current baseValue.
    EXPECT_EQ(seen, std::vector<float>{20.0f});
}

TEST(StatTest, RemovesOnlyTheFirstOccurrence) {
    Stat stat(1.0f);
    auto twice = Mod(1.0f, Kind::Flat);
    stat.AddModifier(twice);
    // The list does not filter duplicates: the same object counts twice, 1 + 1 + 1 = 3.
    stat.AddModifier(twice);
    EXPECT_EQ(stat.Value(), 3.0f);
    EXPECT_TRUE(stat.RemoveModifier(twice));
    EXPECT_EQ(stat.Value(), 2.0f);
}

TEST(StatTest, ListIsSortedWhenComputed) {
    Stat stat(1.0f);
    auto mult = stat.AddModifier(Mod(1.0f, Kind::PercentMult));
    auto flat = stat.AddModifier(Mod(1.0f, Kind::Flat));
    // Without listeners nothing is computed yet.
    EXPECT_EQ(stat.StatModifiers(), (std::vector<Stat::Modifier>{mult, flat}));
    // Sorted, this is (1 + 1) * 2 = 4; in the order of adding it would be 1 * 2 + 1 = 3.
    EXPECT_EQ(stat.Value(), 4.0f);
    EXPECT_EQ(stat.StatModifiers(), (std::vector<Stat::Modifier>{flat, mult}));
    EXPECT_EQ(stat.CompareModifierOrder(*flat, *mult), -1);
    EXPECT_EQ(stat.CompareModifierOrder(*mult, *flat), 1);
    EXPECT_EQ(stat.CompareModifierOrder(*flat, *flat), 0);
}

TEST(StatTest, NullModifiersAreRejected) {
    Stat stat(1.0f);
    EXPECT_THROW(stat.AddModifier(nullptr), Engine::ArgumentNullException);
    EXPECT_THROW(Stat(1.0f, {Mod(1, Kind::Flat), nullptr}), Engine::ArgumentNullException);
    // The check comes before the insertion, so a refused add leaves the list untouched.
    EXPECT_TRUE(stat.StatModifiers().empty());
}

TEST(StatTest, CopyTakesTheSerializedStateOnly) {
    Stat stat(4.0f, {Mod(1.0f, Kind::Flat)});
    int calls = 0;
    stat.onValueChanged.Add([&](float) { ++calls; });
    // Reading first puts 5 into the cached _value. The copy takes that along, yet must answer 4
    // below, computed from its base without modifiers.
    EXPECT_EQ(stat.Value(), 5.0f);
    Stat copy = stat;
    EXPECT_EQ(copy.baseValue, 4.0f);
    EXPECT_TRUE(copy.StatModifiers().empty());
    EXPECT_TRUE(copy.onValueChanged.IsEmpty());
    EXPECT_EQ(copy.Value(), 4.0f);

    std::vector<std::string> names;
    for (const Engine::FieldInfo* f : Engine::TypeOf<Stat>()->Fields()) names.push_back(f->Name());
    // Only the described fields appear, in the sequence Describe adds them.
    EXPECT_EQ(names, (std::vector<std::string>{"_value", "baseValue"}));
}

}  // namespace
}  // namespace Tarnwick::Common::Runtime
