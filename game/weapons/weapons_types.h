#pragma once
// Registers the player, weapon and hand component types.
namespace Game::Scripts::Runtime::Weapons {
void RegisterWeaponTypes();
}  // namespace Game::Scripts::Runtime::Weapons
