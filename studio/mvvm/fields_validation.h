#pragma once
// FieldsValidation: the check every typed view-side reference runs after it is loaded. A reference that
// holds a member of the wrong kind, or whose value type cannot be used as the target type, is cleared
// with the error "DataModelFieldValidator: invalid type reference, ...".
#include "engine/core/debug.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/text/format.h"
#include "studio/mvvm/mvvm_messages.h"

namespace Tarnwick::MVVM::Runtime {

struct FieldsValidation {
    using Validator = bool (*)(const ::Engine::Object* object, const ::Engine::Type* targetType);

    template <class T>
    static void Validate(::Engine::Ref<T>& reference, const ::Engine::Type* targetType, Validator validator) {
        const ::Engine::Object* object = reference.GetObject();
        if (!object || validator(object, targetType)) return;
        ::Engine::Debug::LogError(::Engine::Format(Messages::InvalidTypeReference,
                                                   object->GetType()->FullName(), targetType->FullName()));
        reference.Reset();
    }

    static bool IsPropertyValid(const ::Engine::Object* object, const ::Engine::Type* type);
    static bool IsEventValid(const ::Engine::Object* object, const ::Engine::Type* type);
    static bool IsTagValid(const ::Engine::Object* object, const ::Engine::Type* type);
    static bool IsCollectionPropertyValid(const ::Engine::Object* object, const ::Engine::Type* type);
    // The member is present and its value type can be used where type is expected.
    static bool TypeAssignable(const ::Engine::Object* member, const ::Engine::Type* type);
};

}  // namespace Tarnwick::MVVM::Runtime
