#pragma once
// Registers the item, slot and item-save types.
namespace Game::Scripts::Runtime::Items {
void RegisterItemTypes();
}  // namespace Game::Scripts::Runtime::Items
