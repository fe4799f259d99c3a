#include "studio/scene-management/build_scenes_include.h"

#include <algorithm>

namespace Tarnwick::SceneManagement::Runtime {

void SceneHandlersBuildInclude::Describe(::Engine::TypeBuilder<SceneHandlersBuildInclude>& t) {
    t.Field("_handles", &SceneHandlersBuildInclude::_handles).SerializeField();
}

void WorldGraphsBuildInclude::Describe(::Engine::TypeBuilder<WorldGraphsBuildInclude>& t) {
    t.Field("_worldGraphs", &WorldGraphsBuildInclude::_worldGraphs).SerializeField();
}

void BuildScenesIncludeProjectSettings::Describe(
    ::Engine::TypeBuilder<BuildScenesIncludeProjectSettings>& t) {
    t.Attribute(::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAttribute{"BuildScenesInclude"});
    t.Field("_includes", &BuildScenesIncludeProjectSettings::_includes).SerializeField();
}

std::vector<::Engine::Ref<SceneHandle>> WorldGraphsBuildInclude::GetHandles() const {
    std::vector<::Engine::Ref<SceneHandle>> handles;
    for (const auto& graph : _worldGraphs)
        if (graph != nullptr)
            for (const auto& handle : graph->GetAllSceneHandles()) handles.push_back(handle);
    std::vector<::Engine::Ref<SceneHandle>> environments;
    for (const auto& handle : handles) {
        ::Engine::Ref<SceneHandle> environment;
        if (handle->TryGetEnvironment(environment) &&
            std::find(environments.begin(), environments.end(), environment) == environments.end())
            environments.push_back(environment);
    }
    handles.insert(handles.end(), environments.begin(), environments.end());
    return handles;
}

}  // namespace Tarnwick::SceneManagement::Runtime
