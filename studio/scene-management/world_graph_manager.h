#pragma once
// WorldGraphManager: the scene-manager module that plays a world graph level by level. At start it
// can load the level named by the saved GUID; on request it completes the current level, loads the
// next or previous one, or reloads it. A level is loaded additively, after its environment scene
// when it names one. Progress lives in three value providers (normally model properties): the GUID
// of the level to load next, the completed-levels count and the current level number.
//
// Notifications are class-wide: the Level and Environment workflows (before unload, before load,
// after load) and the completion and reload events. One load runs at a time across all managers.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/scenes/scene_manager.h"
#include "studio/mvvm/value_provider.h"
#include "studio/scene-management/scene_handle.h"
#include "studio/scene-management/scene_manager_module.h"
#include "studio/scene-management/world_graph.h"
#include "studio/scene-management/world_graph_resolver.h"
#include "studio/scene-management/world_graph_selector.h"

namespace Tarnwick::SceneManagement::Runtime {

class WorldGraphManager : public SceneManagerModuleBase {
    ENGINE_TYPE(WorldGraphManager, SceneManagerModuleBase,
                "Tarnwick.SceneManagement.Runtime.WorldGraphManager", "Tarnwick.SceneManagement.Runtime")

public:
    using HandleEventCallback = ::Engine::Event<::Engine::Ref<WorldGraphManager>, ::Engine::Ref<SceneHandle>>;
    using HandleEventCallbackSink =
        ::Engine::EventSink<::Engine::Ref<WorldGraphManager>, ::Engine::Ref<SceneHandle>>;
    using HandleAndSceneEventCallback =
        ::Engine::Event<::Engine::Ref<WorldGraphManager>, ::Engine::Ref<SceneHandle>, ::Engine::Scene>;

    // The progress values. Copies share the providers' property references.
    struct References {
        ENGINE_RECORD(References, void, "Tarnwick.SceneManagement.Runtime.WorldGraphManager+References",
                      "Tarnwick.SceneManagement.Runtime")

        // Null reads as the empty text.
        ::Tarnwick::MVVM::Runtime::ValueProvider<std::optional<std::string>> NextLevelGUID;
        ::Tarnwick::MVVM::Runtime::ValueProvider<int> CompletedLevelsCount;
        ::Tarnwick::MVVM::Runtime::ValueProvider<int> CurrentLevelNumber;
    };

    // The state and notifications of one kind of scene (levels, environments).
    class SceneWorkflow {
    public:
        HandleEventCallbackSink& BeforeUnload() { return _beforeUnload; }
        HandleEventCallbackSink& BeforeLoad() { return _beforeLoad; }
        HandleAndSceneEventCallback& AfterLoad() { return _afterLoad; }

        bool Loading() const { return _loading; }
        const std::optional<::Engine::Scene>& Scene() const { return _scene; }
        // The scene, or the invalid default scene.
        ::Engine::Scene SceneOrDefault() const { return _scene.value_or(::Engine::Scene{}); }
        const ::Engine::Ref<SceneHandle>& Handle() const { return _handle; }
        bool Loaded() const { return _handle != nullptr && _scene.has_value() && !_loading; }

        // Back to the first state, handlers dropped (the run's statics reset).
        void Reset();

    private:
        friend class WorldGraphManager;
        void OnBeforeLoad(const ::Engine::Ref<WorldGraphManager>& manager,
                          const ::Engine::Ref<SceneHandle>& handle);
        void OnAfterLoad(const ::Engine::Ref<WorldGraphManager>& manager, ::Engine::Scene scene);
        void OnBeforeUnload(const ::Engine::Ref<WorldGraphManager>& manager);
        void Clear();
        bool MakeActive();

        HandleEventCallback _beforeUnload;
        HandleEventCallback _beforeLoad;
        HandleAndSceneEventCallback _afterLoad;
        bool _loading = false;
        std::optional<::Engine::Scene> _scene;
        ::Engine::Ref<SceneHandle> _handle;
    };

    static SceneWorkflow& Level();
    static SceneWorkflow& Environment();
    // The manager that last finished loading a level or environment scene; empty after an unload.
    static ::Engine::Ref<WorldGraphManager> CurrentManager();
    // CurrentManager, or an InvalidOperationException when there is none.
    static ::Engine::Ref<WorldGraphManager> CurrentManagerWithException();
    static HandleAndSceneEventCallback& BeforeLevelCompletion();
    static HandleAndSceneEventCallback& AfterLevelCompletion();
    static HandleAndSceneEventCallback& BeforeLevelReload();

    static void TryLoadNextLevel();
    static void TryLoadPreviousLevel();
    static void TryReloadLevel();
    static void TryCompleteLevel();

    // --- module ---
    // The custom selector, or a default one over the graph ("Graph not assigned!." without either).
    void Init() override;
    void BeforeStartScenesLoad(const std::vector<std::string>& initiallyLoadedScenesPaths) override;
    void AfterAllStartScenesLoaded() override;
    void Destruct() override {}

    // --- levels ---
    // Refused (logged, false) while another load runs.
    bool LoadLevel(const ::Engine::Ref<SceneHandle>& levelHandle);
    // Unloads the level, then the environment, then clears CurrentManager; a routine on the engine object.
    ::Engine::RoutineHandle UnloadCurrentLevel();
    bool TryGetNextLevel(::Engine::Ref<SceneHandle>& level);
    bool TryGetPreviousLevel(::Engine::Ref<SceneHandle>& level);
    void LoadNextLevel();
    void LoadPreviousLevel();
    // Only for a loaded level: BeforeLevelReload, then a load of the same level.
    void ReloadLevel();
    // Raises BeforeLevelCompletion, stores the count + 1 and the next level's GUID ("" when none),
    // raises AfterLevelCompletion. Loads nothing. Without a level handle it stops after the first
    // event with an InvalidOperationException, changing nothing.
    void CompleteLevel();

    const std::shared_ptr<WorldGraphSelector>& GraphSelector() const { return _graphSelector; }
    std::shared_ptr<WorldGraphResolver> CurrentResolver() const;
    ::Engine::Ref<WorldGraph> CurrentGraph() const;
    const ::Engine::Ref<WorldGraph>& DefaultGraph() const { return _worldGraph; }
    References Data() const { return _references; }
    std::string ToString() const override { return name(); }

    // --- authoring ---
    void set_WorldGraph(::Engine::Ref<WorldGraph> graph) { _worldGraph = std::move(graph); }
    void set_CustomGraphSelector(std::shared_ptr<WorldGraphSelector> selector) {
        _customGraphSelector = std::move(selector);
    }
    void set_LoadFromSave(bool value) { _loadFromSave = value; }
    void set_References(References references) { _references = std::move(references); }

private:
    ::Engine::Routine LoadRoutine(::Engine::Ref<SceneHandle> levelHandle);
    ::Engine::Routine UnloadRoutine();
    void OnEnvironmentLoaded(::Engine::Scene scene);
    void OnLevelLoaded(::Engine::Scene scene);
    ::Engine::Ref<WorldGraphManager> Self() { return ::Engine::Ref<WorldGraphManager>(this); }

    ::Engine::Ref<WorldGraph> _worldGraph;
    std::shared_ptr<WorldGraphSelector> _customGraphSelector;
    bool _loadFromSave = false;
    References _references;
    std::shared_ptr<WorldGraphSelector> _graphSelector;
};

}  // namespace Tarnwick::SceneManagement::Runtime
