/*
 * Runs slots, registry and inventory against a save system held in memory. The item objects and
 * the system last for a whole test, while each Boot builds a new registry and inventory over them,
 * so a second Boot stands for a restart. Opened flags live on the shared items and outlast a Boot
 * until the registry load rewrites them, which is why several tests set a contrary flag first.
 */
#include "game/items/inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/items_types.h"
#include "studio/saving/saving_test_support.h"

namespace Game::Scripts::Runtime::Items {
namespace {

using ::Engine::ConfigAsset;
using ::Engine::Ref;
using SavingTest::MemorySaveSystem;

template <class T>
Ref<T> MakeItem(const std::string& id) {
    auto item = ConfigAsset::CreateInstance<T>();
    // A fixed GUID lets tests write save entries by name and make two items with the same ID.
    item->guidField().SetUserDefinedID(id);
    return item;
}

class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterItemTypes();
        ::Engine::RegisterTypesOf<MemorySaveSystem>();
        system = ConfigAsset::CreateInstance<MemorySaveSystem>();
        hand = MakeItem<HandItem>("hand");
        rifle = MakeItem<WeaponItem>("rifle");
        pistol = MakeItem<WeaponItem>("pistol");
    }

    // A registry and inventory as a fresh run makes them, registered and loaded in order.
    void Boot() {
        items = SavingTest::MakeSave<ItemsSave>("items");
        // The rifle comes before the pistol, which makes it the fallback for the weapon slot.
        items->set_Items({hand, rifle, pistol});
        inventory = SavingTest::MakeSave<InventorySave>("inventory");
        inventory->set_itemsSave(items);
        items->Register(system);
        inventory->Register(system);
        // This load must come first: it writes the opened flag of every item and would close one
        // the inventory had just opened as a fallback.
        items->Load();
        inventory->Load();
    }

    Ref<MemorySaveSystem> system;
    Ref<HandItem> hand;
    Ref<WeaponItem> rifle, pistol;
    Ref<ItemsSave> items;
    Ref<InventorySave> inventory;
};

TEST_F(InventoryTest, StateChangeRaisesClassWideThenOwnEventAndEqualStateRaisesNothing) {
    std::vector<std::string> calls;
    auto global =
        Item::sPersistenStateChanged().Add([&](Item&, ItemPersistentState, ItemPersistentState now) {
            calls.push_back(now.Opened ? "s open" : "s close");
        });
    rifle->PersistenStateChanged.Add(
        [&](Item&, ItemPersistentState, ItemPersistentState) { calls.push_back("own"); });
    // The rifle is closed already, so this call raises nothing and only the next one is recorded.
    ItemExtensions::SetOpenedState(*rifle, false);
    ItemExtensions::SetOpenedState(*rifle, true);
    // The class-wide event is not tied to the fixture, and the listener refers to the local calls,
    // so it must be removed before the test ends.
    Item::sPersistenStateChanged().Remove(global);
    EXPECT_EQ(calls, (std::vector<std::string>{"s open", "own"}));
}

TEST_F(InventoryTest, FreshGameEquipsFirstOfEachTypeOpened) {
    Boot();
    EXPECT_EQ(inventory->Equipped().Weapon.Item().Get(), rifle.Get());
    EXPECT_EQ(inventory->Equipped().Hand.Item().Get(), hand.Get());
    EXPECT_TRUE(ItemExtensions::GetOpenedState(*rifle));
    EXPECT_TRUE(ItemExtensions::GetOpenedState(*hand));
    // The pistol is a weapon too, but only the item picked for the slot is opened.
    EXPECT_FALSE(ItemExtensions::GetOpenedState(*pistol));
}

TEST_F(InventoryTest, EquippedItemsAndOpenedStatesSurviveARestart) {
    Boot();
    ItemExtensions::Equip(Ref<Item>(pistol), *inventory);
    // Both saves are needed: this one holds the opened flag, the inventory holds the slot's ID.
    items->Save();
    inventory->Save();
    // Makes the live item disagree with the file. A slot resolved by ID does not open its item, so
    // the final check passes only if the flag was read back.
    ItemExtensions::SetOpenedState(*pistol, false);
    Boot();
    EXPECT_EQ(inventory->Equipped().Weapon.Item().Get(), pistol.Get());
    EXPECT_EQ(inventory->Equipped().Weapon.ID, "pistol");
    EXPECT_TRUE(ItemExtensions::GetOpenedState(*pistol));
}

