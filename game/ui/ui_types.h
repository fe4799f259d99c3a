#pragma once
// Registers the game's interface component types.
namespace Game::Scripts::Runtime::UI {
void RegisterUITypes();
}  // namespace Game::Scripts::Runtime::UI
