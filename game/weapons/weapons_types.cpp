#include "game/weapons/weapons_types.h"

#include "engine/core/type_of.h"
#include "game/weapons/gun_component.h"
#include "game/weapons/hand_item_component.h"
#include "game/weapons/player.h"
#include "game/weapons/player_spawner.h"
#include "game/weapons/player_weapon_controller.h"
#include "game/weapons/weapon_item_component.h"

namespace Game::Scripts::Runtime::Weapons {

void RegisterWeaponTypes() {
    ::Engine::RegisterTypesOf<TransformAdapter, GunHolder, WeaponAnimationEvents, WeaponItemComponent,
                              HandItemComponent, GunComponent, ITransitionEvents, Player, PlayerWeaponController, PlayerSpawner>();
}

}  // namespace Game::Scripts::Runtime::Weapons
