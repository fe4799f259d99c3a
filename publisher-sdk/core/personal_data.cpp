/*
 * Decides which event values are masked before logging: IsPersonalKey judges a key by its name,
 * and Redact applies that to a whole property list, keeping keys and their order visible.
 */
#include "publisher-sdk/core/personal_data.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace QuenloSDK::Module::Core {

namespace {
std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

bool PersonalData::IsPersonalKey(std::string_view key) {
    // Keep the size equal to the list: a spare slot would be an empty fragment, which find matches
    // in every key.
    static constexpr std::array<std::string_view, 14> fragments{
        "user_id", "userid", "device_id",  "deviceid",       "advertising_id", "advertisingid", "gaid",
        "idfa",    "idfv",   "android_id", "attribution_id", "cloud_id",       "iabtcf_",       "tcf_string"};
    const std::string lower = Lower(key);
    for (auto fragment : fragments)
        if (lower.find(fragment) != std::string::npos) return true;
    // These two match only as whole keys, since "description" contains "ip" and "guid" contains
    // "uid".
    return lower == "ip" || lower == "uid";
}

PersonalData::Properties PersonalData::Redact(std::string_view eventName, const Properties& properties) {
    const bool conversion = eventName == "conversion_info";
    Properties out;
    for (const auto& [key, value] : properties) {
        // The conversion event is masked by default, with "_service" as its one exception.
        const bool hide = conversion ? key != "_service" : IsPersonalKey(key);
        out.Set(key, hide ? ::Engine::Boxed::From(RedactedMark) : value);
    }
    return out;
}

}  // namespace QuenloSDK::Module::Core
