#pragma once
// GroupItemBase<T>: an openable item of a GroupBase<T>. Open and Close go through the group when the
// item has one (the group keeps its record), and straight to the item's own opening otherwise.
// The code-side events onOpened and onClosed follow the designer lists _onOpen and _onClose only
// for items of a group, since the group's Init wires them.
#include "engine/core/base/event.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"

namespace Tarnwick::Components::Runtime {

template <class T>
class GroupBase;

template <class T>
class GroupItemBase : public ::Engine::ScriptBehaviour {
    ENGINE_GENERIC_TYPE(GroupItemBase, ::Engine::ScriptBehaviour,
                        "Tarnwick.Components.Runtime.GroupItemBase`1", "Tarnwick.Components.Runtime", T)

public:
    using Items = std::vector<::Engine::Ref<T>>;

    // Stores the group and wires the designer lists to the code-side events; returns the item.
    virtual T& Init(GroupBase<T>& group);
    virtual bool Close(const Items& otherItems) = 0;
    virtual bool Open(const Items& otherItems) = 0;
    virtual bool Open_Internal() = 0;
    virtual bool Close_Internal() = 0;

    void Open();
    void Close();

    ::Engine::Ref<GroupBase<T>> Group() const { return _group; }
    ::Engine::EventSink<>& onOpened() { return _onOpenedEvent; }
    ::Engine::EventSink<>& onClosed() { return _onClosedEvent; }
    ::Engine::CallbackList<>& OnOpenList() { return _onOpen; }
    ::Engine::CallbackList<>& OnCloseList() { return _onClose; }

protected:
    ::Engine::CallbackList<> _onOpen;
    ::Engine::CallbackList<> _onClose;
    ::Engine::Ref<GroupBase<T>> _group;

private:
    ::Engine::Event<> _onOpenedEvent;
    ::Engine::Event<> _onClosedEvent;
    bool _wired = false;
};

template <class T>
void GroupItemBase<T>::Describe(::Engine::TypeBuilder<GroupItemBase<T>>& t) {
    t.Field("_onOpen", &GroupItemBase<T>::_onOpen).SerializeField();
    t.Field("_onClose", &GroupItemBase<T>::_onClose).SerializeField();
}

template <class T>
T& GroupItemBase<T>::Init(GroupBase<T>& group) {
    _group = ::Engine::Ref<GroupBase<T>>(&group);
    // Wired once: a second Init (another group taking the item) must not double the events.
    if (!_wired) {
        _wired = true;
        _onOpen.AddListener([this] { _onOpenedEvent.Raise(); });
        _onClose.AddListener([this] { _onClosedEvent.Raise(); });
    }
    return static_cast<T&>(*this);
}

}  // namespace Tarnwick::Components::Runtime

#include "studio/components/group_base.h"
