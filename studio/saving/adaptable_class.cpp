/*
 * Fills a record with its declared defaults through the engine's member descriptions.
 * SetDefaultValue walks the members of the record's dynamic type, writes fixed defaults straight
 * into their fields, and asks GetValueFromValueProvider for the value of each provider member.
 * Describe ties it to the step before deserialization, so values found in the file are written
 * later and win.
 */
#include "studio/saving/adaptable_class.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"
#include "engine/serialization/on_deserializing.h"
#include "studio/saving/saving_messages.h"

namespace Tarnwick::Saving::Runtime {

::Engine::Instance AdaptableClass::Self() {
    // dynamic_cast to void* gives the address of the most derived object, which is the one
    // GetType() describes; plain this could point at a base part inside it.
    return ::Engine::Instance(dynamic_cast<void*>(this), GetType());
}

void AdaptableClass::SetDefaultValue() {
    const ::Engine::Type* type = GetType();
    const ::Engine::Instance self = Self();
    for (const ::Engine::MemberInfo* member : type->Members()) {
        if (member->Kind() == ::Engine::MemberKind::Field) {
            if (const auto* adapted = member->Attribute<AdaptedValueAttribute>())
                static_cast<const ::Engine::FieldInfo*>(member)->Set(self, adapted->value);
        }
        // Not an else: a field may carry both attributes, and its own default is then written
        // before it is read as a provider.
        if (const auto* provider = member->Attribute<AdaptedValueProviderAttribute>()) {
            const ::Engine::FieldInfo* target = type->FindField(provider->targetFieldName);
            // Throwing here leaves the defaults of earlier members already written.
            if (!target || !target->IsPublic())
                throw ::Engine::ArgumentException(
                    ::Engine::Format(SavingText::NoPublicField, provider->targetFieldName, type->FullName()));
            target->Set(self, GetValueFromValueProvider(*member));
        }
    }
}

::Engine::Boxed AdaptableClass::GetValueFromValueProvider(const ::Engine::MemberInfo& member) {
    const ::Engine::Instance self = Self();
    switch (member.Kind()) {
        case ::Engine::MemberKind::Field:
            return static_cast<const ::Engine::FieldInfo&>(member).Get(self);
        case ::Engine::MemberKind::Method: {
            const auto& method = static_cast<const ::Engine::MethodInfo&>(member);
            // A method with parameters leaves the switch and ends in the same exception as an
            // unsupported member kind.
            if (method.ParameterCount() != 0) break;
            return method.Invoke(self);
        }
        case ::Engine::MemberKind::Property:
            return static_cast<const ::Engine::PropertyInfo&>(member).GetValue(self);
    }
    throw ::Engine::ArgumentException(SavingText::WrongMemberType);
}

void AdaptableClass::Describe(::Engine::TypeBuilder<AdaptableClass>& t) {
    t.SaveRecord();
    t.Method("SetDefaultValue", &AdaptableClass::SetDefaultValue).Attribute(::Engine::OnDeserializing{});
}

}  // namespace Tarnwick::Saving::Runtime
