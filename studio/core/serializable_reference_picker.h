#pragma once
// SerializableReferencePicker<T>: an inline value of a chosen concrete subclass of T, held by
// reference with its own type, so the subclass keeps its own fields. _typeBackupName keeps the
// short name of the value's type at the last save, so a value whose type was lost shows as missing.
//
// Value: none for no value; InvalidOperationException "Value of type {0} is not valid for {1}" when the
// value's type is abstract, an interface, an engine object, or not derived from T; else the value.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/serialization_hooks.h"
#include "engine/core/boxed.h"
#include "engine/core/type.h"

namespace Tarnwick::Common::Runtime {

namespace ReferencePickerText {
inline constexpr const char* NotValid = "Value of type {0} is not valid for {1}";
}

template <class T = void>
class SerializableReferencePicker;

// The untyped base: SerializableReferencePicker<>.
template <>
class SerializableReferencePicker<void> : public ::Engine::SerializationHooks {
    ENGINE_RECORD_POLY(SerializableReferencePicker, void,
                       "Tarnwick.Common.Runtime.SerializableReferencePicker", "Tarnwick.Common.Runtime")
    ~SerializableReferencePicker() override = default;

    const ::Engine::Boxed& InternalReference() const { return _reference; }
    // Editor: stores the value and its type's short name (empty for none), then re-validates.
    void set_InternalReference(::Engine::Boxed value);

    // Validation flags for the editor, recomputed before each save and on each set.
    bool isInvalidTrakingType() const { return _isInvalidTrakingType; }
    bool isInvalidValue() const { return _isInvalidValue; }
    bool isMissingValue() const { return _isMissingValue; }

    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override {}
    virtual const ::Engine::Type* GetReferenceType() const = 0;

protected:
    // Throws the not-valid error unless the value is none or a concrete T.
    void CheckValue() const;

private:
    bool IsValidValue() const;
    void Revalidate();

    ::Engine::Boxed _reference;
    std::string _typeBackupName;
    bool _isInvalidTrakingType = false;
    bool _isInvalidValue = false;
    bool _isMissingValue = false;
};

template <class T>
class SerializableReferencePicker : public SerializableReferencePicker<void> {
    ENGINE_GENERIC_RECORD(SerializableReferencePicker, SerializableReferencePicker<void>,
                          "Tarnwick.Common.Runtime.SerializableReferencePicker`1", "Tarnwick.Common.Runtime",
                          T)

    SerializableReferencePicker() = default;
    explicit SerializableReferencePicker(const std::shared_ptr<T>& value) {
        set_InternalReference(::Engine::Boxed::From(value));
    }

    std::shared_ptr<T> Value() const {
        CheckValue();
        return InternalReference().template Get<std::shared_ptr<T>>();
    }
    operator std::shared_ptr<T>() const { return Value(); }

    // Runs action(Value) when there is a value.
    template <class F>
    void IfNotNull(F&& action) const {
        if (auto value = Value()) std::invoke(std::forward<F>(action), value);
    }

    const ::Engine::Type* GetReferenceType() const override { return ::Engine::TypeOf<T>(); }
};

template <class T>
void SerializableReferencePicker<T>::Describe(::Engine::TypeBuilder<SerializableReferencePicker>&) {}

}  // namespace Tarnwick::Common::Runtime
