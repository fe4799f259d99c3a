/*
 * Maps the settings fields to their serialized names and turns the manager list into the modules
 * that take part in start-up. The names match keys in the settings asset, so a renamed one no
 * longer finds its stored value.
 */
#include "studio/scene-management/world_graph_project_settings.h"

#include "studio/scene-management/world_graph_manager.h"

namespace Tarnwick::SceneManagement::Runtime {

void WorldGraphProjectSettings::Describe(::Engine::TypeBuilder<WorldGraphProjectSettings>& t) {
    t.Attribute(::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAttribute{"WorldGraph"});
    t.Field("_executeInitSequence", &WorldGraphProjectSettings::_executeInitSequence).SerializeField();
    t.Field("_initGraph", &WorldGraphProjectSettings::_initGraph).SerializeField();
    t.Field("_executePreloading", &WorldGraphProjectSettings::_executePreloading).SerializeField();
    t.Field("_preloadingScene", &WorldGraphProjectSettings::_preloadingScene).SerializeField();
    t.Field("_preloadingConstructor", &WorldGraphProjectSettings::_preloadingConstructor).SerializeField();
    t.Field("_useGraphManagers", &WorldGraphProjectSettings::_useGraphManagers).SerializeField();
    t.Field("_managers", &WorldGraphProjectSettings::_managers).SerializeField();
}

std::vector<::Engine::Ref<ISceneManagerModule>> WorldGraphProjectSettings::GetSceneManagerModules() const {
    std::vector<::Engine::Ref<ISceneManagerModule>> modules;
    if (!_useGraphManagers) return modules;
    // Each manager is converted to its module interface, which needs the full type from the
    // include above. List order is kept and duplicates are not removed.
    for (const auto& manager : _managers) modules.emplace_back(manager);
    return modules;
}

}  // namespace Tarnwick::SceneManagement::Runtime
