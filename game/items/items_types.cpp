/*
 * Registers the item, inventory and selector types with the engine in one call.
 */
#include "game/items/items_types.h"

#include "game/items/inventory.h"
#include "game/items/items.h"
#include "game/items/saved_selector.h"

namespace Game::Scripts::Runtime::Items {

// SelectorTest calls this before each test, so repeated calls must do no harm. A template instance
// such as SavableSelector<ItemTag> is a type of its own and has to be listed by name.
void RegisterItemTypes() {
    ::Engine::RegisterTypesOf<ItemTag, ItemPersistentState, ItemComponent, TransformAdaptableData,
                              TransformAdaptableBoneData, TemplateHolder, ComponentTemplateHolder, Item,
                              WeaponItem, HandItem>();
    ::Engine::RegisterTypesOf<RuntimeItem, RuntimeWeaponItem, RuntimeHandItem, EquippedItems, ItemsSave,
                              InventorySave>();
    ::Engine::RegisterTypesOf<ItemTagSelectable, Meta::SavableSelector<ItemTag>, ItemsTagSelector>();
}

}  // namespace Game::Scripts::Runtime::Items
