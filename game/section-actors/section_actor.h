#pragma once
// ISectionActor: what a level section tells the objects inside its volume: entering and leaving
// the volume (from every section, active or not) and the wake-up and sleep of the section's fight.
// SectionEnemies: the bounds of the current section's enemies, as the sections manager last set
// them. Both sit below the level library so that the player's side can take them.
#include "engine/core/math/bounds.h"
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

struct SectionEnemies {
    // Reset with the engine's statics.
    static ::Engine::Bounds& CurrentBounds();
};

}  // namespace Game::Scripts::Runtime::Level
