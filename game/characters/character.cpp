/*
 * Looks up the ragdoll and the animations controller once, in Awake, so modules read stored
 * references instead of searching the object again.
 */
#include "game/characters/character.h"

#include "game/characters/active_ragdoll.h"
#include "game/characters/animations_controller.h"

namespace Game::Scripts::Runtime::Characters {

void Character::Describe(::Engine::TypeBuilder<Character>&) {}

void Character::Awake() {
    Base::Awake();
    _ragdoll = GetComponent<ActiveRagdoll>();
    _animations = GetComponent<AnimationsController>();
}

}  // namespace Game::Scripts::Runtime::Characters
