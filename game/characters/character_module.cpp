/*
 * Forwards both getters to the owning Character and stores nothing, so a module sees whatever the
 * owner holds at that moment. Without an owner the result is empty, so callers test it before use.
 */
#include "game/characters/character_module.h"

#include "game/characters/active_ragdoll.h"
#include "game/characters/animations_controller.h"

namespace Game::Scripts::Runtime::Characters {

::Engine::Ref<ActiveRagdoll> CharacterModule::Ragdoll() const {
    const ::Engine::Ref<Character> owner = Owner();
    return owner ? owner->Ragdoll() : ::Engine::Ref<ActiveRagdoll>();
}

::Engine::Ref<AnimationsController> CharacterModule::Animations() const {
    const ::Engine::Ref<Character> owner = Owner();
    return owner ? owner->Animations() : ::Engine::Ref<AnimationsController>();
}

}  // namespace Game::Scripts::Runtime::Characters
