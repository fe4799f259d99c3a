#include "game/items/saved_selector.h"

#include <gtest/gtest.h>

#include "game/items/items_types.h"
#include "studio/saving/saving_test_support.h"

namespace Game::Scripts::Runtime::Items {
namespace {

using ::Engine::ConfigAsset;
using ::Engine::Ref;

ItemTagSelectable E(const Ref<ItemTag>& tag, int weight) {
    ItemTagSelectable entry;
    entry._selection = tag;
    entry._randomizeWeight = weight;
    return entry;
}

class SelectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterItemTypes();
        ::Engine::RegisterTypesOf<SavingTest::MemorySaveSystem>();
        system = ConfigAsset::CreateInstance<SavingTest::MemorySaveSystem>();
        a = Tag("A");
        b = Tag("B");
        empty = Tag("Empty");
        items = SavingTest::MakeSave<ItemsSave>("items");
        items->set_Items({Item(a, "a1", false), Item(a, "a2", false), Item(b, "b1", false),
                          Item(b, "b2", false), Item(empty, "e1", true)});
        items->Register(system);
        for (const auto& item : items->Items())
            item->SetPersistentState(ItemPersistentState{item->GUID() == "e1"});
    }

    Ref<ItemTag> Tag(const std::string& name) {
        auto tag = ConfigAsset::CreateInstance<ItemTag>();
        tag->set_name(name);
        return tag;
    }
    Ref<Items::Item> Item(const Ref<ItemTag>& tag, const std::string& id, bool) {
        auto item = ConfigAsset::CreateInstance<WeaponItem>();
        item->guidField().SetUserDefinedID(id);
        item->set_Tag(tag);
        return item;
    }
    Ref<ItemsTagSelector> Selector(std::vector<ItemTagSelectable> entries) {
        auto selector = SavingTest::MakeSave<ItemsTagSelector>("selector");
        selector->set_ItemsSave(items);
        selector->set_Entries(std::move(entries));
        selector->set_Seed(7);
        selector->Register(system);
        selector->Load();
        return selector;
    }

    Ref<SavingTest::MemorySaveSystem> system;
    Ref<ItemTag> a, b, empty;
    Ref<ItemsSave> items;
};

TEST_F(SelectorTest, FreshSelectorOffersEveryValidEntry) {
    auto selector = Selector({E(a, 100), E(empty, 100), E(b, 100)});
    EXPECT_EQ(selector->SwitchCounter(), 2);
    EXPECT_TRUE(selector->SelectedIndexes().empty());
    EXPECT_EQ(selector->CandidateValues(), (std::vector<Ref<ItemTag>>{a, b}));
}

TEST_F(SelectorTest, TheLastValueRepeatsOnlyUntilTheCounterRunsOut) {
    auto selector = Selector({E(a, 1000000), E(b, 1)});
    EXPECT_EQ(selector->Select(), a);
    EXPECT_EQ(selector->Select(), a);
    EXPECT_EQ(selector->SwitchCounter(), 1);
    EXPECT_EQ(selector->Select(), b) << "a third draw of a forces a switch";
    EXPECT_EQ(selector->SelectedIndexes(), (std::vector<int>{0, 1}));
}

TEST_F(SelectorTest, ASingleValidEntryIsReturnedEveryTimeAndNoneWhenNothingIsValid) {
    auto single = Selector({E(a, 100), E(empty, 100)});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(single->Select(), a);
    auto none = Selector({E(empty, 100)});
    EXPECT_FALSE(none->Select());
}

TEST_F(SelectorTest, CounterAndPickedIndexesSurviveARestart) {
    auto selector = Selector({E(a, 1000000), E(b, 1)});
    selector->Select();
    selector->Select();
    selector->Save();
    auto again = Selector({E(a, 1000000), E(b, 1)});
    EXPECT_EQ(again->SwitchCounter(), 1);
    EXPECT_EQ(again->SelectedIndexes(), (std::vector<int>{0}));
    EXPECT_EQ(again->CandidateValues(), (std::vector<Ref<ItemTag>>{b})) << "picked entries stay out at load";
}

TEST_F(SelectorTest, ClosedItemCountsSeparatedOrTogether) {
    auto selector = Selector({E(a, 100), E(b, 100)});
    EXPECT_TRUE(selector->HasAnyClosedItems());
    EXPECT_FALSE(selector->HasClosedItems(3, true));
    EXPECT_TRUE(selector->HasClosedItems(3, false));
    EXPECT_FALSE(selector->SeparatedCountedSelect(3));
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Items
