#pragma once
// JsonUtility: the SDK's minimal JSON. The reader gives objects (insertion-ordered), arrays, strings,
// true, false, null and numbers: with a '.' a 32-bit float, else a 32-bit integer. Blanks, tabs and
// line feeds separate tokens. Malformed text (or a number out of range) reads as nothing.
// The writer writes maps as objects, lists as arrays, text as strings, integers and floats as numbers,
// and any other boxed value as the string of its text.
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
    using Holder = std::variant<std::nullptr_t, bool, std::int32_t, float, std::string, std::shared_ptr<Array>,
                                std::shared_ptr<Object>>;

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
    static std::optional<JsonValue> Deserialize(std::string_view json);
    static std::string Serialize(const JsonValue& value);
    static std::string Serialize(const ::Engine::OrderedMap<std::string, ::Engine::Boxed>& dictionary);
    static std::string Serialize(const ::Engine::Boxed& value);
};

}  // namespace QuenloSDK::Module::Core
