/*
 * Registers the level's components, interfaces and data types with the engine through one
 * function. The types go to RegisterTypesOf as template arguments, which is why the headers that
 * declare them are included here.
 */
#include "game/level/level_types.h"

#include "engine/core/type_of.h"
#include "game/level/box.h"
#include "game/level/cage.h"
#include "game/level/damage_dealer.h"
#include "game/level/drone.h"
#include "game/level/effects.h"
#include "game/level/enemy.h"
#include "game/level/finish_behaviour.h"
#include "game/level/finish_helicopter.h"
#include "game/level/hazards.h"
#include "game/level/hostage.h"
#include "game/level/key_drop_point.h"
#include "game/level/level_section.h"
#include "game/level/level_utilities.h"
#include "game/level/lever.h"
#include "game/level/revive_menu.h"
#include "game/level/section_transition.h"
#include "game/level/sections_manager.h"
#include "game/level/tutorials.h"

namespace Game::Scripts::Runtime::Level {

// A level type is registered here only if one of these lists names it, so a new one needs an entry
// and its header. The interfaces ISectionActor and ILevelPlayer are listed in the same way as the
// classes. LevelPlayer is not among them: it has only static members and no engine type
// declaration.
void RegisterLevelTypes() {
    ::Engine::RegisterTypesOf<ISectionActor, ILevelPlayer, LevelSection, TransitionImplBase,
                              TwoPointTransition, PathTransition, SectionTransition, FinishPattern,
                              FinishBehaviour, FinishHelicopterPattern, SectionsManager>();
    ::Engine::RegisterTypesOf<Enemy, Hostage, Cage, CageElement, KeyDropPoint, FlyValues, Drone, ReviveMenu,
                              DamageDealer>();
    ::Engine::RegisterTypesOf<LevelElementTutorialPoint, WorldTargetTutorial>();
    ::Engine::RegisterTypesOf<Box, Fragment, ButtonActivatable, ActivateLever, MovingWall, RBHook>();
    ::Engine::RegisterTypesOf<SpikeWall, Saw, Fan, ExplosionObject, IgnoreCollidersSetup>();
    ::Engine::RegisterTypesOf<CollisionSoundInvoker, ResizeElement, SizeData, ObjectResizer,
                              RaycastLenghtAdapter>();
    ::Engine::RegisterTypesOf<DripingBloodFX, PlayerDamage, ParticleRandomText, VibrationSettingsUpdater,
                              ButtonVibration, CameraDepthTextureEnabler>();
}

}  // namespace Game::Scripts::Runtime::Level
