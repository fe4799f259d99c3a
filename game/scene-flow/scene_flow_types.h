#pragma once
// Registration of every type the game's scene-flow library describes. Call once before loading.
namespace Game::Scripts::Runtime {

void RegisterSceneFlowTypes();

}  // namespace Game::Scripts::Runtime
