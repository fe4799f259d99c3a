/*
 * Applies the designer attributes at run time and fingerprints a model. GetModel uses reflection
 * to turn a member name into the model it yields, and the IsValidObject overloads check the kind
 * of an object before a shared template applies the accept mode. The hash at the end folds the
 * GUID and name of the members, in order, into 128 bits.
 */
#include "studio/mvvm/member_constraints.h"

#include <algorithm>

#include "engine/core/base/exceptions.h"
#include "engine/core/debug.h"
#include "engine/core/member_info.h"
#include "engine/core/text/format.h"
#include "studio/mvvm/data_model_event.h"
#include "studio/mvvm/data_model_tag.h"
#include "studio/mvvm/mvvm_hash_utility.h"
#include "studio/mvvm/mvvm_messages.h"

namespace Tarnwick::MVVM::Runtime {

::Engine::Ref<DataModel> MemberConstraints::GetModel(const ModelConstraintAttribute& attribute,
                                                     ::Engine::Object& target) {
    // Only members declared by the class at hand are compared, so the most derived declaration of
    // a name wins over those in its bases.
    const ::Engine::MemberInfo* found = nullptr;
    for (const ::Engine::Type* t = target.GetType(); t && !found; t = t->BaseType())
        for (const ::Engine::MemberInfo* m : t->Members())
            if (m->DeclaringType() == t && m->Name() == attribute._dataModelPath) {
                // A static method is passed over and the search goes on, so an instance member of
                // the same name can still be found.
                if (auto* method = dynamic_cast<const ::Engine::MethodInfo*>(m); method && method->IsStatic())
                    continue;
                found = m;
                // Leaves only the inner loop; the test of found ends the walk up the bases.
                break;
            }
    const ::Engine::Instance instance(target);
    ::Engine::Boxed value;
    // With nothing found, each cast yields null and control falls to the throw with an empty name.
    // A method that takes parameters ends there too, under its own name.
    if (auto* field = dynamic_cast<const ::Engine::FieldInfo*>(found))
        value = field->Get(instance);
    else if (auto* method = dynamic_cast<const ::Engine::MethodInfo*>(found);
             method && method->ParameterCount() == 0)
        value = method->Invoke(instance);
    else if (auto* property = dynamic_cast<const ::Engine::PropertyInfo*>(found))
        value = property->GetValue(instance);
    else
        throw ::Engine::NotSupportedException((found ? found->Name() : std::string()) +
                                              Messages::NotSupportedForModelConstraint);
    // The search does not look at the member's type; whether it yields a model is settled only by
    // this unboxing.
    return value.Get<::Engine::Ref<DataModel>>();
}

namespace {
// Needs a non-null object, which both callers check first. An empty list makes Whitelist refuse
// everything and Blacklist accept everything.
template <class Attribute>
bool IsValid(const Attribute& attribute, const ::Engine::Object* object) {
    const ::Engine::Type* type = object->GetType();
    // Compares exact types, so a class derived from a listed one is not listed.
    const bool listed =
        std::find(attribute._types.begin(), attribute._types.end(), type) != attribute._types.end();
    switch (attribute._mode) {
        case AcceptMode::All:
            return true;
        case AcceptMode::Whitelist:
            return listed;
        case AcceptMode::Blacklist:
            return !listed;
    }
    // Reached only when the mode holds a number outside the enumeration, such as a cast 7.
    throw ::Engine::ArgumentOutOfRangeException(
        ::Engine::Format(::Engine::ExceptionText::InvalidSwitch, static_cast<int>(attribute._mode), "Mode"),
        "_mode");
}
}  // namespace

bool MemberConstraints::IsValidObject(const AcceptAllEventsAttribute& attribute,
                                      const ::Engine::Object* object) {
    // The kind is tested before the mode, so even All refuses a property, and a bad mode goes
    // unnoticed for an object of the wrong kind.
    if (!object || !dynamic_cast<const DataModelEvent<>*>(object)) return false;
    return IsValid(attribute, object);
}

bool MemberConstraints::IsValidObject(const AcceptAllTagsAttribute& attribute,
                                      const ::Engine::Object* object) {
    if (!object || !dynamic_cast<const DataModelTag<>*>(object)) return false;
    return IsValid(attribute, object);
}

namespace Members {
bool CustomMemberDisplayName::TryGet(const ::Engine::Type* memberClass,
                                     const CustomMemberDisplayName*& attribute) {
    // The output is written in either case, so a failed call leaves null and not an earlier
    // result.
    attribute = memberClass ? memberClass->Attribute<CustomMemberDisplayName>() : nullptr;
    return attribute != nullptr;
}
}  // namespace Members

namespace {
// Two 64-bit FNV-1a runs with different starting values.
struct Fnv128 {
    std::uint64_t a = 14695981039346656037ull;
    std::uint64_t b = 0x6c62272e07bb0142ull;
    void Append(const std::string& text) {
        // Reading bytes as unsigned keeps those above 127 from being sign-extended into the upper
        // bits, which would make the hash depend on the platform's char.
        for (unsigned char c : text) {
            a = (a ^ c) * 1099511628211ull;
            b = (b ^ c) * 1099511628211ull;
        }
        // A separator, so ("ab", "c") and ("a", "bc") differ.
        a = (a ^ 0xffu) * 1099511628211ull;
        // The bytes 0xff and 0xfe do not occur in valid UTF-8, so such text cannot imitate a
        // separator.
        b = (b ^ 0xfeu) * 1099511628211ull;
    }
};
}  // namespace

Hash128 MVVMHashUtility::ScriptGenerationSensitiveHash(const DataModel& model) {
    Fnv128 h;
    const auto& members = model.Members();
    for (size_t i = 0; i < members.size(); ++i) {
        // An empty slot is logged with its index but adds nothing to the hash, so a model with a
        // gap hashes like the same model without it.
        if (!members[i]) {
            ::Engine::Debug::LogError(
                ::Engine::Format(Messages::MissingMember, static_cast<int>(i), model.ToString()), &model);
            continue;
        }
        h.Append(members[i]->GUID());
        h.Append(members[i]->name());
    }
    return Hash128{h.a, h.b};
}

}  // namespace Tarnwick::MVVM::Runtime
