#pragma once
// GUIDField: a serialized identifier, either a generated GUID or an id typed by a designer.
// Value is _userDefinedId while _usingUserDefinedId is set, else _guid. Two fields are equal when
// all three members are equal; callers compare Value texts.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/type.h"

namespace Tarnwick::Core::Runtime {

struct GUIDField {
    ENGINE_RECORD(GUIDField, void, "Tarnwick.Core.Runtime.GUIDField", "Tarnwick.Core.Runtime")

    static constexpr const char* NoId = "NO_ID";

    GUIDField() = default;
    GUIDField(const GUIDField&) = default;
    GUIDField& operator=(const GUIDField&) = default;

    const std::string& Value() const { return _usingUserDefinedId ? _userDefinedId : _guid; }
    std::string ToString() const { return Value(); }
    operator std::string() const { return Value(); }

    void SetUserDefinedID(std::string value);
    // An empty user id becomes "NO_ID"; an empty GUID gets a new one. The switch is left alone.
    void Validate();

    // A fresh GUID, user id "NO_ID", not using the user id. Every call gives a new GUID.
    static GUIDField Default();
    // A new random GUID in the 36-character lower-case 8-4-4-4-12 form.
    static std::string NewGUID();

    int32_t GetHashCode() const { return StringToHash(Value()); }

    // The 32-bit identifier hash over UTF-16 code units: two accumulators from 5381, units taken in
    // pairs (h = h * 33 ^ unit, the first unit to the first accumulator, the second to the second)
    // up to the end or a 0 unit; the result is first + second * 1566083941, all wrapping.
    static constexpr int32_t StringToHash(std::u16string_view text) {
        std::uint32_t first = 5381u, second = 5381u;
        for (std::size_t i = 0; i < text.size(); i += 2) {
            if (text[i] == 0) break;
            first = ((first << 5) + first) ^ static_cast<std::uint32_t>(text[i]);
            if (i + 1 >= text.size() || text[i + 1] == 0) break;
            second = ((second << 5) + second) ^ static_cast<std::uint32_t>(text[i + 1]);
        }
        return static_cast<int32_t>(first + second * 1566083941u);
    }
    // The same over UTF-8 text, converted to UTF-16 first.
    static int32_t StringToHash(std::string_view utf8);

    friend bool operator==(const GUIDField&, const GUIDField&) = default;

private:
    std::string _guid;
    std::string _userDefinedId;
    bool _usingUserDefinedId = false;
};

}  // namespace Tarnwick::Core::Runtime
