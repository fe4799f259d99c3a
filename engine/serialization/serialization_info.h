#pragma once
// SerializationInfo: the named members a surrogate writes and reads, in the order they were added.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/boxed.h"

namespace Engine {

namespace SerializationText {
inline constexpr const char* MemberNotFound = "Member '{0}' was not found.";
inline constexpr const char* DuplicateMember =
    "Cannot add the same member twice to a SerializationInfo object.";
inline constexpr const char* WrongMemberType = "Member '{0}' of type '{1}' cannot be read as '{2}'.";
}  // namespace SerializationText

class SerializationInfo {
public:
    struct Member {
        std::string name;
        Boxed value;
    };

    SerializationInfo() = default;
    explicit SerializationInfo(const Type* type) : _type(type) {}

    // The type the members stand for (the surrogate's target when writing, the stream's class when reading).
    const Type* ObjectType() const { return _type; }
    void SetType(const Type* type) { _type = type; }

    // A second member of the same name throws SerializationException.
    void AddValue(std::string name, Boxed value);
    template <class T>
    void AddValue(std::string name, const T& value) {
        AddValue(std::move(name), Boxed::From(value));
    }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // The member's box, which must be of exactly type (an enumeration and its underlying integer are
    // interchangeable; a reference value may be of a derived type). A missing name, a null for a value
    // type or another type throws SerializationException.
    Boxed GetValue(std::string_view name, const Type* type) const;
    template <class T>
    T GetValue(std::string_view name) const {
        return GetValue(name, TypeOf<T>()).template Get<T>();
    }

    const std::vector<Member>& Members() const { return _members; }
    int MemberCount() const { return static_cast<int>(_members.size()); }

private:
    const Member* Find(std::string_view name) const;

    const Type* _type = nullptr;
    std::vector<Member> _members;
};

}  // namespace Engine
