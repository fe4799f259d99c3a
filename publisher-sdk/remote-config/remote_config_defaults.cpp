#include "publisher-sdk/remote-config/remote_config_defaults.h"

#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::RemoteConfig {

void RemoteConfigDefaults::KeyValue::Describe(::Engine::TypeBuilder<KeyValue>& t) {
    t.Field("Key", &KeyValue::Key).SerializeField();
    t.Field("Value", &KeyValue::Value).SerializeField();
}

void RemoteConfigDefaults::Describe(::Engine::TypeBuilder<RemoteConfigDefaults>& t) {
    t.Implements<IRemoteConfigDefaults>();
    t.Field("_pairs", &RemoteConfigDefaults::_pairs).SerializeField();
}

KeyValues RemoteConfigDefaults::GetDefaults() {
    auto map = std::make_shared<KeyValueMap>();
    bool duplicate = false;
    for (const auto& pair : _pairs)
        if (!map->TryAdd(pair.Key, ConfigValue(pair.Value))) duplicate = true;
    if (duplicate) ::QuenloSDK::Module::Core::Quenlo::Logger()->LogError(DuplicateKeysMessage);
    return map;
}

namespace {
class AssetDefaults final : public IRemoteConfigDefaults {
public:
    KeyValues GetDefaults() override {
        auto asset = RemoteConfigDefaults::Instance();
        return asset ? asset->GetDefaults() : EmptyKeyValues();
    }
};
}  // namespace

std::shared_ptr<IRemoteConfigDefaults> RemoteConfigDefaults::Shared() { return std::make_shared<AssetDefaults>(); }

}  // namespace QuenloSDK::Module::RemoteConfig
