/*
 * Checks the saved selector with item tags, then its generic base with plain integers. The fixture
 * builds a registry of five items under three tags and a helper that configures, registers and
 * loads a selector. Expected counters and indexes follow from the default limit of 2, and lopsided
 * weights make the draws predictable.
 */
#include "game/items/saved_selector.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "game/items/items_types.h"
#include "studio/saving/saving_test_support.h"

namespace Game::Scripts::Runtime::Items {
namespace {

using ::Engine::ConfigAsset;
using ::Engine::Ref;

ItemTagSelectable E(const Ref<ItemTag>& tag, int weight) {
    return ItemTagSelectable(tag, weight);
}

class SelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterItemTypes();
        ::Engine::RegisterTypesOf<SavingTest::MemorySaveSystem>();
        // Each test gets a new save system, so nothing saved by one test is loaded by the next.
        system = ConfigAsset::CreateInstance<SavingTest::MemorySaveSystem>();
        a = Tag("A");
        b = Tag("B");
        empty = Tag("Empty");
        items = SavingTest::MakeSave<ItemsSave>("items");
        items->set_Items({Item(a, "a1", false), Item(a, "a2", false), Item(b, "b1", false),
                          Item(b, "b2", false), Item(empty, "e1", true)});
        items->Register(system);
        // Opens only e1. That leaves A and B with two closed items each and Empty with none, the
        // counts the tests below build on.
        for (const auto& item : items->Items())
            item->SetPersistentState(ItemPersistentState{item->GUID() == "e1"});
    }

    Ref<ItemTag> Tag(const std::string& name) {
        auto tag = ConfigAsset::CreateInstance<ItemTag>();
        tag->set_name(name);
        return tag;
    }
    // Inside the fixture the name Item means this helper, so the class has to be written
    // Items::Item.
    Ref<Items::Item> Item(const Ref<ItemTag>& tag, const std::string& id, bool) {
        auto item = ConfigAsset::CreateInstance<WeaponItem>();
        item->guidField().SetUserDefinedID(id);
        item->set_Tag(tag);
        return item;
    }
    Ref<ItemsTagSelector> Selector(std::vector<ItemTagSelectable> entries) {
        auto selector = SavingTest::MakeSave<ItemsTagSelector>("selector");
        selector->set_ItemsSave(items);
        selector->set_SelectableValues(std::move(entries));
        selector->set_Seed(7);
        selector->Register(system);
        // Load comes last because it builds the index map and the candidates from the values, and
        // validates them against the registry set above.
        selector->Load();
        return selector;
    }

    Ref<SavingTest::MemorySaveSystem> system;
    Ref<ItemTag> a, b, empty;
    Ref<ItemsSave> items;
};

TEST_F(SelectorTest, FreshSelectorOffersEveryValidEntry) {
    auto selector = Selector({E(a, 100), E(empty, 100), E(b, 100)});
    EXPECT_EQ(selector->_debugSwitchCounter(), 2);
    EXPECT_TRUE(selector->_debugSelectedIndexes().empty());
    // Empty is dropped at load because its one item is opened.
    EXPECT_EQ(selector->_debugControlledValues(), (std::vector<Ref<ItemTag>>{a, b}));
}

TEST_F(SelectorTest, TheLastValueRepeatsOnlyUntilTheCounterRunsOut) {
    // The second entry has about one chance in a million per draw, so a comes up as long as it is
    // a candidate.
    auto selector = Selector({E(a, 1000000), E(b, 1)});
    EXPECT_EQ(selector->Select(), a);
    EXPECT_EQ(selector->Select(), a);
    EXPECT_EQ(selector->_debugSwitchCounter(), 1);
    // The counter reaches 0, a is taken out of the candidates and b is the only one left to draw,
    // despite its tiny weight.
    EXPECT_EQ(selector->Select(), b) << "a third draw of a forces a switch";
    EXPECT_EQ(selector->_debugSelectedIndexes(), (std::vector<int>{0, 1}));
}

TEST_F(SelectorTest, ASingleValidEntryIsReturnedEveryTimeAndNoneWhenNothingIsValid) {
    auto single = Selector({E(a, 100), E(empty, 100)});
    // The counter runs out at the third and fifth calls; each time the candidates become empty and
    // the refresh brings a back.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(single->Select(), a);
    auto none = Selector({E(empty, 100)});
    EXPECT_FALSE(none->Select());
}

