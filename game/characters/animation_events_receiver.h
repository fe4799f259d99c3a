#pragma once
// AnimationEventsReceiver: base of components that take animation events. Events reach components
// on the animator's own object (in a character, the animation rig), so receivers are placed there.
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"

namespace Game::Scripts::Runtime::Characters {

class AnimationEventsReceiver : public ::Engine::ScriptBehaviour, public ::Engine::IAnimationEventReceiver {
    ENGINE_TYPE_PLAIN(AnimationEventsReceiver, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Characters.AnimationEventsReceiver", "Game.Scripts")

public:
    // The T on attachTo's object, or a new one added there. attachTo must be present.
    template <class T>
    static ::Engine::Ref<T> CreateOrGet(const ::Engine::Ref<::Engine::Animator>& attachTo) {
        if (!attachTo) throw ::Engine::ArgumentNullException("Value cannot be null.", "attachTo");
        if (::Engine::Ref<T> existing = attachTo->template GetComponent<T>()) return existing;
        return attachTo->gameObject()->template AddComponent<T>();
    }

    // Subclasses pick the events they know by name.
    bool ReceiveAnimationEvent(const ::Engine::AnimationEvent&) override { return false; }

protected:
    AnimationEventsReceiver() = default;
};

}  // namespace Game::Scripts::Runtime::Characters
