#include "studio/core/random_weighted_picker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RandomWeightedPickerTest {
struct Reward : Tarnwick::Common::Runtime::IRandomWeighted {
    ENGINE_RECORD(Reward, void, "RandomWeightedPickerTest.Reward", "Tests")
    Reward() = default;
    Reward(std::string n, int w) : name(std::move(n)), weight(w) {}
    std::string name;
    int weight = 0;
    int RandomizeWeight() const override { return weight; }
    bool operator==(const Reward& o) const { return name == o.name && weight == o.weight; }
};
void Reward::Describe(Engine::TypeBuilder<Reward>& t) {
    t.Implements<Tarnwick::Common::Runtime::IRandomWeighted>();
    t.Field("name", &Reward::name).Public();
    t.Field("weight", &Reward::weight).Public();
}
}  // namespace RandomWeightedPickerTest

namespace Tarnwick::Common::Runtime {
namespace {
using RandomWeightedPickerTest::Reward;

std::vector<std::string> Names(const std::vector<Reward>& items) {
    std::vector<std::string> out;
    for (const auto& r : items) out.push_back(r.name);
    return out;
}

TEST(RandomWeightedPickerTest, EachDrawMapsToTheItemOwningIt) {
    struct Case {
        std::vector<int> weights;
        std::vector<int> ownerOfDraw;  // item index for r = 0, 1, ...
    };
    const Case cases[] = {
        {{1, 0, 3}, {0, 2, 2, 2}},
        {{5}, {0, 0, 0, 0, 0}},
        {{0, 2, 0, 1}, {1, 1, 3}},
        {{2, 3}, {0, 0, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        std::vector<Reward> items;
        for (size_t i = 0; i < c.weights.size(); ++i) items.emplace_back(std::to_string(i), c.weights[i]);
        RandomWeightedPicker<Reward> picker(items);
        picker.ResetRandomGenerator(42);
        // The same seed drives a reference generator, which tells which r each pick drew.
        Engine::SystemRandom reference(42);
        std::vector<bool> drawn(c.ownerOfDraw.size(), false);
        for (int i = 0; i < 200; ++i) {
            const int r = reference.Next(static_cast<int>(c.ownerOfDraw.size()));
            drawn[r] = true;
            EXPECT_EQ(picker.PickAnItem().name, std::to_string(c.ownerOfDraw[r])) << "r = " << r;
        }
        for (size_t r = 0; r < drawn.size(); ++r) EXPECT_TRUE(drawn[r]) << "r = " << r << " never drawn";
    }
}

TEST(RandomWeightedPickerTest, SameSeedSameSequence) {
    const std::vector<Reward> items{{"a", 1}, {"b", 4}, {"c", 2}};
    RandomWeightedPicker<Reward> first(items), second(items);
    first.ResetRandomGenerator(7);
    second.ResetRandomGenerator(7);
    std::vector<std::string> a, b;
    for (int i = 0; i < 50; ++i) {
        a.push_back(first.PickAnItem().name);
        b.push_back(second.PickAnItem().name);
    }
    EXPECT_EQ(a, b);
    // Reseeding replays the sequence.
    first.ResetRandomGenerator(7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(first.PickAnItem().name, a[i]);
    first.ResetRandomGenerator();
    EXPECT_NE(first.PickAnItem().name, "");
}

TEST(RandomWeightedPickerTest, NoPickableItemOrNegativeTotalFails) {
    EXPECT_THROW(RandomWeightedPicker<Reward>().PickAnItem(), Engine::InvalidOperationException);
    EXPECT_THROW(RandomWeightedPicker<Reward>({{"a", 0}, {"b", 0}}).PickAnItem(),
                 Engine::InvalidOperationException);
    EXPECT_THROW(RandomWeightedPicker<Reward>({{"a", 2}, {"b", -5}}).PickAnItem(), Engine::ArgumentException);
    // A negative weight inside a positive total only shifts the walk.
    RandomWeightedPicker<Reward> shifted({{"a", 3}, {"b", -1}, {"c", 1}});
    for (int i = 0; i < 50; ++i) EXPECT_EQ(shifted.PickAnItem().name, "a");
}

TEST(RandomWeightedPickerTest, CollectionOperations) {
    RandomWeightedPicker<Reward> picker({{"a", 1}, {"b", 2}, {"a", 1}});
    EXPECT_EQ(picker.Count(), 3);
    EXPECT_FALSE(picker.IsReadOnly());
    picker.Add({"c", 3});
    EXPECT_EQ(Names(picker.GetEnumerator()), (std::vector<std::string>{"a", "b", "a", "c"}));

    // Only the first of two equal items goes.
    EXPECT_TRUE(picker.Remove({"a", 1}));
    EXPECT_EQ(Names(picker.GetEnumerator()), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_FALSE(picker.Remove({"a", 9}));
    EXPECT_TRUE(picker.Contains({"c", 3}));
    EXPECT_FALSE(picker.Contains({"c", 4}));

    // An enumeration is over the items as they were when it began.
    std::vector<Reward> snapshot = picker.GetEnumerator();
    picker.Add({"d", 1});
    EXPECT_EQ(Names(snapshot), (std::vector<std::string>{"b", "a", "c"}));

    std::vector<Reward> dest(6);
    picker.CopyTo(dest, 1);
    EXPECT_EQ(Names(dest), (std::vector<std::string>{"", "b", "a", "c", "d", ""}));
    EXPECT_THROW(picker.CopyTo(dest, 3), Engine::ArgumentException);
    EXPECT_THROW(picker.CopyTo(dest, 7), Engine::ArgumentException);
    EXPECT_THROW(picker.CopyTo(dest, -1), Engine::ArgumentOutOfRangeException);

    picker.Clear();
    EXPECT_EQ(picker.Count(), 0);
}

TEST(RandomWeightedPickerTest, ItemsMayBeSharedObjects) {
    auto heavy = std::make_shared<Reward>("heavy", 1);
    auto none = std::make_shared<Reward>("none", 0);
    RandomWeightedPicker<std::shared_ptr<Reward>> picker({none, heavy});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(picker.PickAnItem(), heavy);
    // Equality of shared items is identity.
    EXPECT_FALSE(picker.Contains(std::make_shared<Reward>("heavy", 1)));
    EXPECT_TRUE(picker.Remove(heavy));
}

TEST(RandomWeightedPickerTest, ItemsAreTheSerializedField) {
    const Engine::Type* t = Engine::TypeOf<RandomWeightedPicker<Reward>>();
    EXPECT_EQ(t->Name(), "RandomWeightedPicker`1");
    ASSERT_EQ(t->Fields().size(), 1u);
    EXPECT_EQ(t->Fields()[0]->Name(), "_items");
    EXPECT_TRUE(t->Fields()[0]->IsSerialized());
    RandomWeightedPicker<Reward> picker;
    t->Fields()[0]->Set(picker, Engine::Boxed::From(std::vector<Reward>{{"x", 1}}));
    EXPECT_EQ(picker.PickAnItem().name, "x");
}

}  // namespace
}  // namespace Tarnwick::Common::Runtime
