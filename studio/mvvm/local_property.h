#pragma once
// LocalProperty<T>: an observable value outside any model, with the same contract as a model property:
// an equal value notifies nobody, a change calls VoidValueChanged() then ValueChanged(old, new), a
// forced update passes the current value as both, SetValueWithoutNotify is silent. No identity, no
// default, no saved state. Owners may hand out only IReadOnlyProperty<T>.
#include <utility>

#include "engine/core/base/event.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/boxed.h"
#include "studio/mvvm/equality_comparer.h"
#include "studio/mvvm/property_interfaces.h"

namespace Tarnwick::MVVM::Runtime {

template <class T>
class LocalProperty : public virtual IDataModelProperty<T> {
public:
    using typename IReadOnlyProperty<T>::ValueChangedEvent;
    using typename IReadOnlyProperty<T>::ValueChangedEventSink;
    using typename IReadOnlyProperty<T>::ValueChangedCallback;

    LocalProperty() = default;
    // Stores the value without notifying anyone.
    explicit LocalProperty(T value) : _value(std::move(value)) {}
    // Subscribes the handler; the value is the default of T.
    explicit LocalProperty(ValueChangedCallback callback) { _valueChanged.Add(std::move(callback)); }
    LocalProperty(const LocalProperty&) = delete;
    LocalProperty& operator=(const LocalProperty&) = delete;
    virtual ~LocalProperty() = default;

    const T& Value() const override { return _value; }
    void set_Value(const T& value) override {
        if (DefaultEquality<T>::Equals(_value, value)) return;
        T old = std::move(_value);
        _value = value;
        InvokeUpdate(old);
    }
    void SetValueWithoutNotify(const T& value) override { _value = value; }
    // A box of exactly T (an enumeration and its underlying integer are interchangeable); none for a
    // value type is a NullReferenceException. The value is unchanged when the box does not fit.
    ::Engine::Boxed ObjectValue() const override { return ::Engine::Boxed::From(_value); }
    void set_ObjectValue(const ::Engine::Boxed& value) override { set_Value(value.Get<T>()); }
    void InvokeUpdate() override {
        T old = _value;
        InvokeUpdate(old);
    }
    IDataModelVoidProperty::VoidValueChangedEventSink& VoidValueChanged() override {
        return _voidValueChanged;
    }
    const T& GetValue() const override { return _value; }
    ValueChangedEventSink& ValueChanged() override { return _valueChanged; }

    operator const T&() const { return _value; }

    // Back to value with no subscribers, silently: for statics that tests reset.
    void Reset(const T& value = T{}) {
        _value = value;
        _valueChanged.Clear();
        _voidValueChanged.Clear();
    }

private:
    void InvokeUpdate(const T& oldValue) {
        _voidValueChanged.Raise();
        if (_valueChanged.IsEmpty()) return;
        const T current = _value;
        _valueChanged.Raise(oldValue, current);
    }

    ValueChangedEvent _valueChanged;
    IDataModelVoidProperty::VoidValueChangedEvent _voidValueChanged;
    T _value{};
};

}  // namespace Tarnwick::MVVM::Runtime
