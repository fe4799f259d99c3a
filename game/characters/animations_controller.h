#pragma once
// AnimationsController: the character module that drives the animation rig's animator. This is the
// root's view of it: the animator it works on and its event receivers.
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "game/characters/animation_events_receiver.h"
#include "game/characters/character_module.h"

namespace Game::Scripts::Runtime::Characters {

class AnimationsController : public CharacterModule {
    ENGINE_TYPE_PLAIN(AnimationsController, CharacterModule, "Game.Scripts.Runtime.Characters.AnimationsController",
                      "Game.Scripts")

public:
    void Init() override;

    // The animation rig's animator (from the owner's ragdoll), or nothing.
    ::Engine::Ref<::Engine::Animator> Animator() const;

    template <class T>
    ::Engine::Ref<T> CreateOrGetEventsReceiver() const {
        return AnimationEventsReceiver::CreateOrGet<T>(Animator());
    }
};

}  // namespace Game::Scripts::Runtime::Characters
