/*
 * Rounds floats and turns them into text with a fixed number of decimals.
 */
#include "publisher-sdk/core/sdk_utility.h"

#include <cmath>

#include "engine/core/text/format.h"

namespace QuenloSDK::Module::Core {

float SdkUtility::RoundToDecimal(float value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 15 || !std::isfinite(value)) return value;
    // Scaling in double keeps the float exact before rounding: 0.125 with 2 decimals becomes 12.5,
    // then 12, then 0.12.
    const double scale = std::pow(10.0, decimals);
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

std::string SdkUtility::ToStringInvariant(float value, int decimals, bool round) {
    if (round) value = RoundToDecimal(value, decimals);
    // For example, 2 decimals give "0.00".
    const std::string pattern =
        decimals < 1 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
    return ::Engine::Format("{0:" + pattern + "}", value);
}

}  // namespace QuenloSDK::Module::Core
