#pragma once
// GroupBase<T>: a component that knows its items (by default its direct children), wires them to
// itself when it is created and records the items it opened. The record is only a record: an item
// closed past the group (a main menu closed by another) stays listed.
#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "studio/components/group_item_base.h"

namespace Tarnwick::Components::Runtime {

template <class T>
class GroupBase : public ::Engine::ScriptBehaviour {
    ENGINE_GENERIC_TYPE(GroupBase, ::Engine::ScriptBehaviour, "Tarnwick.Components.Runtime.GroupBase`1",
                        "Tarnwick.Components.Runtime", T)

public:
    using Items = std::vector<::Engine::Ref<T>>;

    const Items& ItemsList() const { return _items; }
    void set_ItemsList(Items items) { _items = std::move(items); }
    const Items& OpenedItems() const { return _openedItems; }
    // True while the group runs its start-up closing; items then leave their shared content alone.
    bool IsInitProcess() const { return _isInitProcess; }

    void Awake() override {
        for (const auto& item : Items(_items))
            if (item) item->Init(*this);
    }
    void OnValidate() override {
        if (_items.empty()) RefreshItems();
    }

    // The T components of the direct children, in child order; children without one are skipped.
    virtual void RefreshItems() {
        Items found;
        ::Engine::Transform* own = transform().Get();
        for (int i = 0; i < own->childCount(); ++i)
            if (auto item = own->GetChild(i)->template GetComponent<T>()) found.push_back(item);
        _items = std::move(found);
    }

    void OpenItem(T& item) {
        if (!item.Open(_items)) return;
        if (std::find(_openedItems.begin(), _openedItems.end(), ::Engine::Ref<T>(&item)) ==
            _openedItems.end())
            _openedItems.emplace_back(&item);
    }
    void CloseItem(T& item) {
        if (!item.Close(_items)) return;
        auto it = std::find(_openedItems.begin(), _openedItems.end(), ::Engine::Ref<T>(&item));
        if (it != _openedItems.end()) _openedItems.erase(it);
    }
    void CloseAllItems() {
        for (const auto& item : Items(_items))
            if (item) CloseItem(*item);
    }

protected:
    void set_IsInitProcess(bool value) { _isInitProcess = value; }

    Items _items;
    Items _openedItems;

private:
    bool _isInitProcess = false;
};

template <class T>
void GroupBase<T>::Describe(::Engine::TypeBuilder<GroupBase<T>>& t) {
    t.Field("_items", &GroupBase<T>::_items).SerializeField();
}

template <class T>
void GroupItemBase<T>::Open() {
    if (_group)
        _group->OpenItem(static_cast<T&>(*this));
    else
        Open_Internal();
}

template <class T>
void GroupItemBase<T>::Close() {
    if (_group)
        _group->CloseItem(static_cast<T&>(*this));
    else
        Close_Internal();
}

}  // namespace Tarnwick::Components::Runtime
