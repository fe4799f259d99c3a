#pragma once
// WorldGraphManagerGUI: a developer component that logs every level-flow event of the world graph
// managers while enabled, and draws an overlay with load-next, reload and complete buttons and the
// loaded level and environment.
#include <string>
#include <vector>

#include "engine/core/script_behaviour.h"
#include "studio/scene-management/world_graph_manager.h"

namespace Tarnwick::SceneManagement::Runtime::Debug {

class WorldGraphManagerGUI : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(WorldGraphManagerGUI, ::Engine::ScriptBehaviour,
                      "Tarnwick.SceneManagement.Runtime.Debug.WorldGraphManagerGUI",
                      "Tarnwick.SceneManagement.Runtime")

public:
    static constexpr int FontSize = 36;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGUI() override;

    static void Write(const ::Engine::Ref<WorldGraphManager>& manager, const std::string& message);
    static void OnLevelBeforeLoad(::Engine::Ref<WorldGraphManager> manager,
                                  ::Engine::Ref<SceneHandle> handle);
    static void OnLevelAfterLoad(::Engine::Ref<WorldGraphManager> manager, ::Engine::Ref<SceneHandle> handle,
                                 ::Engine::Scene scene);
    static void OnEnvironmentBeforeLoad(::Engine::Ref<WorldGraphManager> manager,
                                        ::Engine::Ref<SceneHandle> handle);
    static void OnEnvironmentAfterLoad(::Engine::Ref<WorldGraphManager> manager,
                                       ::Engine::Ref<SceneHandle> handle, ::Engine::Scene scene);
    static void OnBeforeLevelCompletion(::Engine::Ref<WorldGraphManager> manager,
                                        ::Engine::Ref<SceneHandle> handle, ::Engine::Scene scene);
    static void OnAfterLevelCompletion(::Engine::Ref<WorldGraphManager> manager,
                                       ::Engine::Ref<SceneHandle> handle, ::Engine::Scene scene);
    static void OnBeforeLevelReload(::Engine::Ref<WorldGraphManager> manager,
                                    ::Engine::Ref<SceneHandle> handle, ::Engine::Scene scene);

    // The handlers are class-wide functions; each enabled component holds its own subscriptions.
    std::vector<::Engine::Subscription> _subscriptions;
};

}  // namespace Tarnwick::SceneManagement::Runtime::Debug
