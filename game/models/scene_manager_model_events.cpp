/*
 * Forwards four static signals of the world graph manager to the model's argument-free events.
 * Binding stores one token per subscription in a fixed slot and unbinding hands the same slots
 * back, so the index order in both methods must match. The bound flag joins the two and makes
 * repeated calls of either harmless.
 */
#include "game/models/scene_manager_model_interface.h"

#include "studio/scene-management/world_graph_manager.h"

namespace Tarnwick::MVVM::Runtime {

using ::Tarnwick::SceneManagement::Runtime::SceneHandle;
using ::Tarnwick::SceneManagement::Runtime::WorldGraphManager;

void SceneManagerModelInterface::BindEvents() {
    if (_binding.bound) return;
    _binding.bound = true;
    // The callbacks capture a raw this, so they must be removed before the object dies; the
    // destructor calls UnbindEvents for that. Copies start unbound because these callbacks point
    // at the original.
    _binding.tokens[0] = WorldGraphManager::Level().BeforeLoad().Add(
        [this](const ::Engine::Ref<WorldGraphManager>&, const ::Engine::Ref<SceneHandle>&) {
            BeforeLevelLoaded.Invoke();
        });
    _binding.tokens[1] = WorldGraphManager::Level().AfterLoad().Add(
        [this](const ::Engine::Ref<WorldGraphManager>&, const ::Engine::Ref<SceneHandle>&,
               const ::Engine::Scene&) { AfterLevelLoaded.Invoke(); });
    _binding.tokens[2] = WorldGraphManager::BeforeLevelCompletion().Add(
        [this](const ::Engine::Ref<WorldGraphManager>&, const ::Engine::Ref<SceneHandle>&,
               const ::Engine::Scene&) { BeforeLevelCompletion.Invoke(); });
    _binding.tokens[3] = WorldGraphManager::AfterLevelCompletion().Add(
        [this](const ::Engine::Ref<WorldGraphManager>&, const ::Engine::Ref<SceneHandle>&,
               const ::Engine::Scene&) { AfterLevelCompletion.Invoke(); });
}

void SceneManagerModelInterface::UnbindEvents() {
    if (!_binding.bound) return;
    _binding.bound = false;
    WorldGraphManager::Level().BeforeLoad().Remove(_binding.tokens[0]);
    WorldGraphManager::Level().AfterLoad().Remove(_binding.tokens[1]);
    WorldGraphManager::BeforeLevelCompletion().Remove(_binding.tokens[2]);
    WorldGraphManager::AfterLevelCompletion().Remove(_binding.tokens[3]);
}

}  // namespace Tarnwick::MVVM::Runtime
