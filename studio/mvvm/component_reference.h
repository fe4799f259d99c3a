#pragma once
// ComponentReference<T>: a designer reference to a component, set directly or read from a model
// property (one holding a T, or one holding any component and kept only when it is a T).
//
// VoidValueChanged fires on SetDirectReference and, in a property kind, whenever that kind's model
// property changes. The reference listens to the member only while it has subscribers: the first
// subscriber attaches the listener (an empty property fails with a NullReferenceException and adds
// nobody), the last one leaving detaches it from the member it was attached to. Copies share the
// subscribers and the listener; a clone made by Instantiate starts with none.
#include <memory>
#include <utility>

#include "engine/core/base/delegate.h"
#include "engine/core/base/event.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/component.h"
#include "engine/core/enum_type.h"
#include "engine/core/ref.h"
#include "engine/core/text/format.h"
#include "engine/core/type.h"
#include "studio/mvvm/data_model_property.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::MVVM::Runtime {

enum class ComponentReferenceType {
    DirectReference = 0,
    LinkReference = 1,
    MVVMPropertyReference = 2,
    MVVMComponentReference = 3
};
ENGINE_ENUM(ComponentReferenceType, "Tarnwick.MVVM.Runtime.ComponentReferenceType", "Tarnwick.MVVM.Runtime",
            DirectReference, LinkReference, MVVMPropertyReference, MVVMComponentReference)

namespace ComponentReferenceText {
inline constexpr const char* OutOfRange =
    "Specified argument was out of the range of valid values. (Parameter '{0}')";
}  // namespace ComponentReferenceText

template <class T>
class ComponentReference {
    ENGINE_GENERIC_RECORD(ComponentReference, void, "Tarnwick.MVVM.Runtime.ComponentReference`1",
                          "Tarnwick.MVVM.Runtime", T)

public:
    using RefrenceType = ComponentReferenceType;
    using Handler = ::Engine::Delegate<void()>;

    // The subscription side of VoidValueChanged (add and remove go through the reference).
    class VoidValueChangedEvent {
    public:
        explicit VoidValueChangedEvent(ComponentReference& owner) : _owner(owner) {}
        ::Engine::EventToken Add(Handler handler) { return _owner.AddSubscriber(std::move(handler)); }
        template <class C, class M>
        ::Engine::EventToken Add(C* target, M method) {
            return Add(Handler::Of(target, method));
        }
        bool Remove(const Handler& handler) {
            return _owner.RemoveSubscriber([&](auto& e) { return e.Remove(handler); });
        }
        bool Remove(::Engine::EventToken token) {
            return _owner.RemoveSubscriber([&](auto& e) { return e.Remove(token); });
        }
        template <class C, class M>
        bool Remove(C* target, M method) {
            return Remove(Handler::Of(target, method));
        }
        ::Engine::EventToken operator+=(Handler handler) { return Add(std::move(handler)); }
        VoidValueChangedEvent& operator-=(const Handler& handler) {
            Remove(handler);
            return *this;
        }
        VoidValueChangedEvent& operator-=(::Engine::EventToken token) {
            Remove(token);
            return *this;
        }
        std::size_t Count() const { return _owner._listeners->subscribers.Count(); }

    private:
        ComponentReference& _owner;
    };

    ComponentReference() = default;
    explicit ComponentReference(::Engine::Ref<T> direct) : _directReference(std::move(direct)) {}

    RefrenceType GetRefrenceType() const { return _refrenceType; }
    bool InPropertyMode() const {
        return _refrenceType == RefrenceType::MVVMPropertyReference ||
               _refrenceType == RefrenceType::MVVMComponentReference;
    }

    ::Engine::Ref<T> Reference() const {
        switch (_refrenceType) {
            case RefrenceType::DirectReference:
                return _directReference;
            case RefrenceType::MVVMPropertyReference:
                return _mvvmProperty.HasReference() ? _mvvmProperty.Value() : ::Engine::Ref<T>();
            case RefrenceType::MVVMComponentReference:
                return _mvvmComponentProperty.HasReference()
                           ? ::Engine::RefCast<T>(_mvvmComponentProperty.Value())
                           : ::Engine::Ref<T>();
            case RefrenceType::LinkReference:
                return {};
        }
        throw ::Engine::ArgumentOutOfRangeException(
            ::Engine::Format(ComponentReferenceText::OutOfRange, "_refrenceType"), "_refrenceType");
    }
    operator ::Engine::Ref<T>() const { return Reference(); }

