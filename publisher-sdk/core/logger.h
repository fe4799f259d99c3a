/*
 * Declares the logger whose only state is the threshold that Log and LogEvent check.
 */
#pragma once
// Logger: ILogger over the engine's log, filtered by one threshold.
#include "publisher-sdk/core/ilogger.h"

namespace QuenloSDK::Module::Core {

class Logger final : public ILogger {
    ENGINE_RECORD_POLY(Logger, void, "QuenloSDK.Module.Core.Logger", "QuenloSDK.Module.Core")

    Logger() = default;
    // Explicit, so that a bare LogLevel is not silently turned into a Logger.
    explicit Logger(LogLevel level) : _logLevel(level) {}

    LogLevel GetLogLevel() const override { return _logLevel; }
    void SetLogLevel(LogLevel level) override { _logLevel = level; }
    // An empty colour means no markup. Default arguments are chosen by the static type of the
    // call, so one made through ILogger uses the defaults declared there; keep the two in step.
    void Log(LogLevel level, std::string_view value, std::string_view colorHex = {}) const override;
    void LogInfo(std::string_view value, std::string_view colorHex = {}) const override;
    void LogWarning(std::string_view value, std::string_view colorHex = {}) const override;
    void LogError(std::string_view value, std::string_view colorHex = {}) const override;
    void LogEvent(std::string_view serviceName, std::string_view eventName,
                  std::string_view jsonProperties) const override;
    void LogEvent(std::string_view serviceName, std::string_view eventName,
                  const Properties& properties) const override;

    // The line as logged, without colour: "Quenlo:" + label + ": " + value.
    static std::string FormatLine(LogLevel level, std::string_view value, std::string_view colorHex = {});

private:
    // Info is the lowest level, so a default-constructed logger lets every named severity through.
    LogLevel _logLevel = LogLevel::Info;
};

}  // namespace QuenloSDK::Module::Core
