#pragma once
// Registers the level themes library's types by name, so content can name them.
namespace Game::Scripts::Runtime::Level {

void RegisterLevelThemesTypes();

}  // namespace Game::Scripts::Runtime::Level
