/*
 * Carries the watchdog's settings as plain values: From copies them out of a CheckerSettings and
 * leaves out the analytics verbosity, which has no field here.
 */
#pragma once
// The values the platform watchdog is created with, in its constructor's order.
#include "publisher-sdk/anr-checker/checker_settings.h"

namespace QuenloSDK::Module::AnrChecker {

struct AnrCheckerPlatformArguments {
    static constexpr int DefaultMaxStackLines = 3;

    // The defaults match those of CheckerSettings and count only for an object made without From.
    // Tests fill the struct by position, so moving a field changes what their brace lists mean.
    int checkInterval = 1500;
    int checkTimeout = 2000;
    int healthCheckTimeout = 800;
    int logLevel = 1;
    bool useAutoKilling = true;
    bool useAutoRestart = true;
    bool logAllThreads = false;
    int maxStackLines = DefaultMaxStackLines;

    // A negative maximum of stack lines is replaced by 3.
    static AnrCheckerPlatformArguments From(const CheckerSettings& settings) {
        AnrCheckerPlatformArguments a;
        a.checkInterval = settings.CheckInterval();
        a.checkTimeout = settings.CheckTimeout();
        a.healthCheckTimeout = settings.HealthCheckTimeout();
        a.logLevel = settings.LogLevel();
        a.useAutoKilling = settings.UseAutoKilling();
        a.useAutoRestart = settings.UseAutoRestart();
        a.logAllThreads = settings.LogAllThreads();
        const int lines = settings.MaxLinesNumberForStackTraceCache();
        // Only negative values are replaced: -1 becomes 3, while 0 stays 0 and 10 stays 10.
        a.maxStackLines = lines < 0 ? DefaultMaxStackLines : lines;
        return a;
    }
    bool operator==(const AnrCheckerPlatformArguments&) const = default;
};

}  // namespace QuenloSDK::Module::AnrChecker
