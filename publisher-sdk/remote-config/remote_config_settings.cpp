/*
 * Tells the engine's type system which fields of the two settings assets are read from JSON. The
 * strings are the keys used in the asset files, so renaming one makes existing assets lose that
 * value, even if the C++ member keeps its name.
 */
#include "publisher-sdk/remote-config/remote_config_settings.h"
#include "publisher-sdk/remote-config/cloud_remote_config_settings.h"

namespace QuenloSDK::Module::RemoteConfig {

void RemoteConfigSettings::Describe(::Engine::TypeBuilder<RemoteConfigSettings>& t) {
    t.Field("_preferredRemoteConfigService", &RemoteConfigSettings::_preferredRemoteConfigService)
        .SerializeField();
}

}  // namespace QuenloSDK::Module::RemoteConfig

namespace QuenloSDK::Module::Cloud::RemoteConfig {

void CloudRemoteConfigSettings::Describe(::Engine::TypeBuilder<CloudRemoteConfigSettings>& t) {
    t.Field("_expirationTimeInSeconds", &CloudRemoteConfigSettings::_expirationTimeInSeconds)
        .SerializeField();
    t.Field("_isRuntimeUpdateSupported", &CloudRemoteConfigSettings::_isRuntimeUpdateSupported)
        .SerializeField();
    t.Field("_localValuesPath", &CloudRemoteConfigSettings::_localValuesPath).SerializeField();
}

}  // namespace QuenloSDK::Module::Cloud::RemoteConfig
