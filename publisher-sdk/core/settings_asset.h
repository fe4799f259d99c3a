#pragma once
// Bases of the SDK's settings assets. SingletonSettingsAsset<T>::Instance() is the cached instance:
// the resource named after the type ("AnrCheckerSettings" for AnrCheckerSettings) when there is one,
// else a fresh asset with the class defaults.
#include "engine/assets/resources.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/config_asset.h"

namespace QuenloSDK::Module::Core {

template <class T = void>
class SettingsAsset;

template <>
class SettingsAsset<void> : public ::Engine::ConfigAsset {
    ENGINE_TYPE_PLAIN(SettingsAsset, ::Engine::ConfigAsset, "QuenloSDK.Module.Core.SettingsAsset",
                      "QuenloSDK.Module.Core")
};

template <class T>
class SettingsAsset : public SettingsAsset<void> {};

template <class T>
class SingletonSettingsAsset : public SettingsAsset<T> {
public:
    static ::Engine::Ref<T> Instance() {
        auto& slot = instance();
        if (!slot) {
            slot = ::Engine::Resources::Load<T>(::Engine::TypeOf<T>()->Name());
            if (!slot) slot = ::Engine::ConfigAsset::CreateInstance<T>();
        }
        return slot;
    }
    // Whether the resource exists; creates nothing.
    static bool DoesInstanceExist() { return ::Engine::Resources::Exists(::Engine::TypeOf<T>()->Name()); }

private:
    static ::Engine::Ref<T>& instance() {
        return ::Engine::TaggedStatic<::Engine::Ref<T>, SingletonSettingsAsset>();
    }
};

}  // namespace QuenloSDK::Module::Core
