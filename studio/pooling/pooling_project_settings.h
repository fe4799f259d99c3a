#pragma once
// PoolingProjectSettings: the containers of the project's shared pools. Init, run once before the
// first scene loads, builds every pool asset of every container in order and throws at the first
// empty container entry (the containers before it stay built, the later ones are not).
#include <vector>

#include "engine/core/ref.h"
#include "studio/core/project_settings_asset.h"
#include "studio/pooling/pool_objects_container.h"

namespace Tarnwick::Pooling::Runtime {

class PoolingProjectSettings final
    : public ::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset<PoolingProjectSettings> {
    ENGINE_TYPE(PoolingProjectSettings,
                ::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset<PoolingProjectSettings>,
                "Tarnwick.Pooling.Runtime.PoolingProjectSettings", "Tarnwick.Pooling.Runtime")

public:
    using List = std::vector<::Engine::Ref<PoolObjectsContainer>>;

    static constexpr const char* RunOnLoadName = "PoolingProjectSettings.Init";

    // Without a loaded settings asset, logs a warning and builds nothing.
    static void Init();
    // Adds Init to the engine's before-first-scene start-up step.
    static void RegisterRunOnLoad();

    const List& Containers() const { return _containers; }
    void set_Containers(List list) { _containers = std::move(list); }

private:
    List _containers;
};

}  // namespace Tarnwick::Pooling::Runtime
