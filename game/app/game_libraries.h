#pragma once
// Every library the game stands on, registered engine layer up (types before anything loads from
// content), then their start-up entries.
namespace Game::Scripts::Runtime {

void RegisterGameLibraries();

}  // namespace Game::Scripts::Runtime
