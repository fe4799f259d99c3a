/*
 * Registers the animator reference and trigger names as serialized fields, looks for an animator
 * on waking when none is set, and passes trigger names on to it.
 */
#include "game/characters/hostage_animation_controller.h"

namespace Game::Scripts::Runtime::Characters {

void HostageAnimationController::Describe(::Engine::TypeBuilder<HostageAnimationController>& t) {
    t.Field("_controller", &HostageAnimationController::_controller).SerializeField();
    t.Field("_helpTrigger", &HostageAnimationController::_helpTrigger).SerializeField();
    t.Field("_happyTrigger", &HostageAnimationController::_happyTrigger).SerializeField();
    t.Field("_runTrigger", &HostageAnimationController::_runTrigger).SerializeField();
}

void HostageAnimationController::Awake() {
    CharacterModule::Awake();
    // If the search finds nothing the reference stays empty, and SetTrigger then drops its
    // requests silently.
    if (!_controller) _controller = GetComponentInChildren<::Engine::Animator>(true);
}

void HostageAnimationController::SetTrigger(const std::string& key) {
    if (_controller) _controller->SetTrigger(key);
}

}  // namespace Game::Scripts::Runtime::Characters
