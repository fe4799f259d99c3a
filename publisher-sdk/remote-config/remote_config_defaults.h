#pragma once
// RemoteConfigDefaults: the designer's default key-value pairs, loaded from the resources as
// "RemoteConfigDefaults".
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/core/settings_asset.h"
#include "publisher-sdk/remote-config/remote_config_interfaces.h"

namespace QuenloSDK::Module::RemoteConfig {

class RemoteConfigDefaults final
    : public ::QuenloSDK::Module::Core::SingletonSettingsAsset<RemoteConfigDefaults>,
      public IRemoteConfigDefaults {
    ENGINE_TYPE(RemoteConfigDefaults, ::QuenloSDK::Module::Core::SingletonSettingsAsset<RemoteConfigDefaults>,
                "QuenloSDK.Module.RemoteConfig.RemoteConfigDefaults", "QuenloSDK.Module.RemoteConfig")

public:
    static constexpr const char* DuplicateKeysMessage = "There are keys duplicate in default remotes!";

    struct KeyValue {
        ENGINE_RECORD(KeyValue, void, "QuenloSDK.Module.RemoteConfig.RemoteConfigDefaults+KeyValue",
                      "QuenloSDK.Module.RemoteConfig")
        std::string Key;
        std::string Value;
    };

    static constexpr const char* SavingRefusedMessage = "Saving assets at build runtime is not allowed.";

    // A new map in list order. A repeated key keeps its first value and logs the duplicate error
    // naming the key.
    KeyValues GetDefaults() override;

    // Designer tooling: appends the default pair of every listed remote data field whose key is not
    // there yet, reports repeated keys, then saves (refused in the running game).
    void Validate();
    void AddRemotesData();

    std::vector<KeyValue>& Pairs() { return _pairs; }

    // The asset of the resources (or a fresh one) behind a shared reference that stays safe to use:
    // each call reads the asset as it is then.
    static std::shared_ptr<IRemoteConfigDefaults> Shared();

private:
    std::vector<KeyValue> _pairs;
};

}  // namespace QuenloSDK::Module::RemoteConfig
