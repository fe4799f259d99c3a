#pragma once
// Build lists: which scenes the build step must include. The running game does not read them.
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/ref.h"
#include "studio/core/project_settings_asset.h"
#include "studio/scene-management/scene_handle.h"
#include "studio/scene-management/world_graph.h"

namespace Tarnwick::SceneManagement::Runtime {

class BuildScenesInclude : public ::Engine::ConfigAsset {
    ENGINE_TYPE_PLAIN(BuildScenesInclude, ::Engine::ConfigAsset,
                      "Tarnwick.SceneManagement.Runtime.BuildScenesInclude",
                      "Tarnwick.SceneManagement.Runtime")

public:
    virtual std::vector<::Engine::Ref<SceneHandle>> GetHandles() const = 0;
};

// The listed handles, in order.
class SceneHandlersBuildInclude final : public BuildScenesInclude {
    ENGINE_TYPE(SceneHandlersBuildInclude, BuildScenesInclude,
                "Tarnwick.SceneManagement.Runtime.SceneHandlersBuildInclude",
                "Tarnwick.SceneManagement.Runtime")

public:
    std::vector<::Engine::Ref<SceneHandle>> GetHandles() const override { return _handles; }
    void set_Handles(std::vector<::Engine::Ref<SceneHandle>> handles) { _handles = std::move(handles); }

private:
    std::vector<::Engine::Ref<SceneHandle>> _handles;
};

// Every handle of each graph (graph order, repeats across graphs kept), then every distinct
// environment of those handles once, in first-seen order.
class WorldGraphsBuildInclude final : public BuildScenesInclude {
    ENGINE_TYPE(WorldGraphsBuildInclude, BuildScenesInclude,
                "Tarnwick.SceneManagement.Runtime.WorldGraphsBuildInclude",
                "Tarnwick.SceneManagement.Runtime")

public:
    std::vector<::Engine::Ref<SceneHandle>> GetHandles() const override;
    void set_WorldGraphs(std::vector<::Engine::Ref<WorldGraph>> graphs) { _worldGraphs = std::move(graphs); }

private:
    std::vector<::Engine::Ref<WorldGraph>> _worldGraphs;
};

class BuildScenesIncludeProjectSettings final
    : public ::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset<BuildScenesIncludeProjectSettings> {
    ENGINE_TYPE(BuildScenesIncludeProjectSettings,
                ::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset<BuildScenesIncludeProjectSettings>,
                "Tarnwick.SceneManagement.Runtime.BuildScenesIncludeProjectSettings",
                "Tarnwick.SceneManagement.Runtime")

public:
    const std::vector<::Engine::Ref<BuildScenesInclude>>& GetBuildSceneIncludes() const { return _includes; }

private:
    std::vector<::Engine::Ref<BuildScenesInclude>> _includes;
};

}  // namespace Tarnwick::SceneManagement::Runtime
