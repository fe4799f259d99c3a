#pragma once
// PersonalData: what of an event's parameters may reach the log. Conversion data and identifiers of
// the user or the device (and consent strings) are replaced by a mark; everything else stays.
#include <string_view>

#include "engine/core/boxed.h"
#include "engine/core/text/ordered_map.h"

namespace QuenloSDK::Module::Core {

struct PersonalData {
    static constexpr const char* RedactedMark = "<redacted>";
    using Properties = ::Engine::OrderedMap<std::string, ::Engine::Boxed>;

    // Whether the key names a user or device identifier or a consent string.
    static bool IsPersonalKey(std::string_view key);
    // A copy fit for the log: for "conversion_info" every value but "_service", else the personal keys.
    static Properties Redact(std::string_view eventName, const Properties& properties);
};

}  // namespace QuenloSDK::Module::Core
