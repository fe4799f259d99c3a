/*
 * Keeps named boxed values in the order they were added and hands them back after a type check.
 * AddValue and GetValue both go through Find, a linear search.
 */
#include "engine/serialization/serialization_info.h"

#include "engine/core/text/format.h"

namespace Engine {

void SerializationInfo::AddValue(std::string name, Boxed value) {
    // The check runs before name is moved from, and a refused duplicate leaves the list as it was.
    if (Find(name)) throw SerializationException(SerializationText::DuplicateMember);
    _members.push_back(Member{std::move(name), std::move(value)});
}

const SerializationInfo::Member* SerializationInfo::Find(std::string_view name) const {
    for (const auto& m : _members)
        if (m.name == name) return &m;
    return nullptr;
}

Boxed SerializationInfo::GetValue(std::string_view name, const Type* type) const {
    const Member* m = Find(name);
    if (!m) throw SerializationException(Format(SerializationText::MemberNotFound, name));
    const Boxed& v = m->value;
    auto wrong = [&] {
        const std::string held = v.IsNull() ? "null" : v.GetType()->FullName();
        return SerializationException(
            Format(SerializationText::WrongMemberType, name, held, type->FullName()));
    };
    // This must precede the checks below, since they and wrong() dereference type.
    if (!type || type == Builtin::Object()) return v;
    if (v.IsNull()) {
        if (type->IsValueType()) throw wrong();
        return v;
    }
    // Value types are not widened: an Int32 asked for as Int64 throws.
    if (type->IsValueType() ? !detail::ValueTypeMatches(v.GetType(), type)
                            : !type->IsAssignableFrom(v.GetType()))
        throw wrong();
    return v;
}

}  // namespace Engine
