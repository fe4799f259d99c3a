/*
 * Describes the model's fields to the type system and relays level workflow signals from a
 * replaceable source into the model's events. SetLevelWorkflowEvents has to run before BindEvents,
 * because binding without a source does nothing.
 */
#include "game/models/scene_manager_model_interface.h"

#include "engine/core/base/tagged_static.h"

namespace Tarnwick::MVVM::Runtime {

void SceneManagerModelInterface::Describe(::Engine::TypeBuilder<SceneManagerModelInterface>& t) {
    t.Field("NextSceneGUID", &SceneManagerModelInterface::NextSceneGUID).Public();
    t.Field("CompletedLevelsCount", &SceneManagerModelInterface::CompletedLevelsCount).Public();
    t.Field("CurrentLevelNumber", &SceneManagerModelInterface::CurrentLevelNumber).Public();
    t.Field("BeforeLevelLoaded", &SceneManagerModelInterface::BeforeLevelLoaded).Public();
    t.Field("AfterLevelLoaded", &SceneManagerModelInterface::AfterLevelLoaded).Public();
    t.Field("BeforeLevelCompletion", &SceneManagerModelInterface::BeforeLevelCompletion).Public();
    t.Field("AfterLevelCompletion", &SceneManagerModelInterface::AfterLevelCompletion).Public();
}

namespace {
// Returns a reference to the pointer itself, so the setter and the readers share one slot.
SceneManagerModelInterface::ILevelWorkflowEvents*& Source() {
    struct SourceTag;
    return ::Engine::TaggedStatic<SceneManagerModelInterface::ILevelWorkflowEvents*, SourceTag>();
}
}  // namespace

// Stores a plain pointer and takes no ownership. Objects already bound stay on their old source
// until they unbind and bind again.
void SceneManagerModelInterface::SetLevelWorkflowEvents(ILevelWorkflowEvents* source) { Source() = source; }

SceneManagerModelInterface::ILevelWorkflowEvents* SceneManagerModelInterface::LevelWorkflowEvents() { return Source(); }

void SceneManagerModelInterface::BindEvents() {
    ILevelWorkflowEvents* source = Source();
    // A missing source leaves the object unbound, so a later call can still succeed.
    if (!source || _binding.source) return;
    _binding.source = source;
    _binding.tokens[0] = source->BeforeLoad().Add([this] { BeforeLevelLoaded.Invoke(); });
    _binding.tokens[1] = source->AfterLoad().Add([this] { AfterLevelLoaded.Invoke(); });
    _binding.tokens[2] = source->BeforeLevelCompletion().Add([this] { BeforeLevelCompletion.Invoke(); });
    _binding.tokens[3] = source->AfterLevelCompletion().Add([this] { AfterLevelCompletion.Invoke(); });
}

void SceneManagerModelInterface::UnbindEvents() {
    // Uses the source remembered at binding, not the current one: the tokens came from that
    // object, and the shared slot may have changed since.
    ILevelWorkflowEvents* source = _binding.source;
    if (!source) return;
    _binding.source = nullptr;
    source->BeforeLoad().Remove(_binding.tokens[0]);
    source->AfterLoad().Remove(_binding.tokens[1]);
    source->BeforeLevelCompletion().Remove(_binding.tokens[2]);
    source->AfterLevelCompletion().Remove(_binding.tokens[3]);
}

}  // namespace Tarnwick::MVVM::Runtime
