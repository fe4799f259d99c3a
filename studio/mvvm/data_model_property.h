#pragma once
// Model properties: members that hold one value, notify on change and may give it to the saved state.
//   DataModelProperty<>           untyped side: VoidValueChanged, ObjectValue, InvokeUpdate
//   GenericDataModelProperty<T>   saving flag, equality, save eligibility (also the base of collections)
//   DataModelProperty<T>          value, default, typed notification
// Notifying set: an equal value (DefaultEquality) changes nothing; otherwise the value is stored,
// then VoidValueChanged(), then ValueChanged(old, new) with new read after the untyped handlers ran.
// A forced update does the same with the current value as old. Handlers added during a notification
// run from the next one; a throwing handler stops the notification (the value is already stored).
#include <utility>

#include "engine/core/base/event.h"
#include "engine/core/type.h"
#include "studio/mvvm/data_model_member.h"
#include "studio/mvvm/equality_comparer.h"
#include "studio/mvvm/property_interfaces.h"

namespace Tarnwick::MVVM::Runtime {

template <class T = void>
class DataModelProperty;

template <>
class DataModelProperty<void> : public DataModelMember, public virtual IDataModelProperty<void> {
    ENGINE_TYPE(DataModelProperty<void>, DataModelMember, "Tarnwick.MVVM.Runtime.DataModelProperty",
                "Tarnwick.MVVM.Runtime")

public:
    VoidValueChangedEventSink& VoidValueChanged() override { return _voidValueChanged; }
    void InvokeUpdate() override { RaiseVoidValueChanged(); }
    // Whether the value type may go into a saved state at all.
    virtual bool ValueTypeIsValidForSaving() const = 0;

protected:
    // The base raise, never an overriding InvokeUpdate.
    void RaiseVoidValueChanged() { _voidValueChanged.Raise(); }

    VoidValueChangedEvent _voidValueChanged;
};

template <class T>
class GenericDataModelProperty : public DataModelProperty<void> {
    ENGINE_GENERIC_TYPE(GenericDataModelProperty, DataModelProperty<void>,
                        "Tarnwick.MVVM.Runtime.GenericDataModelProperty`1", "Tarnwick.MVVM.Runtime", T)

public:
    // The default equality of T, one shared instance.
    struct EqualityComparer {
        static const EqualityComparer& Default() {
            static const EqualityComparer instance;
            return instance;
        }
        bool Equals(const T& x, const T& y) const { return DefaultEquality<T>::Equals(x, y); }
    };

    bool SaveState() const override { return _saveState && ValueTypeIsValidForSaving(); }
    const ::Engine::Type* GetGenericType() const override { return ::Engine::TypeOf<T>(); }
    // Serializable (numbers, bool, text, enumerations, records) and not an engine object.
    bool ValueTypeIsValidForSaving() const override {
        const ::Engine::Type* t = ::Engine::TypeOf<T>();
        return t->IsSerializable() && !t->IsEngineObject();
    }
    ::Engine::Boxed ObjectValue() const override { return State(); }
    void set_ObjectValue(const ::Engine::Boxed& value) override { set_State(value); }

    // The designer's saving flag.
    bool SaveStateFlag() const { return _saveState; }
    void set_SaveStateFlag(bool value) { _saveState = value; }

protected:
    bool _saveState = false;
};

template <class T>
void GenericDataModelProperty<T>::Describe(::Engine::TypeBuilder<GenericDataModelProperty<T>>& t) {
    t.Field("_saveState", &GenericDataModelProperty<T>::_saveState).SerializeField();
}

template <class T>
class DataModelProperty : public GenericDataModelProperty<T>, public virtual IDataModelProperty<T> {
    ENGINE_GENERIC_TYPE(DataModelProperty, GenericDataModelProperty<T>,
                        "Tarnwick.MVVM.Runtime.DataModelProperty`1", "Tarnwick.MVVM.Runtime", T)

public:
    using typename IReadOnlyProperty<T>::ValueChangedEvent;
    using typename IReadOnlyProperty<T>::ValueChangedEventSink;
    using typename IReadOnlyProperty<T>::ValueChangedCallback;
    using Comparer = typename GenericDataModelProperty<T>::EqualityComparer;

    const T& Value() const override { return _value; }
    void set_Value(const T& value) override {
        if (Comparer::Default().Equals(_value, value)) return;
        T old = std::move(_value);
        _value = value;
        Notify(old);
    }
    void SetValueWithoutNotify(const T& value) override { _value = value; }
    const T& GetValue() const override { return _value; }
    ValueChangedEventSink& ValueChanged() override { return _valueChanged; }
    void InvokeUpdate() override {
        T old = _value;
        Notify(old);
    }

    ::Engine::Boxed State() const override { return ::Engine::Boxed::From(_value); }
    // A box of exactly T (an enumeration and its underlying integer are interchangeable); none for a
    // value type is a NullReferenceException, another type an InvalidCastException; then the notifying set.
    void set_State(const ::Engine::Boxed& value) override { set_Value(value.Get<T>()); }
    ::Engine::Boxed DefaultState() const override { return ::Engine::Boxed::From(_defaultValue); }
    void CheckState(const ::Engine::Boxed& value) const override { (void)value.Get<T>(); }
    const ::Engine::Type* StateType() const override { return ::Engine::TypeOf<T>(); }

    // The designer's default value.
    const T& DefaultValue() const { return _defaultValue; }
    void set_DefaultValue(const T& value) { _defaultValue = value; }

private:
    void Notify(const T& old) {
        this->RaiseVoidValueChanged();
        if (_valueChanged.IsEmpty()) return;
        const T current = _value;
        _valueChanged.Raise(old, current);
    }

    ValueChangedEvent _valueChanged;
    T _value{};
    T _defaultValue{};
};

template <class T>
void DataModelProperty<T>::Describe(::Engine::TypeBuilder<DataModelProperty<T>>& t) {
    t.Field("_value", &DataModelProperty<T>::_value).SerializeField();
    t.Field("_defaultValue", &DataModelProperty<T>::_defaultValue).SerializeField();
}

}  // namespace Tarnwick::MVVM::Runtime
