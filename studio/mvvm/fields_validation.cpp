/*
 * Decides whether an object may stay in a typed reference. The kind checks test the member's class
 * with dynamic_cast and leave the value type to TypeAssignable; they share the Validator
 * signature, so Validate can be given whichever one suits the reference.
 */
#include "studio/mvvm/fields_validation.h"

#include "studio/mvvm/data_model_collection_property.h"
#include "studio/mvvm/data_model_event.h"
#include "studio/mvvm/data_model_property.h"
#include "studio/mvvm/data_model_tag.h"

namespace Tarnwick::MVVM::Runtime {

bool FieldsValidation::TypeAssignable(const ::Engine::Object* member, const ::Engine::Type* type) {
    const auto* m = dynamic_cast<const DataModelMember*>(member);
    // A destroyed member or a missing target type counts as a mismatch, not as an error.
    if (!m || m->IsDestroyed() || !type) return false;
    const ::Engine::Type* valueType = m->GetGenericType();
    // The target must accept the value type: an int property does not fit a float reference,
    // because no numeric conversion is considered.
    return valueType && type->IsAssignableFrom(valueType);
}

bool FieldsValidation::IsPropertyValid(const ::Engine::Object* object, const ::Engine::Type* type) {
    return dynamic_cast<const DataModelProperty<>*>(object) && TypeAssignable(object, type);
}

bool FieldsValidation::IsEventValid(const ::Engine::Object* object, const ::Engine::Type* type) {
    return dynamic_cast<const DataModelEvent<>*>(object) && TypeAssignable(object, type);
}

bool FieldsValidation::IsTagValid(const ::Engine::Object* object, const ::Engine::Type* type) {
    return dynamic_cast<const DataModelTag<>*>(object) && TypeAssignable(object, type);
}

// Both casts are needed, as the collection interface alone does not make an object a
// DataModelProperty.
bool FieldsValidation::IsCollectionPropertyValid(const ::Engine::Object* object, const ::Engine::Type* type) {
    return dynamic_cast<const DataModelProperty<>*>(object) &&
           dynamic_cast<const IDataModelCollectionProperty<>*>(object) && TypeAssignable(object, type);
}

}  // namespace Tarnwick::MVVM::Runtime
