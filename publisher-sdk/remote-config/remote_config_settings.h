/*
 * Holds the choice of provider as one serialized enum value with a getter.
 */
#pragma once
// RemoteConfigSettings: which remote provider the SDK binds; loaded from the resources as
// "RemoteConfigSettings".
#include <cstdint>

#include "engine/core/enum_type.h"
#include "publisher-sdk/core/settings_asset.h"

namespace QuenloSDK::Module::RemoteConfig {

// ENGINE_ENUM below lists the names again, and assets may give the value as text such as
// "PlayStats", so a new provider has to be added in both places.
enum class RemoteConfigServiceType : std::int32_t { Cloud = 0, PlayStats = 1 };
ENGINE_ENUM(RemoteConfigServiceType, "QuenloSDK.Module.RemoteConfig.RemoteConfigServiceType",
            "QuenloSDK.Module.RemoteConfig", Cloud, PlayStats)

class RemoteConfigSettings final
    : public ::QuenloSDK::Module::Core::SingletonSettingsAsset<RemoteConfigSettings> {
    ENGINE_TYPE(RemoteConfigSettings, ::QuenloSDK::Module::Core::SingletonSettingsAsset<RemoteConfigSettings>,
                "QuenloSDK.Module.RemoteConfig.RemoteConfigSettings", "QuenloSDK.Module.RemoteConfig")

public:
    RemoteConfigServiceType PreferredRemoteConfigService() const { return _preferredRemoteConfigService; }

    // Cloud applies when nothing has been loaded into this field.
    RemoteConfigServiceType _preferredRemoteConfigService = RemoteConfigServiceType::Cloud;
};

}  // namespace QuenloSDK::Module::RemoteConfig
