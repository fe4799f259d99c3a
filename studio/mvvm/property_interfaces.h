#pragma once
// The read, write and untyped sides of every observable value: model properties, view-side
// references and local properties. IDataModelProperty<> is the untyped side, IDataModelProperty<T>
// the typed one. Handlers are added and removed on the returned events (compare-and-swap lists).
#include "engine/core/base/delegate.h"
#include "engine/core/base/event.h"
#include "engine/core/boxed.h"

namespace Tarnwick::MVVM::Runtime {

class IDataModelVoidProperty {
public:
    using VoidValueChangedCallback = ::Engine::Delegate<void()>;
    using VoidValueChangedEvent = ::Engine::Event<>;
    using VoidValueChangedEventSink = ::Engine::EventSink<>;

    virtual ~IDataModelVoidProperty() = default;
    virtual VoidValueChangedEventSink& VoidValueChanged() = 0;
};

template <class T = void>
class IDataModelProperty;

template <>
class IDataModelProperty<void> : public virtual IDataModelVoidProperty {
public:
    virtual ::Engine::Boxed ObjectValue() const = 0;
    virtual void set_ObjectValue(const ::Engine::Boxed& value) = 0;
    virtual void InvokeUpdate() = 0;
};

template <class T>
class IReadOnlyProperty : public virtual IDataModelVoidProperty {
public:
    // (old value, new value)
    using ValueChangedCallback = ::Engine::Delegate<void(const T&, const T&)>;
    using ValueChangedEvent = ::Engine::Event<const T&, const T&>;
    using ValueChangedEventSink = ::Engine::EventSink<const T&, const T&>;

    virtual const T& GetValue() const = 0;
    virtual ValueChangedEventSink& ValueChanged() = 0;
};

template <class T>
class IDataModelProperty : public virtual IDataModelProperty<void>, public virtual IReadOnlyProperty<T> {
public:
    virtual const T& Value() const = 0;
    virtual void set_Value(const T& value) = 0;
    virtual void SetValueWithoutNotify(const T& value) = 0;
};

}  // namespace Tarnwick::MVVM::Runtime
