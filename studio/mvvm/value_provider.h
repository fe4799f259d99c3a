#pragma once
// ValueProvider<T>: a designer setting that is either a fixed value or a live model property.
//   value mode     Value reads and writes the provider's own value and notifies nobody; its events
//                  and InvokeUpdate are not supported (a fixed value never changes by itself).
//   property mode  everything forwards to the held Property<T> reference, so writes notify by the
//                  model's rules and an empty reference fails value access with a NullReferenceException.
// A provider nobody initialised is in property mode; the value constructor gives value mode. Copies
// share one Property<T> reference object, so re-pointing it (binding) reaches every copy.
#include <memory>
#include <utility>

#include "engine/core/base/exceptions.h"
#include "engine/core/boxed.h"
#include "engine/core/enum_type.h"
#include "engine/core/type.h"
#include "studio/mvvm/property_interfaces.h"
#include "studio/mvvm/property_reference.h"

namespace Tarnwick::MVVM::Runtime {

enum class ValueProviderMode { Property = 0, Value = 1 };
ENGINE_ENUM(ValueProviderMode, "Tarnwick.MVVM.Runtime.ValueProviderMode", "Tarnwick.MVVM.Runtime", Property,
            Value)

namespace ValueProviderText {
inline constexpr const char* NotSupported = "Specified method is not supported.";
}  // namespace ValueProviderText

// What the binding machinery sees of any provider.
class IValueProvider {
    ENGINE_INTERFACE(IValueProvider, "Tarnwick.MVVM.Runtime.IValueProvider", "Tarnwick.MVVM.Runtime")

public:
    using UntypedProperty = ::Tarnwick::MVVM::Runtime::Property<>;

    virtual ~IValueProvider() = default;
    virtual bool InPropertyMode() const = 0;
    // The reference object held by the provider (shared by its copies); never null.
    virtual std::shared_ptr<UntypedProperty> Property() const = 0;
};

template <class T>
class ValueProvider : public virtual IDataModelProperty<T>, public IValueProvider {
    ENGINE_GENERIC_RECORD(ValueProvider, void, "Tarnwick.MVVM.Runtime.ValueProvider`1",
                          "Tarnwick.MVVM.Runtime", T)

public:
    using Mode = ValueProviderMode;
    using PropertyReference = ::Tarnwick::MVVM::Runtime::Property<T>;
    using typename IReadOnlyProperty<T>::ValueChangedEvent;
    using typename IReadOnlyProperty<T>::ValueChangedEventSink;

    // Property mode with an empty reference.
    ValueProvider() = default;
    // Value mode with the given value and no property.
    explicit ValueProvider(T value) : _mode(Mode::Value), _value(std::move(value)) {}
    // Property mode on the given reference object (shared, not copied).
    explicit ValueProvider(std::shared_ptr<PropertyReference> property) : _property(std::move(property)) {}

    ValueProvider(const ValueProvider&) = default;
    ValueProvider& operator=(const ValueProvider&) = default;
    ~ValueProvider() override = default;

    Mode GetMode() const { return _mode; }
    bool InPropertyMode() const override { return _mode == Mode::Property; }
    std::shared_ptr<UntypedProperty> Property() const override { return Shared(); }
    // The typed reference object (property mode's source).
    std::shared_ptr<PropertyReference> TypedProperty() const { return Shared(); }

    const T& Value() const override {
        switch (_mode) {
            case Mode::Property:
                return Shared()->Value();
            case Mode::Value:
                return _value;
        }
        throw ::Engine::NotSupportedException(ValueProviderText::NotSupported);
    }
    void set_Value(const T& value) override {
        switch (_mode) {
            case Mode::Property:
                Shared()->set_Value(value);
                return;
            case Mode::Value:
                _value = value;
                return;
        }
        throw ::Engine::NotSupportedException(ValueProviderText::NotSupported);
    }
    // Value mode stores silently; property mode writes the property without notifying.
    void SetValueWithoutNotify(const T& value) override {
        switch (_mode) {
            case Mode::Property:
                Shared()->SetValueWithoutNotify(value);
                return;
            case Mode::Value:
                _value = value;
                return;
        }
        throw ::Engine::NotSupportedException(ValueProviderText::NotSupported);
    }
    const T& GetValue() const override { return Value(); }
    operator const T&() const { return Value(); }

    // Reading boxes Value; writing unboxes exactly (InvalidCastException, NullReferenceException for
    // none into a value type) and then writes Value.
    ::Engine::Boxed ObjectValue() const override { return ::Engine::Boxed::From(Value()); }
    void set_ObjectValue(const ::Engine::Boxed& value) override { set_Value(value.Get<T>()); }

    IDataModelVoidProperty::VoidValueChangedEventSink& VoidValueChanged() override {
        return PropertyModeOnly().VoidValueChanged();
    }
    ValueChangedEventSink& ValueChanged() override { return PropertyModeOnly().ValueChanged(); }
    void InvokeUpdate() override { PropertyModeOnly().InvokeUpdate(); }

private:
    const std::shared_ptr<PropertyReference>& Shared() const {
        if (!_property) _property = std::make_shared<PropertyReference>();  // content wrote null
        return _property;
    }
    PropertyReference& PropertyModeOnly() const {
        if (_mode != Mode::Property) throw ::Engine::NotSupportedException(ValueProviderText::NotSupported);
        return *Shared();
    }

    Mode _mode = Mode::Property;
    mutable std::shared_ptr<PropertyReference> _property = std::make_shared<PropertyReference>();
    T _value{};
};

template <class T>
void ValueProvider<T>::Describe(::Engine::TypeBuilder<ValueProvider<T>>& t) {
    t.template Implements<IValueProvider>();
    t.Field("_mode", &ValueProvider<T>::_mode).SerializeField();
    t.Field("_property", &ValueProvider<T>::_property).SerializeField();
    t.Field("_value", &ValueProvider<T>::_value).SerializeField();
}

}  // namespace Tarnwick::MVVM::Runtime
