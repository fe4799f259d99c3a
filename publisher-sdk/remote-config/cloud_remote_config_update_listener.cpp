/*
 * Turns the backend's update events into log lines and a plain Updated event. StartTracking
 * subscribes OnConfigUpdated and keeps the token, and StopTracking uses that token to unsubscribe.
 * The runtime-update setting is read both when tracking starts and when an update arrives.
 */
#include "publisher-sdk/remote-config/cloud_remote_config_update_listener.h"

#include "engine/core/text/format.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/remote-config/cloud_remote_config_settings.h"

namespace QuenloSDK::Module::Cloud::RemoteConfig {

namespace {
constexpr const char* Label = "[RemoteConfig] [Cloud] ";
bool IsRuntimeUpdateSupported() {
    auto settings = CloudRemoteConfigSettings::Instance();
    return settings && settings->IsRuntimeUpdateSupported();
}
}  // namespace

void CloudRemoteConfigUpdateListener::Describe(::Engine::TypeBuilder<CloudRemoteConfigUpdateListener>& t) {
    t.Implements<::QuenloSDK::Module::RemoteConfig::Abstraction::IRemoteConfigUpdateListener>();
}

CloudRemoteConfigUpdateListener::CloudRemoteConfigUpdateListener(std::shared_ptr<ICloudRemoteConfig> cloud)
    : _cloud(std::move(cloud)) {}

// The subscribed handler holds a raw this, so it has to be removed before the object goes away.
CloudRemoteConfigUpdateListener::~CloudRemoteConfigUpdateListener() {
    StopTracking();
}

void CloudRemoteConfigUpdateListener::StartTracking() {
    // A repeated call must not subscribe again: _token holds one subscription, and the earlier one
    // could no longer be removed.
    if (_isTracking || !_cloud || !IsRuntimeUpdateSupported()) return;
    _isTracking = true;
    _token = _cloud->ConfigUpdated().Add(
        [this](int errorCode, const std::vector<std::string>& keys) { OnConfigUpdated(errorCode, keys); });
}

void CloudRemoteConfigUpdateListener::StopTracking() {
    if (!_isTracking) return;
    _isTracking = false;
    // _cloud needs no null check, since _isTracking becomes true only with a backend present.
    _cloud->ConfigUpdated().Remove(_token);
}

void CloudRemoteConfigUpdateListener::OnConfigUpdated(int errorCode, const std::vector<std::string>& keys) {
    // Switching the setting off silences updates even while the subscription stays in place.
    if (!IsRuntimeUpdateSupported()) return;
    const auto& logger = ::QuenloSDK::Module::Core::Quenlo::Logger();
    if (errorCode != 0) {
        logger->LogInfo(std::string(Label) +
                        ::Engine::Format("Error occurred while listening: {0}", errorCode));
        return;
    }
    std::string joined;
    for (const auto& key : keys) joined += (joined.empty() ? "" : ", ") + key;
    logger->LogInfo(std::string(Label) + "Updated keys: " + joined);
    // Listeners get no keys; the list is only logged, and an empty list still raises the event.
    _updated.Raise();
}

}  // namespace QuenloSDK::Module::Cloud::RemoteConfig
