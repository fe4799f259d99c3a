#pragma once
// CheckerSettings: the watchdog's timings and switches; the member defaults serve when no asset exists.
#include "engine/core/type.h"
#include "publisher-sdk/anr-checker/anr_checker_analytics_verbosity_level.h"

namespace QuenloSDK::Module::AnrChecker {

class CheckerSettings {
    ENGINE_RECORD_POLY(CheckerSettings, void, "QuenloSDK.Module.AnrChecker.CheckerSettings",
                       "QuenloSDK.Module.AnrChecker")

    CheckerSettings() = default;
    // Every value but the log level, in field order.
    CheckerSettings(int checkInterval, int checkTimeout, int healthCheckTimeout, bool useAutoKilling,
                    bool useAutoRestart, bool logAllThreads, int maxLinesNumberForStackTraceCache,
                    AnrCheckerAnalyticsVerbosityLevel analyticsVerbosityLevel);
    virtual ~CheckerSettings() = default;

    int CheckInterval() const { return _checkInterval; }
    int CheckTimeout() const { return _checkTimeout; }
    int HealthCheckTimeout() const { return _healthCheckTimeout; }
    bool UseAutoKilling() const { return _useAutoKilling; }
    bool UseAutoRestart() const { return _useAutoRestart; }
    bool LogAllThreads() const { return _logAllThreads; }
    int MaxLinesNumberForStackTraceCache() const { return _maxLinesNumberForStackTraceCache; }
    AnrCheckerAnalyticsVerbosityLevel AnalyticsVerbosityLevel() const { return _analyticsVerbosityLevel; }
    // 0: the watchdog logs; 1: it does not.
    int LogLevel() const { return _logLevel; }

    void EnableLogging(bool enable) { _logLevel = enable ? 0 : 1; }
    void SetAnalyticsVerbosityLevel(AnrCheckerAnalyticsVerbosityLevel level) {
        _analyticsVerbosityLevel = level;
    }

    int _checkInterval = 1500;      // ms between two checks
    int _checkTimeout = 2000;       // ms without answer before an unresponsive frame is suspected
    int _healthCheckTimeout = 800;  // ms allowed for one health check
    bool _useAutoKilling = true;
    bool _useAutoRestart = true;
    bool _logAllThreads = false;
    int _maxLinesNumberForStackTraceCache = 3;
    AnrCheckerAnalyticsVerbosityLevel _analyticsVerbosityLevel = AnrCheckerAnalyticsVerbosityLevel::Minimal;
    int _logLevel = 1;
};

}  // namespace QuenloSDK::Module::AnrChecker
