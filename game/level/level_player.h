#pragma once
// ILevelPlayer: what the level flow needs of the player. The player registers itself as
// LevelPlayer::Instance() while it exists and raises the class-wide death and revive events; the
// sections manager, transitions, drones and hostages reach it only through this contract.
//
// A walk: OnTransitionStarted(path) (the player may refuse a path without its jump events by
// throwing), then targets set and OnTransitionUpdate(t) each frame, then OnTransitionEnded().
#include "engine/core/base/event.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"

namespace Game::Scripts::Runtime::Level {

class TransitionPath;

class ILevelPlayer {
    ENGINE_INTERFACE(ILevelPlayer, "Game.Scripts.Runtime.Level.ILevelPlayer", "Game.Scripts")

public:
    virtual ~ILevelPlayer() = default;
    virtual ::Engine::Ref<::Engine::Transform> PlayerTransform() const = 0;
    virtual bool Dead() const = 0;
    virtual void OnTransitionStarted(TransitionPath& path) = 0;
    virtual void OnTransitionUpdate(float t) = 0;
    virtual void OnTransitionEnded() = 0;
    virtual void SetTargetPosition(::Engine::Vector3 position) = 0;
    virtual void SetTargetRotation(::Engine::Quaternion rotation) = 0;
    // Moves the player fully onto its targets.
    virtual void UpdateTranslation() = 0;
    virtual void EndJump() = 0;
};

class LevelPlayer {
public:
    static ::Engine::Ref<ILevelPlayer>& Instance();
    static ::Engine::EventSink<>& sDied();
    static ::Engine::EventSink<>& sRevived();
    static ::Engine::EventSink<>& sReviveRejected();
    // Raised by whoever settles the player's fate: the player's binding and the revive menu.
    static void NotifyDied();
    static void NotifyRevived();
    static void NotifyReviveRejected();
};

}  // namespace Game::Scripts::Runtime::Level
