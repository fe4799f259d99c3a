#pragma once
// Runtime item slots, the item registry save and the inventory save.
//   RuntimeItem: a slot of one item; only ID is saved. Setting the held item to the one it holds
//   (two nones count as the same) does nothing, else ID follows and Changed(slot, old, new) fires.
//   SetItem clears the slot for an item of another type. Load resolves ID through the registry and
//   keeps the slot unchanged when it names nothing of the slot's type.
//   ItemsSave: registry of items by GUID (the first of a repeated GUID wins, the repeat is logged);
//   its file is one (GUID, ItemPersistentState) entry per item; missing entries load closed.
//   InventorySave: its file is EquippedItems; a slot whose saved ID is missing, unknown or of the
//   wrong type is restored to the registry's first item of the slot's type, marked opened.
//   The registry registers and loads before the inventory.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/text/ordered_map.h"
#include "game/items/items.h"
#include "studio/saving/adaptable_save.h"
#include "studio/saving/saveable.h"

namespace Game::Scripts::Runtime::Items {

class ItemsSave;

class RuntimeItem {
    ENGINE_RECORD_POLY(RuntimeItem, void, "Game.Scripts.Runtime.Items.RuntimeItem", "Game.Scripts")

public:
    using ChangedCallback = ::Engine::Event<RuntimeItem&, ::Engine::Ref<Item>, ::Engine::Ref<Item>>;
    using ChangedCallbackSink = ::Engine::EventSink<RuntimeItem&, ::Engine::Ref<Item>, ::Engine::Ref<Item>>;

    RuntimeItem() = default;
    // Copies the held item and ID, never the listeners.
    RuntimeItem(const RuntimeItem& other) : ID(other.ID), _item(other._item) {}
    RuntimeItem& operator=(const RuntimeItem& other) {
        ID = other.ID;
        _item = other._item;
        return *this;
    }
    virtual ~RuntimeItem() = default;

    ::Engine::Ref<Item> GetItem() const { return _item; }
    virtual void SetItem(const ::Engine::Ref<Item>& item);
    virtual bool Load(ItemsSave& save);
    // Whether the slot's declared type is type or derives from it.
    bool IsItemOfType(const ::Engine::Type* type) const;
    virtual const ::Engine::Type* GetItemType() const { return ::Engine::TypeOf<Item>(); }
    template <class TItem>
    bool IsItemOfType() const {
        return static_cast<bool>(::Engine::RefCast<TItem>(_item));
    }
    void InvokeChanged(const ::Engine::Ref<Item>& previous, const ::Engine::Ref<Item>& next) {
        Changed.Raise(*this, previous, next);
    }
    void SetTempItem(const ::Engine::Ref<Item>& item) { InvokeChanged(_item, item); }
    operator ::Engine::Ref<Item>() const { return _item; }

    // Empty when the slot is empty. The only saved member.
    std::string ID;
    // Never saved.
    ChangedCallback Changed;

protected:
    // Nothing when item is the held object; else stores it, sets ID and raises Changed.
    void Assign(const ::Engine::Ref<Item>& item);

    ::Engine::Ref<Item> _item;

    friend class InventorySave;
};

template <class T>
class TypedRuntimeItem : public RuntimeItem {
public:
    ::Engine::Ref<T> Item() const { return ::Engine::RefCast<T>(_item); }
    void set_Item(const ::Engine::Ref<T>& item) { Assign(item); }
    void SetItem(const ::Engine::Ref<Items::Item>& item) override { Assign(::Engine::RefCast<T>(item)); }
    const ::Engine::Type* GetItemType() const override { return ::Engine::TypeOf<T>(); }
    operator ::Engine::Ref<T>() const { return Item(); }
};

class RuntimeWeaponItem : public TypedRuntimeItem<WeaponItem> {
    ENGINE_RECORD_POLY(
        RuntimeWeaponItem, RuntimeItem,
        "Game.Scripts.Runtime.Items.RuntimeItem`1[[Game.Scripts.Runtime.Items.WeaponItem, Game.Scripts]]",
        "Game.Scripts")
};

class RuntimeHandItem : public TypedRuntimeItem<HandItem> {
    ENGINE_RECORD_POLY(
        RuntimeHandItem, RuntimeItem,
        "Game.Scripts.Runtime.Items.RuntimeItem`1[[Game.Scripts.Runtime.Items.HandItem, Game.Scripts]]",
        "Game.Scripts")
};

struct EquippedItems {
    ENGINE_RECORD(EquippedItems, void, "Game.Scripts.Runtime.Items.InventorySave+EquippedItems",
                  "Game.Scripts")

