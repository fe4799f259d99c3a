#pragma once
// The cloud provider's configuration hook: when the settings prefer the cloud provider, binds the
// update listener and the provider over one backend (a local one reading the settings' values file
// unless a backend is given).
#include <memory>

#include "publisher-sdk/remote-config/icloud_remote_config.h"

namespace QuenloSDK::Module::Cloud::RemoteConfig {

struct CloudRemoteConfigConfigurator {
    static constexpr const char* RunOnLoadName = "QuenloSDK.CloudRemoteConfigConfigurator.Configure";
    static void Configure() { Configure(nullptr); }
    static void Configure(std::shared_ptr<ICloudRemoteConfig> backend);
    // Adds Configure to the engine's after-first-scene start-up step.
    static void RegisterRunOnLoad();
};

}  // namespace QuenloSDK::Module::Cloud::RemoteConfig
