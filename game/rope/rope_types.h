#pragma once
// Registers the rope library's types by name, so content can name them.
namespace Game::Scripts::Runtime::Ropes {

void RegisterRopeTypes();

}  // namespace Game::Scripts::Runtime::Ropes
