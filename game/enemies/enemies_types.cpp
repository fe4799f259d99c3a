/*
 * Makes the enemy classes known to the engine's type system through one function, which gathers
 * boss, combat, feedback and rider types from their separate headers.
 */
#include "game/enemies/enemies_types.h"

#include "engine/core/type_of.h"
#include "game/enemies/boss.h"
#include "game/enemies/character_combat.h"
#include "game/enemies/character_feedbacks.h"
#include "game/enemies/level_object_ab_selector.h"
#include "game/enemies/rider_controllers.h"

namespace Game::Scripts::Runtime::Characters {

// Each template instantiation and nested type needs an entry of its own: AnchorPointsConfig stands
// beside its base RigConfig<float> and that base's Override, and HandConfig beside
// CharacterCombat.
void RegisterEnemyTypes() {
    ::Engine::RegisterTypesOf<WeaponHolderPoint, CharacterFollower, CharacterCombat,
                              CharacterCombat::HandConfig, Boss,
                              ::Tarnwick::MVVM::Runtime::ComponentReference<IBossHealthBar>>();
    ::Engine::RegisterTypesOf<CharacterFeedbacks, CharacterEmotes, CharacterHealthBar, CharacterRopeFeedbacks,
                              RigConfig<float>, RigConfig<float>::Override,
                              CharacterRopeFeedbacks::AnchorPointsConfig, CharacterKeyDrop>();
    ::Engine::RegisterTypesOf<LevelObjectAbSelector, GliderCharacterController, ShieldCharacterController,
                              KinematicRagdollSectionActor, GliderSectionActor>();
}

}  // namespace Game::Scripts::Runtime::Characters
