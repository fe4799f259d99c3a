/*
 * Makes the library's types known to the engine by naming them as template arguments in explicit
 * registration calls. Nothing is collected automatically here: a new type needs its header
 * included above and its own entry in one of the lists before RegisterTypes covers it.
 */
#include "studio/scene-management/scene_management_types.h"

#include "studio/scene-management/build_scenes_include.h"
#include "studio/scene-management/liner_preloading_constructor.h"
#include "studio/scene-management/preloading_module.h"
#include "studio/scene-management/preloading_modules_constructor.h"
#include "studio/scene-management/preloading_modules_manager.h"
#include "studio/scene-management/scene_handle.h"
#include "studio/scene-management/scene_handle_member.h"
#include "studio/scene-management/scene_manager.h"
#include "studio/scene-management/scene_manager_module.h"
#include "studio/scene-management/world_graph.h"
#include "studio/scene-management/world_graph_manager.h"
#include "studio/scene-management/world_graph_manager_gui.h"
#include "studio/scene-management/world_graph_nodes.h"
#include "studio/scene-management/world_graph_project_settings.h"
#include "studio/scene-management/world_graph_selector.h"

namespace Tarnwick::SceneManagement::Runtime {

// SceneTest runs this before each of its tests, so repeated calls in one process must stay
// harmless. Nested types such as SceneManager::Logger and WorldGraphManager::References have
// entries of their own beside the outer classes. LinerPreloadingConstructor lives in another
// namespace and is therefore written with its full path.
void RegisterTypes() {
    ::Engine::RegisterTypesOf<SceneHandleMember, SceneHandlePassage, SceneHandleProperty, SceneHandle,
                              BuildScenesInclude, SceneHandlersBuildInclude, WorldGraphsBuildInclude,
                              BuildScenesIncludeProjectSettings>();
    ::Engine::RegisterTypesOf<Connection, NodeBase, EntryNode, Node, WorldGraph, WorldGraphSelector,
                              DefaultWorldGraphSelector>();
    ::Engine::RegisterTypesOf<ISceneManagerModule, SceneManagerModuleBase, SceneManager::Logger,
                              SceneManager::Engine, WorldGraphProjectSettings, WorldGraphManager,
                              WorldGraphManager::References>();
    ::Engine::RegisterTypesOf<IPreloadingPurposeSetter, PreloadingModulesConstructor,
                              PreloadingModulesManager, PreloadingModule, PreloadingDelayModule,
                              ::Tarnwick::Scripts::Runtime::LinerPreloadingConstructor>();
    ::Engine::RegisterTypesOf<Debug::WorldGraphManagerGUI>();
}

}  // namespace Tarnwick::SceneManagement::Runtime
