#include "studio/core/serializable_reference_picker.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"

namespace Tarnwick::Common::Runtime {

void SerializableReferencePicker<void>::Describe(::Engine::TypeBuilder<SerializableReferencePicker>& t) {
    t.Implements<::Engine::SerializationHooks>();
    t.Field("_reference", &SerializableReferencePicker::_reference).SerializeField();
    t.Field("_typeBackupName", &SerializableReferencePicker::_typeBackupName).SerializeField();
}

bool SerializableReferencePicker<void>::IsValidValue() const {
    if (_reference.IsNull()) return true;
    const ::Engine::Type* type = _reference.GetType();
    return !type->IsAbstract() && !type->IsInterface() && !type->IsEngineObject() &&
           GetReferenceType()->IsAssignableFrom(type);
}

void SerializableReferencePicker<void>::CheckValue() const {
    if (IsValidValue()) return;
    throw ::Engine::InvalidOperationException(::Engine::Format(
        ReferencePickerText::NotValid, _reference.GetType()->FullName(), GetReferenceType()->FullName()));
}

void SerializableReferencePicker<void>::set_InternalReference(::Engine::Boxed value) {
    _reference = std::move(value);
    _typeBackupName = _reference.IsNull() ? std::string() : _reference.GetType()->Name();
    Revalidate();
}

void SerializableReferencePicker<void>::OnBeforeSerialize() {
    if (!_reference.IsNull()) _typeBackupName = _reference.GetType()->Name();
    Revalidate();
}

void SerializableReferencePicker<void>::Revalidate() {
    _isInvalidTrakingType = GetReferenceType()->IsEngineObject();
    _isInvalidValue = !IsValidValue();
    _isMissingValue = _reference.IsNull() && !_typeBackupName.empty();
}

}  // namespace Tarnwick::Common::Runtime
