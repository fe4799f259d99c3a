/*
 * Declares a listener that is subscribed to the backend only between StartTracking and
 * StopTracking. The flag and the token belong together: the token is meaningful only while the
 * flag is true. Destruction ends tracking as well, so an owner need not call StopTracking first.
 */
#pragma once
// CloudRemoteConfigUpdateListener: passes the backend's real-time updates on as Updated, while tracking
// and only when the settings allow real-time updates.
#include <memory>

#include "publisher-sdk/remote-config/icloud_remote_config.h"
#include "publisher-sdk/remote-config/remote_config_interfaces.h"

namespace QuenloSDK::Module::Cloud::RemoteConfig {

class CloudRemoteConfigUpdateListener final
    : public ::QuenloSDK::Module::RemoteConfig::Abstraction::IRemoteConfigUpdateListener {
    ENGINE_RECORD_POLY(CloudRemoteConfigUpdateListener, void,
                       "QuenloSDK.Module.Cloud.RemoteConfig.CloudRemoteConfigUpdateListener",
                       "QuenloSDK.Module.Cloud.RemoteConfig")

    explicit CloudRemoteConfigUpdateListener(std::shared_ptr<ICloudRemoteConfig> cloud);
    ~CloudRemoteConfigUpdateListener() override;

    ::Engine::EventSink<>& Updated() override { return _updated; }
    void StartTracking() override;
    void StopTracking() override;
    bool IsTracking() const { return _isTracking; }

private:
    // A non-zero errorCode is logged and Updated is not raised.
    void OnConfigUpdated(int errorCode, const std::vector<std::string>& keys);

    ::Engine::Event<> _updated;
    bool _isTracking = false;
    // Shared ownership keeps the backend alive until the destructor has removed its subscription.
    std::shared_ptr<ICloudRemoteConfig> _cloud;
    ::Engine::EventToken _token{};
};

}  // namespace QuenloSDK::Module::Cloud::RemoteConfig
