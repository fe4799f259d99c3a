#pragma once
// ItemsTagSelector: the saved selector of item tags that still have closed items in the registry
// (the registry is loaded before it). Validators: AnyClosedValidator (one closed item at least),
// CountedClosedValidator (RequiredCount closed items at least).
#include <vector>

#include "engine/core/ref.h"
#include "game/items/inventory.h"
#include "game/items/items.h"
#include "game/items/savable_selector.h"

namespace Game::Scripts::Runtime::Items {

using ItemTagSelectable = Meta::RandomWeightedSelectable<ItemTag>;

class ItemsTagSelector : public Meta::SavableSelector<ItemTag> {
    ENGINE_TYPE(ItemsTagSelector, Meta::SavableSelector<ItemTag>,
                "Game.Scripts.Runtime.Meta.ItemsTagSelector", "Game.Scripts")

public:
    class ItemsValidator : public Meta::SelectorValidator<ItemTag, ItemsTagSelector> {};
    struct AnyClosedValidator : ItemsValidator {
        using ItemsValidator::ValidateSelection;
        bool ValidateSelection(const ItemsTagSelector* selector,
                               const ::Engine::Ref<ItemTag>& tag) const override;
    };
    struct CountedClosedValidator : ItemsValidator {
        using ItemsValidator::ValidateSelection;
        int RequiredCount = 1;
        bool ValidateSelection(const ItemsTagSelector* selector,
                               const ::Engine::Ref<ItemTag>& tag) const override;
        // Whether the tags together hold RequiredCount closed items.
        bool ValidateNotSeparated(const ItemsTagSelector& selector,
                                  const std::vector<::Engine::Ref<ItemTag>>& tags) const;
    };

    const Validator& GetDefaultValidator() const override { return _anyClosedValidator; }

    bool HasAnyClosedItems() const;
    bool HasClosedItems(int requiredCount, bool separated) const;
    ::Engine::Ref<ItemTag> SeparatedCountedSelect(int requiredCount);
    int ClosedCount(const ::Engine::Ref<ItemTag>& tag) const;

    void set_ItemsSave(::Engine::Ref<ItemsSave> save) { _itemsSave = std::move(save); }

private:
    ::Engine::Ref<ItemsSave> _itemsSave;
    AnyClosedValidator _anyClosedValidator;
};

}  // namespace Game::Scripts::Runtime::Items
