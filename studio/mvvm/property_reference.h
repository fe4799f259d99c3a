#pragma once
// Property<> and Property<T>: view-side references to a model property. Subscriptions go straight to
// the member's own events, so a subscriber stays on the member it subscribed to when a binder
// re-targets the reference.
#include "studio/mvvm/data_model_member_reference.h"
#include "studio/mvvm/data_model_property.h"
#include "studio/mvvm/fields_validation.h"
#include "studio/mvvm/property_interfaces.h"

namespace Tarnwick::MVVM::Runtime {

template <class T = void>
class Property;

template <>
class Property<void> : public DataModelMemberReference, public virtual IDataModelProperty<void> {
    ENGINE_RECORD_POLY(Property<void>, DataModelMemberReference, "Tarnwick.MVVM.Runtime.Property",
                       "Tarnwick.MVVM.Runtime")

public:
    Property() = default;
    explicit Property(const ::Engine::Ref<DataModelMember>& member) { set_Reference(member); }

    void OnAfterDeserialize() override {}
    ::Engine::Ref<DataModelMember> Reference() const override { return _property; }
    void set_Reference(const ::Engine::Ref<DataModelMember>& member) override {
        _property = ::Engine::RefCast<DataModelProperty<>>(member);
    }

    ::Engine::Boxed ObjectValue() const override { return Held(_property).ObjectValue(); }
    void set_ObjectValue(const ::Engine::Boxed& value) override { Held(_property).set_ObjectValue(value); }
    void InvokeUpdate() override { Held(_property).InvokeUpdate(); }
    VoidValueChangedEventSink& VoidValueChanged() override { return Held(_property).VoidValueChanged(); }

protected:
    ::Engine::Ref<DataModelProperty<>> _property;
};

template <class T>
class Property : public Property<void>, public virtual IDataModelProperty<T> {
    ENGINE_GENERIC_RECORD(Property, Property<void>, "Tarnwick.MVVM.Runtime.Property`1",
                          "Tarnwick.MVVM.Runtime", T)

public:
    using typename IReadOnlyProperty<T>::ValueChangedEvent;
    using typename IReadOnlyProperty<T>::ValueChangedEventSink;
    using Property<void>::Property;

    // Clears (with the validation error) a member of another kind or of a value type not usable as T.
    void OnAfterDeserialize() override {
        FieldsValidation::Validate(_property, ::Engine::TypeOf<T>(), &FieldsValidation::IsPropertyValid);
    }

    const T& Value() const override { return Typed().Value(); }
    void set_Value(const T& value) override { Typed().set_Value(value); }
    void SetValueWithoutNotify(const T& value) override { Typed().SetValueWithoutNotify(value); }
    const T& GetValue() const override { return Typed().GetValue(); }
    ValueChangedEventSink& ValueChanged() override { return Typed().ValueChanged(); }
    operator const T&() const { return Value(); }

private:
    DataModelProperty<T>& Typed() const { return As<DataModelProperty<T>>(_property); }
};

template <class T>
void Property<T>::Describe(::Engine::TypeBuilder<Property<T>>&) {}

}  // namespace Tarnwick::MVVM::Runtime
