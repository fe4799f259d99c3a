/*
 * Declares what SDK code needs from a logger, so that classes such as InitObserver can hold any
 * implementation through a shared pointer. Messages go through Log or its three per-level forms,
 * and service events through LogEvent.
 */
#pragma once
// The SDK's logger: one threshold, lines "Quenlo:" + I/W/E + ": " + text.
#include <string>
#include <string_view>

#include "engine/core/boxed.h"
#include "engine/core/text/ordered_map.h"
#include "engine/core/type.h"
#include "publisher-sdk/core/log_level.h"

namespace QuenloSDK::Module::Core {

class ILogger {
    ENGINE_INTERFACE(ILogger, "QuenloSDK.Module.Core.ILogger", "QuenloSDK.Module.Core")

public:
    using Properties = ::Engine::OrderedMap<std::string, ::Engine::Boxed>;

    virtual ~ILogger() = default;
    // Reading the level and writing lines are const, while changing the threshold is not: code
    // holding a const logger can log but cannot alter what gets through.
    virtual LogLevel GetLogLevel() const = 0;
    virtual void SetLogLevel(LogLevel level) = 0;
    // colorHex empty: no colour markup.
    virtual void Log(LogLevel level, std::string_view value, std::string_view colorHex = {}) const = 0;
    virtual void LogInfo(std::string_view value, std::string_view colorHex = {}) const = 0;
    virtual void LogWarning(std::string_view value, std::string_view colorHex = {}) const = 0;
    virtual void LogError(std::string_view value, std::string_view colorHex = {}) const = 0;
    virtual void LogEvent(std::string_view serviceName, std::string_view eventName,
                          std::string_view jsonProperties) const = 0;
    // Takes the properties as an ordered map of boxed values; the overload above takes them as
    // JSON text already built.
    virtual void LogEvent(std::string_view serviceName, std::string_view eventName,
                          const Properties& properties) const = 0;
};

}  // namespace QuenloSDK::Module::Core
