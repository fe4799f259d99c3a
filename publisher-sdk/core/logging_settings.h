#pragma once
// Log levels per build kind, and the stored override read at logger creation.
#include "engine/core/type.h"
#include "publisher-sdk/core/log_level.h"

namespace QuenloSDK::Module::Core {

class LoggingSettings {
    ENGINE_RECORD_POLY(LoggingSettings, void, "QuenloSDK.Module.Core.LoggingSettings",
                       "QuenloSDK.Module.Core")
    virtual ~LoggingSettings() = default;

    static constexpr const char* LogLevelPrefsKey = "QuenloSDK.Logging.LogLevel";

    // The stored override when it names a level (any case), else the release level.
    LogLevel CurrentLogLevel() const;
    // Outside SDKs log verbosely only while the SDK logs information.
    bool IsExternalSdkInfoLogEnabled() const;

    LogLevel _editorLogLevel = LogLevel::Info;
    LogLevel _debugBuildLogLevel = LogLevel::Info;
    LogLevel _releaseBuildLogLevel = LogLevel::Warning;
    bool _isIosDebugBuildLogsInConsoleEnabled = true;
};

}  // namespace QuenloSDK::Module::Core