    RuntimeWeaponItem Weapon;
    RuntimeHandItem Hand;

    std::vector<RuntimeItem*> EnumerateItems() { return {&Weapon, &Hand}; }
    // The first slot whose type fits the item; InvalidOperationException when none does.
    RuntimeItem& GetFittingItem(const Item& item);
};

class ItemsSave : public ::Tarnwick::Saving::Runtime::AdaptableSave {
    ENGINE_TYPE(ItemsSave, ::Tarnwick::Saving::Runtime::AdaptableSave, "Game.Scripts.Runtime.Items.ItemsSave",
                "Game.Scripts")

public:
    static constexpr const char* DuplicateIdFormat =
        "Item with id {0} is already registered, the item is skipped";

    bool Register(const ::Engine::Ref<::Tarnwick::Saving::Runtime::ISaveSystem>& saveSystem) override;
    void LoadDefault() override { Deserialize({}); }
    Entries Serialize() override;
    void Deserialize(Entries entries) override;
    void LoadItem(Item& item);

    const std::vector<::Engine::Ref<Item>>& Items() const { return _items; }
    void set_Items(std::vector<::Engine::Ref<Item>> items) { _items = std::move(items); }

    template <class T>
    bool TryGetItem(const std::string& id, ::Engine::Ref<T>& item) const {
        item = {};
        if (id.empty()) return false;
        const ::Engine::Ref<Item>* found = _itemsDictionary.Find(id);
        if (!found) return false;
        item = ::Engine::RefCast<T>(*found);
        return static_cast<bool>(item);
    }
    ::Engine::Ref<Item> Query(const ::Engine::Type* type) const;
    template <class T>
    ::Engine::Ref<T> Query() const {
        return ::Engine::RefCast<T>(Query(::Engine::TypeOf<T>()));
    }
    std::vector<::Engine::Ref<Item>> QueryAll(const ::Engine::Type* type) const;
    std::vector<::Engine::Ref<Item>> QueryAllFiltered(const std::vector<::Engine::Ref<ItemTag>>& tags) const;

private:
    std::vector<::Engine::Ref<Item>> _items;
    ::Engine::OrderedMap<std::string, ::Engine::Ref<Item>> _itemsDictionary;
};

class InventorySave : public ::Tarnwick::Saving::Runtime::Saveable<EquippedItems> {
    ENGINE_TYPE(InventorySave, ::Tarnwick::Saving::Runtime::Saveable<EquippedItems>,
                "Game.Scripts.Runtime.Items.InventorySave", "Game.Scripts")

public:
    void LoadDefault() override { Deserialize(EquippedItems{}); }
    // Takes the saved IDs into the live slots (their listeners stay), then restores each slot.
    void Deserialize(EquippedItems equipped) override;

    EquippedItems& Equipped() { return _file; }
    const ::Engine::Ref<ItemsSave>& itemsSave() const { return _itemsSave; }
    void set_itemsSave(::Engine::Ref<ItemsSave> save) { _itemsSave = std::move(save); }

private:
    ::Engine::Ref<ItemsSave> _itemsSave;
};

struct ItemExtensions {
    static void SetOpenedState(Item& item, bool isOpened) {
        item.SetPersistentState(ItemPersistentState{isOpened});
    }
    static bool GetOpenedState(const Item& item) { return item.GetPersistentState().Opened; }
    static void Equip(const ::Engine::Ref<Item>& item, RuntimeItem& slot);
    static void Equip(const ::Engine::Ref<Item>& item, InventorySave& inventory);
    static void TempEquip(const ::Engine::Ref<Item>& item, RuntimeItem& slot) { slot.SetTempItem(item); }
    static void TempEquip(const ::Engine::Ref<Item>& item, InventorySave& inventory);
    static void LoadOrRestore(RuntimeItem& slot, ItemsSave& save, bool setOpened);
};

}  // namespace Game::Scripts::Runtime::Items
