/*
 * Tells the engine about the module's component types through one call, RegisterWeaponTypes, which
 * passes them in six groups as template arguments to RegisterTypesOf. Nothing here makes a
 * component or keeps state.
 */
#include "game/weapons/weapons_types.h"

#include "engine/core/type_of.h"
#include "game/weapons/audio_simulator.h"
#include "game/weapons/equipment.h"
#include "game/weapons/glider.h"
#include "game/weapons/grenade.h"
#include "game/weapons/gun_component.h"
#include "game/weapons/hand_ik.h"
#include "game/weapons/hand_item_component.h"
#include "game/weapons/magnet_behaviour.h"
#include "game/weapons/player.h"
#include "game/weapons/player_camera.h"
#include "game/weapons/player_camera_binder.h"
#include "game/weapons/player_spawner.h"
#include "game/weapons/player_weapon_controller.h"
#include "game/weapons/weapon_item_component.h"

namespace Game::Scripts::Runtime::Weapons {

// A type named in these lists needs its header included above, so adding one can take two edits.
// Nested types such as PlayerCamera::Axis and Grenade::Settings have entries of their own beside
// the class that holds them.
void RegisterWeaponTypes() {
    ::Engine::RegisterTypesOf<TransformAdapter, GunHolder, WeaponAnimationEvents, WeaponItemComponent,
                              HandItemComponent, GunComponent, ITransitionEvents, Player,
                              PlayerWeaponController, PlayerSpawner>();
    ::Engine::RegisterTypesOf<PlayerCamera, PlayerCamera::Axis, PlayerCameraBinder>();
    ::Engine::RegisterTypesOf<Grenade, Grenade::Settings, Grenade::SoundByDistance, GrenadeThrower>();
    ::Engine::RegisterTypesOf<Level::SoundVolumeByDistanceModifire, Level::AudioSimulator>();
    ::Engine::RegisterTypesOf<CharacterEquipment, DetachableEquipment, ShieldEquipment, Glider, HandIK>();
    ::Engine::RegisterTypesOf<MagnetBehaviour>();
}

}  // namespace Game::Scripts::Runtime::Weapons