TEST_F(InventoryTest, SavedSlotNamingUnknownOrWrongTypedItemFallsBackToFirstOfItsType) {
    // "hand" names a registered item of the wrong type, "removed-item" an ID the registry does not
    // hold.
    for (const char* savedWeapon : {"hand", "removed-item", ""}) {
        SCOPED_TRACE(savedWeapon);
        EquippedItems saved;
        saved.Weapon.ID = savedWeapon;
        saved.Hand.ID = "hand";
        system->SaveFile(::Engine::Boxed::From(saved), "inventory");
        // The rifle is the same object in every pass and the previous one opened it, so a leftover
        // flag must not satisfy the check.
        ItemExtensions::SetOpenedState(*rifle, false);
        Boot();
        EXPECT_EQ(inventory->Equipped().Weapon.Item().Get(), rifle.Get());
        EXPECT_TRUE(ItemExtensions::GetOpenedState(*rifle));
        EXPECT_EQ(inventory->Equipped().Hand.Item().Get(), hand.Get());
    }
}

TEST_F(InventoryTest, SlotAssignmentRules) {
    RuntimeWeaponItem slot;
    std::vector<std::string> changes;
    slot.Changed.Add([&](RuntimeItem&, Ref<Item> before, Ref<Item> after) {
        changes.push_back((before ? before->GUID() : "none") + ">" + (after ? after->GUID() : "none"));
    });
    slot.set_Item(rifle);
    slot.set_Item(rifle);                 // same item: silent
    slot.SetItem(Ref<Item>(hand));        // wrong type clears
    slot.SetTempItem(Ref<Item>(pistol));  // shown only
    // Four calls leave three entries. The last one starts from "none" because the hand item had
    // cleared the slot, and SetTempItem reports the pistol without storing it, so ID and item stay
    // empty.
    EXPECT_EQ(changes, (std::vector<std::string>{"none>rifle", "rifle>none", "none>pistol"}));
    EXPECT_EQ(slot.ID, "");
    EXPECT_FALSE(slot.GetItem());
}

TEST_F(InventoryTest, RegistryDropsRepeatedIdAndLoadsMissingEntriesClosed) {
    auto twin = MakeItem<WeaponItem>("rifle");
    items = SavingTest::MakeSave<ItemsSave>("items");
    items->set_Items({rifle, twin, pistol});
    // Opened beforehand and absent from the file, so finding it closed later shows that a missing
    // entry resets the state.
    ItemExtensions::SetOpenedState(*pistol, true);
    system->SaveFile(::Engine::BoxedArray::From(std::vector<ItemsSave::Entry>{
                         {"rifle", ::Engine::Boxed::From(ItemPersistentState{true})},
                         {"gone", ::Engine::Boxed::From(ItemPersistentState{true})}}),
                     "items");
    items->Register(system);
    items->Load();
    EXPECT_EQ(SavingTest::Logs(::Engine::LogType::Error).size(), 1u);
    EXPECT_TRUE(ItemExtensions::GetOpenedState(*rifle));
    EXPECT_FALSE(ItemExtensions::GetOpenedState(*pistol));
    Ref<WeaponItem> found;
    EXPECT_TRUE(items->TryGetItem<WeaponItem>("rifle", found));
    // Comparing objects matters here, as the twin has the same GUID and type.
    EXPECT_EQ(found.Get(), rifle.Get());
    Ref<HandItem> notAHand;
    EXPECT_FALSE(items->TryGetItem<HandItem>("rifle", notAHand));
    auto entries = items->Serialize();
    // Four candidates shrink to two: the twin is skipped as a repeat, and "gone" has no item in
    // the list. The order is that of the list, not of the file.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "rifle");
    EXPECT_EQ(entries[1].key, "pistol");
}

TEST_F(InventoryTest, ItemSourceIsSetOnceAndNeverNone) {
    auto object = ::Engine::GameObject::Create("Hand");
    auto component = object->AddComponent<ItemComponent>();
    EXPECT_THROW(component->ItemSource(), ::Engine::InvalidOperationException);
    // The refused call does not use up the single assignment, so the next one still succeeds.
    EXPECT_THROW(component->SetItemSource({}), ::Engine::ArgumentNullException);
    component->SetItemSource(Ref<Item>(hand));
    // Even the same item is refused the second time.
    EXPECT_THROW(component->SetItemSource(Ref<Item>(hand)), ::Engine::InvalidOperationException);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Items
