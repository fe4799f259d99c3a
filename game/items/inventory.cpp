/*
 * Resolves saved item IDs into live items and carries each item's opened state to and from its
 * save. Registering the item list builds the GUID lookup that slots load through, and loading it
 * writes a state into every listed item. The inventory then loads its slots against that registry
 * and may open a fallback item, so loading the registry afterwards would overwrite that flag.
 */
#include "game/items/inventory.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/debug.h"
#include "engine/core/text/format.h"

namespace Game::Scripts::Runtime::Items {

// The held item is not described, so a record read from a save carries an ID alone and needs Load
// to get its item.
void RuntimeItem::Describe(::Engine::TypeBuilder<RuntimeItem>& t) {
    t.SaveRecord();
    t.Field("ID", &RuntimeItem::ID).Public();
}
void RuntimeWeaponItem::Describe(::Engine::TypeBuilder<RuntimeWeaponItem>& t) {
    t.SaveRecord();
}
void RuntimeHandItem::Describe(::Engine::TypeBuilder<RuntimeHandItem>& t) {
    t.SaveRecord();
}

void EquippedItems::Describe(::Engine::TypeBuilder<EquippedItems>& t) {
    t.SaveRecord();
    t.Field("Weapon", &EquippedItems::Weapon).Public();
    t.Field("Hand", &EquippedItems::Hand).Public();
}

void RuntimeItem::Assign(const ::Engine::Ref<Item>& item) {
    // Compares objects, not GUIDs: two items sharing a GUID still count as a change.
    if (item.Get() == _item.Get()) return;
    ::Engine::Ref<Item> previous = _item;
    // The item and ID are both stored before Changed is raised, so a listener that reads the slot
    // sees the new values.
    _item = item;
    ID = item ? item->GUID() : std::string();
    InvokeChanged(previous, item);
}

void RuntimeItem::SetItem(const ::Engine::Ref<Item>& item) {
    Assign(item);
}

bool RuntimeItem::Load(ItemsSave& save) {
    ::Engine::Ref<Item> found;
    // The type is read only after the lookup has succeeded, when found is known to hold an item.
    if (!save.TryGetItem<Item>(ID, found) || !IsItemOfType(found->GetType())) return false;
    SetItem(found);
    return true;
}

bool RuntimeItem::IsItemOfType(const ::Engine::Type* type) const {
    return type && type->IsAssignableFrom(GetItemType());
}

RuntimeItem& EquippedItems::GetFittingItem(const Item& item) {
    for (RuntimeItem* slot : EnumerateItems()) {
        if (slot->GetItemType()->IsAssignableFrom(item.GetType())) return *slot;
    }
    throw ::Engine::InvalidOperationException("Sequence contains no matching element");
}

// --- ItemsSave ---

void ItemsSave::Describe(::Engine::TypeBuilder<ItemsSave>& t) {
    t.Field("_items", &ItemsSave::_items).SerializeField();
}

bool ItemsSave::Register(const ::Engine::Ref<::Tarnwick::Saving::Runtime::ISaveSystem>& saveSystem) {
    // Starting from an empty lookup lets a second Register pick up a new list without reporting
    // every item as a repeat.
    _itemsDictionary = {};
    for (const ::Engine::Ref<Item>& item : _items) {
        if (!item) continue;
        if (!_itemsDictionary.TryAdd(item->GUID(), item)) {
            ::Engine::Debug::LogError(::Engine::Format(DuplicateIdFormat, item->GUID()));
        }
    }
    return AdaptableSave::Register(saveSystem);
}

ItemsSave::Entries ItemsSave::Serialize() {
    // Rebuilt from the item list, so loaded entries whose item is no longer listed drop out of the
    // next save.
    _runtimeData = {};
    for (const ::Engine::Ref<Item>& item : _items) {
        if (!item) continue;
        const ::Engine::Ref<Item>* registered = _itemsDictionary.Find(item->GUID());
        // A repeated item stays in _items, and without this check its state would replace that of
        // the registered item under the same key. Before Register the lookup finds nothing and the
        // items are written anyway.
        if (registered && registered->Get() != item.Get()) continue;
        _runtimeData.Set(item->GUID(), ::Engine::Boxed::From(item->GetPersistentState()));
    }
    return _runtimeData.ToSave();
}

void ItemsSave::Deserialize(Entries entries) {
    _file = entries;
    _runtimeData.FromSave(entries);
    // Runs for every item even when entries is empty, so LoadDefault also resets items that were
    // opened earlier in the process.
    for (const ::Engine::Ref<Item>& item : _items) {
        if (item) LoadItem(*item);
    }
}

void ItemsSave::LoadItem(Item& item) {
    ItemPersistentState state = ItemPersistentState::Default();
    if (const ::Engine::Boxed* stored = _runtimeData.Find(item.GUID())) {
        // A value of another kind under an item's key reads as closed.
        if (stored->Is<ItemPersistentState>()) state = stored->Get<ItemPersistentState>();
    }
    item.SetPersistentState(state);
}

::Engine::Ref<Item> ItemsSave::Query(const ::Engine::Type* type) const {
    // List order decides the result, and with it the item LoadOrRestore falls back to.
    for (const ::Engine::Ref<Item>& item : _items) {
        if (item && type->IsAssignableFrom(item->GetType())) return item;
    }
    return {};
}

std::vector<::Engine::Ref<Item>> ItemsSave::QueryAll(const ::Engine::Type* type) const {
    std::vector<::Engine::Ref<Item>> result;
    for (const ::Engine::Ref<Item>& item : _items) {
        if (item && type->IsAssignableFrom(item->GetType())) result.push_back(item);
    }
    return result;
}

std::vector<::Engine::Ref<Item>> ItemsSave::QueryAllFiltered(
    const std::vector<::Engine::Ref<ItemTag>>& tags) const {
    std::vector<::Engine::Ref<Item>> result;
    for (const ::Engine::Ref<Item>& item : _items) {
        if (!item) continue;
        // Tags are compared as objects and one match is enough; the break keeps an item from being
        // added twice when a tag is listed twice. An empty tag list selects nothing.
        for (const auto& tag : tags) {
            if (tag.Get() == item->Tag().Get()) {
                result.push_back(item);
                break;
            }
        }
    }
    return result;
}

// --- InventorySave ---

void InventorySave::Describe(::Engine::TypeBuilder<InventorySave>& t) {
    t.Field("_itemsSave", &InventorySave::_itemsSave).SerializeField();
}

void InventorySave::Deserialize(EquippedItems equipped) {
    // Only the ID is taken. Assigning the whole slot would also replace the held item, and Changed
    // would then report the wrong previous item, or fire when the same item is loaded again.
    _file.Weapon.ID = equipped.Weapon.ID;
    _file.Hand.ID = equipped.Hand.ID;
    if (!_itemsSave) return;
    for (RuntimeItem* slot : _file.EnumerateItems()) ItemExtensions::LoadOrRestore(*slot, *_itemsSave, true);
}

// --- ItemExtensions ---

void ItemExtensions::Equip(const ::Engine::Ref<Item>& item, RuntimeItem& slot) {
    // Opened before it enters the slot, so listeners of Changed already find it open.
    if (item) SetOpenedState(*item, true);
    slot.SetItem(item);
}

void ItemExtensions::Equip(const ::Engine::Ref<Item>& item, InventorySave& inventory) {
    // The item is dereferenced here, so it must not be none, unlike in the slot form. The slot is
    // looked up first: an item that fits nowhere throws before it is marked opened.
    Equip(item, inventory.Equipped().GetFittingItem(*item));
}

void ItemExtensions::TempEquip(const ::Engine::Ref<Item>& item, InventorySave& inventory) {
    TempEquip(item, inventory.Equipped().GetFittingItem(*item));
}

void ItemExtensions::LoadOrRestore(RuntimeItem& slot, ItemsSave& save, bool setOpened) {
    // An item found by its ID keeps the opened state the registry loaded; only the fallback below
    // is opened.
    if (slot.Load(save)) return;
    ::Engine::Ref<Item> first = save.Query(slot.GetItemType());
    // With no item of the slot's type in the registry, first is none and the slot ends up holding
    // nothing.
    slot.SetItem(first);
    if (setOpened && first) SetOpenedState(*first, true);
}

}  // namespace Game::Scripts::Runtime::Items
