#pragma once
// Registers the enemy-side character modules and level objects with the type registry.
namespace Game::Scripts::Runtime::Characters {
void RegisterEnemyTypes();
}  // namespace Game::Scripts::Runtime::Characters
