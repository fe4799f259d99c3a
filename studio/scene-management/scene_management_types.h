#pragma once
// Registers the scene management library's types by name, so content can name them.
namespace Tarnwick::SceneManagement::Runtime {

void RegisterTypes();

}  // namespace Tarnwick::SceneManagement::Runtime
