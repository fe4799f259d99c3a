/*
 * Connects the settings' fields to their names in an asset, and builds a settings object from
 * explicit values.
 */
#include "publisher-sdk/anr-checker/checker_settings.h"

namespace QuenloSDK::Module::AnrChecker {

// A field the asset leaves out keeps its member default: one that sets only the stack lines still
// checks every 1500 ms.
void CheckerSettings::Describe(::Engine::TypeBuilder<CheckerSettings>& t) {
    t.Field("_checkInterval", &CheckerSettings::_checkInterval).SerializeField();
    t.Field("_checkTimeout", &CheckerSettings::_checkTimeout).SerializeField();
    t.Field("_healthCheckTimeout", &CheckerSettings::_healthCheckTimeout).SerializeField();
    t.Field("_useAutoKilling", &CheckerSettings::_useAutoKilling).SerializeField();
    t.Field("_useAutoRestart", &CheckerSettings::_useAutoRestart).SerializeField();
    t.Field("_logAllThreads", &CheckerSettings::_logAllThreads).SerializeField();
    t.Field("_maxLinesNumberForStackTraceCache", &CheckerSettings::_maxLinesNumberForStackTraceCache)
        .SerializeField();
    t.Field("_analyticsVerbosityLevel", &CheckerSettings::_analyticsVerbosityLevel).SerializeField();
    // The start-up code replaces a value loaded here through EnableLogging.
    t.Field("_logLevel", &CheckerSettings::_logLevel).SerializeField();
}

// The log level is no parameter and stays 1, so a caller who wants output must call
// EnableLogging(true) afterwards. The three timings are all int, so the compiler does not notice
// when they are swapped.
CheckerSettings::CheckerSettings(int checkInterval, int checkTimeout, int healthCheckTimeout,
                                 bool useAutoKilling, bool useAutoRestart, bool logAllThreads,
                                 int maxLinesNumberForStackTraceCache,
                                 AnrCheckerAnalyticsVerbosityLevel analyticsVerbosityLevel)
    : _checkInterval(checkInterval),
      _checkTimeout(checkTimeout),
      _healthCheckTimeout(healthCheckTimeout),
      _useAutoKilling(useAutoKilling),
      _useAutoRestart(useAutoRestart),
      _logAllThreads(logAllThreads),
      _maxLinesNumberForStackTraceCache(maxLinesNumberForStackTraceCache),
      _analyticsVerbosityLevel(analyticsVerbosityLevel) {}

}  // namespace QuenloSDK::Module::AnrChecker
