#pragma once
// Severity threshold of the SDK logger.
#include <cstdint>

#include "engine/core/enum_type.h"

namespace QuenloSDK::Module::Core {

enum class LogLevel : std::int32_t { Info = 0, Warning = 1, Error = 2, None = 255 };
ENGINE_ENUM(LogLevel, "QuenloSDK.Module.Core.LogLevel", "QuenloSDK.Module.Core", Info, Warning, Error, None)

}  // namespace QuenloSDK::Module::Core
