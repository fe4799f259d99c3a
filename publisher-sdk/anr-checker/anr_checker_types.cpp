/*
 * Hands the module's enum, settings types, interfaces and Android dispatcher to the engine's
 * registry in one call.
 */
#include "publisher-sdk/anr-checker/anr_checker_types.h"

#include "publisher-sdk/anr-checker/android_callback_dispatcher.h"
#include "publisher-sdk/anr-checker/anr_checker_settings.h"
#include "publisher-sdk/anr-checker/ianr_checker.h"
#include "publisher-sdk/anr-checker/ianr_checker_platform.h"

namespace QuenloSDK::Module::AnrChecker {

// A newly described type has to be added here by hand, including those that, like IAnrChecker, sit
// in the Core namespace.
void RegisterTypes() {
    ::Engine::RegisterTypesOf<AnrCheckerAnalyticsVerbosityLevel, CheckerSettings, AnrCheckerSettings,
                              ::QuenloSDK::Module::Core::IAnrChecker,
                              ::QuenloSDK::Module::Core::IAnrCheckerData, IAnrCheckerPlatform,
                              AndroidCallbackDispatcher>();
}

}  // namespace QuenloSDK::Module::AnrChecker