TEST_F(SelectorTest, CounterAndPickedIndexesSurviveARestart) {
    auto selector = Selector({E(a, 1000000), E(b, 1)});
    selector->Select();
    selector->Select();
    selector->Save();
    // Uses the same save id and the same system, so it loads what the first selector saved: one
    // picked index and a counter of 1.
    auto again = Selector({E(a, 1000000), E(b, 1)});
    EXPECT_EQ(again->_debugSwitchCounter(), 1);
    EXPECT_EQ(again->_debugSelectedIndexes(), (std::vector<int>{0}));
    EXPECT_EQ(again->_debugControlledValues(), (std::vector<Ref<ItemTag>>{b}))
        << "picked entries stay out at load";
}

TEST_F(SelectorTest, ClosedItemCountsSeparatedOrTogether) {
    auto selector = Selector({E(a, 100), E(b, 100)});
    EXPECT_TRUE(selector->HasAnyClosedItems());
    // A and B have two closed items each, so neither reaches 3 alone, but together they have 4.
    EXPECT_FALSE(selector->HasClosedItems(3, true));
    EXPECT_TRUE(selector->HasClosedItems(3, false));
    // The first pick refreshes with the counting validator, which accepts no tag, so the result is
    // none.
    EXPECT_FALSE(selector->SeparatedCountedSelect(3));
}

TEST_F(SelectorTest, FrameSafeSelectHandsOutOneValuePerKeyAndFrame) {
    auto selector = Selector({E(a, 1), E(b, 1000000)});
    const Ref<ItemTag> first = selector->FrameSafeSelect("chest");
    EXPECT_EQ(selector->FrameSafeSelect("chest"), first);
    // A second real draw would almost surely have repeated b and taken the counter to 1.
    EXPECT_EQ(selector->_debugSwitchCounter(), 2) << "the repeat was served from the frame cache";
    ::Engine::Step(0.02);
    ::Engine::Step(0.02);
    selector->FrameSafeSelect("chest");
    EXPECT_EQ(selector->_debugSwitchCounter(), 1) << "a later frame draws again";
}

// A selector of plain values, and a validator written for another selector type.
class NumberSelector : public Meta::SavableSelector<int> {
    ENGINE_TYPE_PLAIN(NumberSelector, Meta::SavableSelector<int>, "Tests.NumberSelector", "Tests")

public:
    // Derives from the form that takes any selector over int, so no cast to a certain class is
    // involved.
    struct Even : Meta::SelectorValidator<int> {
        bool ValidateSelection(const Meta::SavableSelector<int>&, const int& v) const override {
            return v % 2 == 0;
        }
    };
    // Returns a reference, so the validator is kept as a member that lives as long as the
    // selector.
    const Validator& GetDefaultValidator() const override { return _even; }

private:
    Even _even;
};

// Adds no behaviour; its separate type is what the cast in SelectorValidator tells apart.
class OtherNumberSelector : public NumberSelector {
    ENGINE_TYPE_PLAIN(OtherNumberSelector, NumberSelector, "Tests.OtherNumberSelector", "Tests")
};

struct OnlyForOthers : Meta::SelectorValidator<int, OtherNumberSelector> {
    using Meta::SelectorValidator<int, OtherNumberSelector>::ValidateSelection;
    bool ValidateSelection(const OtherNumberSelector* selector, const int&) const override {
        // The pointer converts to true only when the cast to OtherNumberSelector succeeded.
        return selector;
    }
};

TEST_F(SelectorTest, PlainValuesAndValidatorsOfAnotherSelectorType) {
    ::Engine::RegisterTypesOf<Meta::SavableSelector<int>, NumberSelector, OtherNumberSelector>();
    // The pointer argument is always null and serves only to let S be deduced.
    const auto make = [&]<class S>(S*, const std::string& id) {
        auto selector = SavingTest::MakeSave<S>(id);
        selector->set_SelectableValues({{1, 100}, {2, 100}, {3, 100}, {4, 100}});
        selector->set_Seed(3);
        selector->Register(system);
        selector->Load();
        return selector;
    };
    auto numbers = make(static_cast<NumberSelector*>(nullptr), "numbers");
    EXPECT_EQ(numbers->_debugControlledValues(), (std::vector<int>{2, 4}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(numbers->Select() % 2, 0);
    auto fresh = make(static_cast<NumberSelector*>(nullptr), "fresh");
    // 0 is the default int and is not in the list, so it can only mean that nothing was picked.
    EXPECT_EQ(fresh->Select(OnlyForOthers()), 0) << "a validator of another selector type accepts nothing";
    auto others = make(static_cast<OtherNumberSelector*>(nullptr), "others");
    EXPECT_NE(others->Select(OnlyForOthers()), 0);
    // The first pick refreshes with OnlyForOthers, which lets the odd numbers in as well, and
    // removes no candidate, so all four remain.
    EXPECT_EQ(others->_debugControlledValues().size(), 4u) << "the refresh took every accepted value";
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Items
