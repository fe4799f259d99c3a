/*
 * Builds the default selector's context from the manager's own graph. Init(manager) stores the
 * manager before calling Init(), which otherwise finds none and makes a context over a null graph.
 */
#include "studio/scene-management/world_graph_selector.h"

#include "studio/scene-management/world_graph_manager.h"

namespace Tarnwick::SceneManagement::Runtime {

void WorldGraphSelector::Describe(::Engine::TypeBuilder<WorldGraphSelector>&) {}

void DefaultWorldGraphSelector::Describe(::Engine::TypeBuilder<DefaultWorldGraphSelector>&) {}

void DefaultWorldGraphSelector::Init() {
    _context = std::make_shared<GraphContext>(graphManager() != nullptr ? graphManager()->DefaultGraph()
                                                                        : ::Engine::Ref<WorldGraph>());
}

}  // namespace Tarnwick::SceneManagement::Runtime
