#pragma once
// Registration of the game's model accessor types, so that content and saves can name them from the
// start. Call once before loading, after the data-binding library's registration.
namespace Tarnwick::MVVM::Runtime {

void RegisterModelTypes();

}  // namespace Tarnwick::MVVM::Runtime
