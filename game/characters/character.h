#pragma once
// Character: the root of a character. It owns the CharacterModule components on its object and its
// descendants and drives their life cycle; it hands every module the ragdoll and the animations
// controller, both taken from its own object when the component is created.
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "studio/core/modules_owner_behaviour.h"

namespace Game::Scripts::Runtime::Characters {

class ActiveRagdoll;
class AnimationsController;

class Character : public ::Tarnwick::Common::Runtime::ModulesOwnerBehaviour<Character> {
    using Base = ::Tarnwick::Common::Runtime::ModulesOwnerBehaviour<Character>;
    ENGINE_TYPE(Character, Base, "Game.Scripts.Runtime.Characters.Character", "Game.Scripts")

public:
    // Nothing when the character's own object has none.
    const ::Engine::Ref<ActiveRagdoll>& Ragdoll() const { return _ragdoll; }
    const ::Engine::Ref<AnimationsController>& Animations() const { return _animations; }

    void Awake() override;

private:
    ::Engine::Ref<ActiveRagdoll> _ragdoll;
    ::Engine::Ref<AnimationsController> _animations;
};

}  // namespace Game::Scripts::Runtime::Characters
