#pragma once
// Settings: the SDK's one settings asset, loaded from the resources as "QuenloSDKSettings".
// Holds the sections the core serves; the other modules' sections are added with their libraries.
#include "engine/core/config_asset.h"
#include "publisher-sdk/core/core_settings.h"
#include "publisher-sdk/core/logging_settings.h"
#include "publisher-sdk/core/privacy_policy_settings.h"

namespace QuenloSDK::Module::Core {

class Settings final : public ::Engine::ConfigAsset {
    ENGINE_TYPE(Settings, ::Engine::ConfigAsset, "QuenloSDK.Module.Core.Settings", "QuenloSDK.Module.Core")

public:
    static constexpr const char* ResourceName = "QuenloSDKSettings";

    CoreSettings& GetCoreSettings() { return _coreSettings; }
    LoggingSettings& GetLoggingSettings() { return _loggingSettings; }
    PrivacyPolicySettings& GetPrivacyPolicySettings() { return _privacyPolicySettings; }

private:
    CoreSettings _coreSettings;
    PrivacyPolicySettings _privacyPolicySettings;
    LoggingSettings _loggingSettings;
};

}  // namespace QuenloSDK::Module::Core
