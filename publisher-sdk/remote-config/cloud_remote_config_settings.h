#pragma once
// CloudRemoteConfigSettings: the cloud provider's cache expiration and real-time update switch, and
// the file the local backend reads as its server; loaded from the resources as "CloudRemoteConfigSettings".
#include <cstdint>
#include <string>

#include "publisher-sdk/core/settings_asset.h"

namespace QuenloSDK::Module::Cloud::RemoteConfig {

class CloudRemoteConfigSettings final
    : public ::QuenloSDK::Module::Core::SingletonSettingsAsset<CloudRemoteConfigSettings> {
    ENGINE_TYPE(CloudRemoteConfigSettings,
                ::QuenloSDK::Module::Core::SingletonSettingsAsset<CloudRemoteConfigSettings>,
                "QuenloSDK.Module.Cloud.RemoteConfig.CloudRemoteConfigSettings",
                "QuenloSDK.Module.Cloud.RemoteConfig")

public:
    std::int32_t ExpirationTimeInSeconds() const { return _expirationTimeInSeconds; }
    bool IsRuntimeUpdateSupported() const { return _isRuntimeUpdateSupported; }
    const std::string& LocalValuesPath() const { return _localValuesPath; }

    std::int32_t _expirationTimeInSeconds = 43200;
    bool _isRuntimeUpdateSupported = false;
    std::string _localValuesPath;
};

}  // namespace QuenloSDK::Module::Cloud::RemoteConfig