    // Switches to the direct kind with the component, then calls the subscribers (also when the
    // component is the one already held).
    void SetDirectReference(::Engine::Ref<T> value) {
        if (InPropertyMode()) Detach();
        _refrenceType = RefrenceType::DirectReference;
        _directReference = std::move(value);
        _listeners->subscribers.Raise();
    }

    VoidValueChangedEvent VoidValueChanged() { return VoidValueChangedEvent(*this); }

    // Designer-side setup (loaders, tools, tests).
    Property<::Engine::Ref<T>>& MVVMProperty() { return _mvvmProperty; }
    Property<::Engine::Ref<::Engine::Component>>& MVVMComponentProperty() { return _mvvmComponentProperty; }
    // Present subscribers move to the new kind's property (an empty one fails with a
    // NullReferenceException after the switch, leaving them unattached).
    void set_RefrenceType(RefrenceType kind) {
        if (InPropertyMode()) Detach();
        _refrenceType = kind;
        if (!_listeners->subscribers.IsEmpty()) Attach();
    }

private:
    // Shared by copies: the subscribers and the member the listener sits on.
    struct Listeners {
        ::Engine::Event<> subscribers;  // raised by the holder
        ::Engine::Ref<DataModelProperty<>> member;
        ::Engine::EventToken token = 0;
        bool attached = false;
    };

    ::Engine::EventToken AddSubscriber(Handler handler) {
        if (_listeners->subscribers.IsEmpty()) Attach();
        return _listeners->subscribers.Add(std::move(handler));
    }
    template <class F>
    bool RemoveSubscriber(F remove) {
        const bool removed = remove(_listeners->subscribers);
        if (removed && _listeners->subscribers.IsEmpty()) Detach();
        return removed;
    }

    Property<void>* ModeProperty() {
        if (_refrenceType == RefrenceType::MVVMPropertyReference) return &_mvvmProperty;
        if (_refrenceType == RefrenceType::MVVMComponentReference) return &_mvvmComponentProperty;
        return nullptr;
    }
    void Attach() {
        Property<void>* property = ModeProperty();
        if (!property) return;
        std::weak_ptr<Listeners> weak = _listeners;
        // Throws for an empty property before anything is recorded.
        const ::Engine::EventToken token = property->VoidValueChanged().Add([weak] {
            if (auto listeners = weak.lock()) listeners->subscribers.Raise();
        });
        _listeners->member = ::Engine::RefCast<DataModelProperty<>>(property->Reference());
        _listeners->token = token;
        _listeners->attached = true;
    }
    void Detach() {
        if (!_listeners->attached) return;
        if (auto* member = _listeners->member.Get()) member->VoidValueChanged().Remove(_listeners->token);
        _listeners->member.Reset();
        _listeners->attached = false;
    }

    RefrenceType _refrenceType = RefrenceType::DirectReference;
    ::Engine::Ref<T> _directReference;
    Property<::Engine::Ref<T>> _mvvmProperty;
    Property<::Engine::Ref<::Engine::Component>> _mvvmComponentProperty;
    std::shared_ptr<Listeners> _listeners = std::make_shared<Listeners>();
};

template <class T>
void ComponentReference<T>::Describe(::Engine::TypeBuilder<ComponentReference<T>>& t) {
    t.Field("_refrenceType", &ComponentReference<T>::_refrenceType).SerializeField();
    t.Field("_directReference", &ComponentReference<T>::_directReference).SerializeField();
    t.Field("_mvvmProperty", &ComponentReference<T>::_mvvmProperty).SerializeField();
    t.Field("_mvvmComponentProperty", &ComponentReference<T>::_mvvmComponentProperty).SerializeField();
}

}  // namespace Tarnwick::MVVM::Runtime
