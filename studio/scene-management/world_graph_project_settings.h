/*
 * Holds the start-up choices as plain values that are loaded from an asset or set in code through
 * the authoring setters. Preloading and graph managers each have a switch kept apart from their
 * data, so the data can stay filled in while the part is off. The plain getters return that data
 * without looking at the switch, whereas GetSceneManagerModules yields nothing when its switch is
 * off.
 */
#pragma once
// WorldGraphProjectSettings: configures the scene manager's start-up: whether it runs, the init
// graph whose chain are the start scenes, the optional preloading scene and chain, and the world
// graph managers that take part as modules.
#include <vector>

#include "engine/core/ref.h"
#include "studio/core/project_settings_asset.h"
#include "studio/scene-management/preloading_modules_constructor.h"
#include "studio/scene-management/scene_handle.h"
#include "studio/scene-management/scene_manager_module.h"
#include "studio/scene-management/world_graph.h"

namespace Tarnwick::SceneManagement::Runtime {

// A forward declaration is enough for a list of references; the cpp includes the full type, where
// the conversion to the module interface needs it.
class WorldGraphManager;

class WorldGraphProjectSettings final
    : public ::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset<WorldGraphProjectSettings> {
    ENGINE_TYPE(WorldGraphProjectSettings,
                ::Tarnwick::ProjectSettings::Runtime::ProjectSettingsAsset<WorldGraphProjectSettings>,
                "Tarnwick.SceneManagement.Runtime.WorldGraphProjectSettings",
                "Tarnwick.SceneManagement.Runtime")

public:
    using ManagerList = std::vector<::Engine::Ref<WorldGraphManager>>;

    bool ExecuteInitSequence() const { return _executeInitSequence; }
    void set_ExecuteInitSequence(bool value) { _executeInitSequence = value; }
    const ::Engine::Ref<WorldGraph>& InitGraph() const { return _initGraph; }
    // Reads the switch for the graph managers; it does not concern the init graph.
    bool UseGraphs() const { return _useGraphManagers; }
    bool ExecutePreloading() const { return _executePreloading; }
    const ::Engine::Ref<SceneHandle>& PreloadingScene() const { return _preloadingScene; }
    const ::Engine::Ref<PreloadingModulesConstructor>& PreloadingConstructor() const {
        return _preloadingConstructor;
    }
    const ManagerList& Managers() const { return _managers; }

    // The managers in list order when graph managers are used; nothing otherwise.
    std::vector<::Engine::Ref<ISceneManagerModule>> GetSceneManagerModules() const;

    // --- authoring ---
    void set_InitGraph(::Engine::Ref<WorldGraph> graph) { _initGraph = std::move(graph); }
    // Replaces all three values at once, so a call with execute false also overwrites the scene
    // and the constructor.
    void SetPreloading(bool execute, ::Engine::Ref<SceneHandle> scene,
                       ::Engine::Ref<PreloadingModulesConstructor> constructor) {
        _executePreloading = execute;
        _preloadingScene = std::move(scene);
        _preloadingConstructor = std::move(constructor);
    }
    void SetManagers(bool use, ManagerList managers) {
        _useGraphManagers = use;
        _managers = std::move(managers);
    }

private:
    // This and the other two switches start off, so settings with no stored values ask for no
    // start-up sequence.
    bool _executeInitSequence = false;
    ::Engine::Ref<WorldGraph> _initGraph;
    bool _executePreloading = false;
    ::Engine::Ref<SceneHandle> _preloadingScene;
    ::Engine::Ref<PreloadingModulesConstructor> _preloadingConstructor;
    bool _useGraphManagers = false;
    ManagerList _managers;
};

}  // namespace Tarnwick::SceneManagement::Runtime
