#pragma once
// Value types of remote configuration: statuses, errors and one cached value with its typed views.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/enum_type.h"
#include "engine/core/text/ordered_map.h"

namespace QuenloSDK::Module::RemoteConfig {

enum class RemoteConfigStatus : std::int32_t { NotInitialized = 0, Defaults = 1, Remotes = 2, Cached = 3 };
ENGINE_ENUM(RemoteConfigStatus, "QuenloSDK.Module.RemoteConfig.RemoteConfigStatus",
            "QuenloSDK.Module.RemoteConfig", NotInitialized, Defaults, Remotes, Cached)

enum class ErrorType : std::int32_t {
    FetchFailed = 0,
    FetchPending = 1,
    ActivationFailed = 2,
    Cancelled = 3,
    Timeout = 4,
    Other = 5
};
ENGINE_ENUM(ErrorType, "QuenloSDK.Module.RemoteConfig.ErrorType", "QuenloSDK.Module.RemoteConfig",
            FetchFailed, FetchPending, ActivationFailed, Cancelled, Timeout, Other)

struct RemoteConfigError {
    ::QuenloSDK::Module::RemoteConfig::ErrorType ErrorType = ErrorType::FetchFailed;
    std::string Log;
};

// One value: its raw form (empty when constructed from no string) and its text, which every view parses.
// The views never throw.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(std::optional<std::string> value)
        : _value(value), _stringValue(value ? std::move(*value) : std::string()) {}
    explicit ConfigValue(const char* value)
        : ConfigValue(value ? std::optional<std::string>(value) : std::nullopt) {}

    const std::optional<std::string>& Value() const { return _value; }
    const std::string& StringValue() const { return _stringValue; }
    const std::string& ToString() const { return _stringValue; }

    bool BoolValue() const;
    std::int32_t IntValue() const;
    std::int64_t LongValue() const;
    float FloatValue() const;
    double DoubleValue() const;
    // Base64; bad text logs an error through the SDK logger and gives an empty sequence.
    std::vector<std::uint8_t> BytesValue() const;
    // The member (names, comma-separated names or number; case significant); empty when the text names none.
    std::optional<std::int64_t> GetEnum(const ::Engine::Type* enumType) const;
    template <class E>
    E GetEnum() const {
        auto v = GetEnum(::Engine::TypeOf<E>());
        return v ? static_cast<E>(*v) : E{};
    }

private:
    std::optional<std::string> _value;
    std::string _stringValue;
};

using KeyValueMap = ::Engine::OrderedMap<std::string, ConfigValue>;
// Maps are replaced as a whole, never edited once shared.
using KeyValues = std::shared_ptr<const KeyValueMap>;

inline KeyValues EmptyKeyValues() {
    return std::make_shared<const KeyValueMap>();
}

// Permissive invariant number parsing (white space, leading or trailing sign, parentheses, group
// separators in the integer part, a decimal point, an exponent, the currency sign). Integers take a
// fraction only when it is all zeros.
bool TryParsePermissive(std::string_view text, std::int64_t& result);
bool TryParsePermissive(std::string_view text, std::int32_t& result);
bool TryParsePermissive(std::string_view text, double& result);
bool TryParsePermissive(std::string_view text, float& result);
// Standard Base64 with padding; white space is skipped.
bool TryDecodeBase64(std::string_view text, std::vector<std::uint8_t>& out);

}  // namespace QuenloSDK::Module::RemoteConfig
