/*
 * Pairs an on/off switch with the CheckerSettings that the start-up code copies for the checker.
 */
#pragma once
// AnrCheckerSettings: the watchdog's settings asset, loaded from the resources as "AnrCheckerSettings".
#include "publisher-sdk/anr-checker/checker_settings.h"
#include "publisher-sdk/core/settings_asset.h"

namespace QuenloSDK::Module::AnrChecker {

class AnrCheckerSettings final
    : public ::QuenloSDK::Module::Core::SingletonSettingsAsset<AnrCheckerSettings> {
    ENGINE_TYPE(AnrCheckerSettings, ::QuenloSDK::Module::Core::SingletonSettingsAsset<AnrCheckerSettings>,
                "QuenloSDK.Module.AnrChecker.AnrCheckerSettings", "QuenloSDK.Module.AnrChecker")

public:
    bool IsEnabled() const { return _isEnabled; }
    ::QuenloSDK::Module::AnrChecker::CheckerSettings& CheckerSettings() { return _checkerSettings; }
    // The return type is written in full because, inside this class, the plain name
    // CheckerSettings means the method.
    const ::QuenloSDK::Module::AnrChecker::CheckerSettings& CheckerSettings() const {
        return _checkerSettings;
    }

    // An asset that does not mention the switch leaves the watchdog on.
    bool _isEnabled = true;
    ::QuenloSDK::Module::AnrChecker::CheckerSettings _checkerSettings;
};

}  // namespace QuenloSDK::Module::AnrChecker
