/*
 * Declares the one function through which the level types are registered.
 */
#pragma once
namespace Game::Scripts::Runtime::Level {
void RegisterLevelTypes();
}  // namespace Game::Scripts::Runtime::Level
