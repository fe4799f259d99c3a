#pragma once
// ISectionActor: what a level section tells the objects inside its volume: entering and leaving
// the volume (from every section, active or not) and the wake-up and sleep of the section's fight.
#include "engine/core/type.h"

namespace Game::Scripts::Runtime::Level {

class LevelSection;

class ISectionActor {
    ENGINE_INTERFACE(ISectionActor, "Game.Scripts.Runtime.Level.ISectionActor", "Game.Scripts")

public:
    virtual ~ISectionActor() = default;
    virtual void OnSectionEnter(LevelSection&) {}
    virtual void OnSectionExit(LevelSection&) {}
    virtual void OnActorActivated() {}
    virtual void OnActorDeactivated() {}
};

}  // namespace Game::Scripts::Runtime::Level
