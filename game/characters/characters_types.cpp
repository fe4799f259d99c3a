/*
 * Hands the character types to the engine's type registry in one function, which whoever loads
 * content calls before looking those types up by name. Nothing is computed or stored here: the
 * work is done by the engine's template, and this code only decides which types it is given, in
 * groups of related ones.
 */
#include "game/characters/characters_types.h"

#include "game/characters/active_ragdoll.h"
#include "game/characters/animation_events_receiver.h"
#include "game/characters/animation_rigging_foot_planter.h"
#include "game/characters/animations_controller.h"
#include "game/characters/bone_component.h"
#include "game/characters/boss_health_bar.h"
#include "game/characters/character.h"
#include "game/characters/character_bone_mapping.h"
#include "game/characters/character_combat_reciever.h"
#include "game/characters/character_dismembering.h"
#include "game/characters/character_kinematic_ragdoll.h"
#include "game/characters/character_module.h"
#include "game/characters/colliders_ignore_group.h"
#include "game/characters/damagable_character.h"
#include "game/characters/damage.h"
#include "game/characters/damage_result.h"
#include "game/characters/feets_friction_adapter.h"
#include "game/characters/hostage_animation_controller.h"
#include "game/characters/human_bones_collection.h"
#include "game/characters/idamagable.h"
#include "game/characters/kill_zone.h"
#include "game/characters/rig_controller.h"
#include "game/characters/rig_dismembering_config.h"
#include "game/characters/rig_drive_config.h"
#include "game/characters/rig_transfer_data.h"
#include "game/characters/solver_settings.h"
#include "game/characters/team.h"
#include "game/characters/world_damage_source.h"

namespace Game::Scripts::Runtime::Characters {

// Nested types and template instantiations have entries of their own. RigConfig appears once for
// JointDriveConfig and once for BoneBreakConfig, because each instantiation is a distinct C++ type
// with its own Override. A new type needs its header included above and an entry in one of these
// groups; the grouping itself is only for reading. The registration test passes the type names
// described under game/characters to its helper along with this function, so run it after changing
// the list.
void RegisterTypes() {
    ::Engine::RegisterTypesOf<Character, CharacterModule, AnimationsController, AnimationEventsReceiver>();
    ::Engine::RegisterTypesOf<IDamagableProvider, IDamagable, Damage, DamageResult, Team,
                              Team::DamageMultiplier, KillZone, WorldDamageSource>();
    ::Engine::RegisterTypesOf<ActiveRagdoll, RigController, RigController::Settings,
                              RigController::AnimatorSettings, BoneComponent, SolverSettings,
                              JointDriveConfig, RigConfig<JointDriveConfig>,
                              RigConfig<JointDriveConfig>::Override, RigDriveConfig>();
    ::Engine::RegisterTypesOf<FeetsFrictionAdapter, FeetsFrictionAdapter::Settings>();
    ::Engine::RegisterTypesOf<DamagableCharacter>();
    ::Engine::RegisterTypesOf<AnimationRiggingFootPlanter, RigTransferData>();
    ::Engine::RegisterTypesOf<BoneBreakConfig, RigConfig<BoneBreakConfig>,
                              RigConfig<BoneBreakConfig>::Override, RigDismemberingConfig>();
    ::Engine::RegisterTypesOf<ClipOverride, ImplicitClipOverride, ExplicitClipOverride>();
    ::Engine::RegisterTypesOf<CharacterKinematicRagdoll, CollidersIgnoreGroup, CharacterCombatReciever,
                              CharacterDismembering, CharacterDismembering::AnimatorModifier,
                              CharacterDismembering::AdditionalDismemberingConfig, HumanBonesCollection,
                              CharacterBoneMapping>();
    ::Engine::RegisterTypesOf<HostageAnimationController, IBossHealthBar>();
}

}  // namespace Game::Scripts::Runtime::Characters
