/*
 * Turns the serialized pair list into lookup maps and keeps it in step with the remote data types.
 * GetDefaults copies _pairs into a new map and leaves the list alone, while Validate first grows
 * the list through AddRemotesData and then checks it for repeats. Shared hands out a stateless
 * front that looks the asset up again on each read.
 */
#include "publisher-sdk/remote-config/remote_config_defaults.h"

#include <set>

#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/remote-config/remote_data.h"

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
    for (const auto& pair : _pairs)
        if (!map->TryAdd(pair.Key, ConfigValue(pair.Value)))
            ::QuenloSDK::Module::Core::Quenlo::Logger()->LogError(std::string(DuplicateKeysMessage) +
                                                                  " Key: " + pair.Key);
    return map;
}

// The list is scanned afresh for each field, so a key used by two data types is added once, with
// the text of the first. A field without a Text function gets an empty value.
void RemoteConfigDefaults::AddRemotesData() {
    for (const auto& entry : RemoteDataTypes::GetTypes()) {
        auto instance = entry.Create();
        for (auto& field : instance->Fields()) {
            bool present = false;
            for (const auto& pair : _pairs) present = present || pair.Key == field.Key;
            if (!present) _pairs.push_back(KeyValue{field.Key, field.Text ? field.Text() : std::string()});
        }
    }
}

// Missing pairs are added before the check. Keys a, a, b give 2 distinct keys against 3 pairs,
// which logs one error however many repeats there are.
void RemoteConfigDefaults::Validate() {
    AddRemotesData();
    std::set<std::string> keys;
    for (const auto& pair : _pairs) keys.insert(pair.Key);
    if (keys.size() < _pairs.size())
        ::QuenloSDK::Module::Core::Quenlo::Logger()->LogError(DuplicateKeysMessage);
    ::QuenloSDK::Module::Core::Quenlo::Logger()->LogError(SavingRefusedMessage);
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

std::shared_ptr<IRemoteConfigDefaults> RemoteConfigDefaults::Shared() {
    return std::make_shared<AssetDefaults>();
}

}  // namespace QuenloSDK::Module::RemoteConfig
