#pragma once
// JsonUtility: the SDK's JSON. The reader takes any valid JSON document (RFC 8259, with an optional
// UTF-8 byte-order mark) and gives objects (insertion-ordered), arrays, strings, true, false, null and
// numbers: with a '.' a 32-bit float, without '.' or exponent a 32-bit integer; a number those cannot
// hold whole is kept as a 64-bit integer or a double (so are numbers with an exponent and no '.').
// Malformed text reads as nothing; the overload with an error text says what is wrong and at which
// byte offset. Nesting is bounded (MaxDepth).
// The writer writes maps as objects, lists as arrays, text as strings, integers and floats as numbers,
// and any other boxed value as the string of its text. Every value it writes reads back with the same
// value and kind (floats always have a '.', doubles an exponent and no '.'), except that a 64-bit
// integer within the 32-bit range reads back as a 32-bit one; non-finite numbers are written as null.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/boxed.h"
#include "engine/core/text/ordered_map.h"

namespace QuenloSDK::Module::Core {

struct JsonValue {
    using Array = std::vector<JsonValue>;
    using Object = ::Engine::OrderedMap<std::string, JsonValue>;
    using Holder = std::variant<std::nullptr_t, bool, std::int32_t, float, std::string,
                                std::shared_ptr<Array>, std::shared_ptr<Object>, std::int64_t, double>;

    Holder value = nullptr;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }
    template <class T>
    const T& As() const {
        return std::get<T>(value);
    }
    const Array* AsArray() const;
    const Object* AsObject() const;
};

struct JsonUtility {
    static constexpr int MaxDepth = 512;

    static std::optional<JsonValue> Deserialize(std::string_view json);
    // As above; on failure error holds "<reason> at offset <n>".
    static std::optional<JsonValue> Deserialize(std::string_view json, std::string& error);
    static std::string Serialize(const JsonValue& value);
    static std::string Serialize(const ::Engine::OrderedMap<std::string, ::Engine::Boxed>& dictionary);
    static std::string Serialize(const ::Engine::Boxed& value);
};

}  // namespace QuenloSDK::Module::Core
