#pragma once
// Registers the characters library's types by name, so content can name them.
namespace Game::Scripts::Runtime::Characters {

void RegisterTypes();

}  // namespace Game::Scripts::Runtime::Characters
