#pragma once
// What the health analytics send about unresponsive frames.
#include <cstdint>

#include "engine/core/enum_type.h"

namespace QuenloSDK::Module::AnrChecker {

enum class AnrCheckerAnalyticsVerbosityLevel : std::int32_t { None = 0, Minimal = 1, All = 2 };
ENGINE_ENUM(AnrCheckerAnalyticsVerbosityLevel,
            "QuenloSDK.Module.AnrChecker.AnrCheckerAnalyticsVerbosityLevel", "QuenloSDK.Module.AnrChecker",
            None, Minimal, All)

}  // namespace QuenloSDK::Module::AnrChecker
