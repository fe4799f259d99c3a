#pragma once
// Model events: named signals with or without one argument. A typed raise tells the typed handlers
// first and the argument-less ones after (the opposite of properties); the argument-less Invoke() of
// a plain typed event runs only the argument-less handlers; a preset event raised without an argument
// passes its preset. Events never save: State and DefaultState are not supported, a State write is ignored.
#include "engine/core/base/event.h"
#include "engine/core/type.h"
#include "studio/mvvm/data_model_member.h"
#include "studio/mvvm/event_interfaces.h"

namespace Tarnwick::MVVM::Runtime {

template <class T = void>
class DataModelEvent;

template <>
class DataModelEvent<void> : public DataModelMember, public virtual IDataModelEvent<void> {
    ENGINE_TYPE_PLAIN(DataModelEvent<void>, DataModelMember, "Tarnwick.MVVM.Runtime.DataModelEvent",
                      "Tarnwick.MVVM.Runtime")

public:
    bool SaveState() const override { return false; }
    ::Engine::Boxed State() const override;
    void set_State(const ::Engine::Boxed&) override {}
    ::Engine::Boxed DefaultState() const override;

    ::Engine::EventSink<>& Invoked() override { return _invoked; }
    void Invoke() override { RaiseInvoked(); }

protected:
    void RaiseInvoked() { _invoked.Raise(); }

    ::Engine::Event<> _invoked;
};

template <class T>
class DataModelEvent : public DataModelEvent<void>, public virtual IDataModelEvent<T> {
    ENGINE_GENERIC_TYPE(DataModelEvent, DataModelEvent<void>, "Tarnwick.MVVM.Runtime.DataModelEvent`1",
                        "Tarnwick.MVVM.Runtime", T)

public:
    using DataModelEvent<void>::Invoke;
    void Invoke(const T& invokeData) override {
        _genericInvoked.Raise(invokeData);
        RaiseInvoked();
    }
    ::Engine::EventSink<const T&>& GenericInvoked() override { return _genericInvoked; }
    const ::Engine::Type* GetGenericType() const override { return ::Engine::TypeOf<T>(); }

protected:
    ::Engine::Event<const T&> _genericInvoked;
};

template <class T>
void DataModelEvent<T>::Describe(::Engine::TypeBuilder<DataModelEvent<T>>&) {}

template <class T>
class DataModelEventPreset : public DataModelEvent<T> {
    ENGINE_GENERIC_TYPE(DataModelEventPreset, DataModelEvent<T>,
                        "Tarnwick.MVVM.Runtime.DataModelEventPreset`1", "Tarnwick.MVVM.Runtime", T)

public:
    using DataModelEvent<T>::Invoke;
    void Invoke() override {
        const T data = Preset;
        this->_genericInvoked.Raise(data);
        this->RaiseInvoked();
    }

    // The argument set by the designer.
    T Preset{};
};

template <class T>
void DataModelEventPreset<T>::Describe(::Engine::TypeBuilder<DataModelEventPreset<T>>& t) {
    t.Field("Preset", &DataModelEventPreset<T>::Preset).Public();
}

}  // namespace Tarnwick::MVVM::Runtime
