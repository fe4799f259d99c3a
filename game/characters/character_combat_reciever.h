/*
 * Turns the names of animation events into typed events, so that a listener such as
 * CharacterKinematicRagdoll follows the walk phases of a clip without polling the animator.
 */
#pragma once
// CharacterCombatReciever: the animation-event receiver of a character's clips: "OnAttack" raises
// Attack, "StartMoving" and "StopMoving" raise MovingStateChanged(true / false).
#include "engine/core/base/event.h"
#include "game/characters/animation_events_receiver.h"

namespace Game::Scripts::Runtime::Characters {

class CharacterCombatReciever : public AnimationEventsReceiver {
    ENGINE_TYPE_PLAIN(CharacterCombatReciever, AnimationEventsReceiver,
                      "Game.Scripts.Runtime.Characters.CharacterCombat+Reciever", "Game.Scripts")

public:
    void OnAttack() { Attack.Raise(); }
    void StartMoving() { MovingStateChanged.Raise(true); }
    void StopMoving() { MovingStateChanged.Raise(false); }
    // The name must match exactly, case included: "onAttack" raises nothing and returns false. The
    // result only tells whether the name was one of those handled here; whether anybody listens to
    // the event makes no difference to it.
    bool ReceiveAnimationEvent(const ::Engine::AnimationEvent& e) override {
        if (e.functionName == "OnAttack")
            OnAttack();
        else if (e.functionName == "StartMoving")
            StartMoving();
        else if (e.functionName == "StopMoving")
            StopMoving();
        else
            return false;
        return true;
    }

    ::Engine::OwnedEvent<CharacterCombatReciever, bool> MovingStateChanged;
    ::Engine::OwnedEvent<CharacterCombatReciever> Attack;
};

}  // namespace Game::Scripts::Runtime::Characters
