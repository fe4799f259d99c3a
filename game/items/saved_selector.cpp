/*
 * Limits a tag selector to tags by the number of closed items they have in the items registry.
 * ClosedCount does the counting for one tag, and the validators compare its result with their
 * threshold. The Has methods only ask and leave the selector's picks alone, while
 * SeparatedCountedSelect makes a real pick.
 */
#include "game/items/saved_selector.h"

namespace Game::Scripts::Runtime::Items {

using ::Engine::Ref;

void ItemsTagSelector::Describe(::Engine::TypeBuilder<ItemsTagSelector>& t) {
    t.Field("_itemsSave", &ItemsTagSelector::_itemsSave).SerializeField();
}

int ItemsTagSelector::ClosedCount(const Ref<ItemTag>& tag) const {
    // Without a registry no tag has closed items, so AnyClosedValidator rejects every tag.
    if (!_itemsSave) return 0;
    int count = 0;
    for (const auto& item : _itemsSave->QueryAllFiltered({tag})) {
        if (!ItemExtensions::GetOpenedState(*item)) ++count;
    }
    return count;
}

bool ItemsTagSelector::AnyClosedValidator::ValidateSelection(const ItemsTagSelector* selector,
                                                             const Ref<ItemTag>& tag) const {
    // The selector is null when the validator was handed one of another class; nothing is accepted
    // then.
    return selector && selector->ClosedCount(tag) > 0;
}

bool ItemsTagSelector::CountedClosedValidator::ValidateSelection(const ItemsTagSelector* selector,
                                                                 const Ref<ItemTag>& tag) const {
    return selector && selector->ClosedCount(tag) >= RequiredCount;
}

bool ItemsTagSelector::CountedClosedValidator::ValidateNotSeparated(
    const ItemsTagSelector& selector, const std::vector<Ref<ItemTag>>& tags) const {
    // Matches a total of 0: only a requirement of zero or less is met.
    if (!selector._itemsSave) return RequiredCount <= 0;
    int total = 0;
    for (const auto& item : selector._itemsSave->QueryAllFiltered(tags)) {
        if (!ItemExtensions::GetOpenedState(*item)) ++total;
    }
    return total >= RequiredCount;
}

bool ItemsTagSelector::HasAnyClosedItems() const {
    for (const auto& tag : GetSelectableValues()) {
        if (_anyClosedValidator.ValidateSelection(this, tag)) return true;
    }
    return false;
}

bool ItemsTagSelector::HasClosedItems(int requiredCount, bool separated) const {
    CountedClosedValidator validator;
    validator.RequiredCount = requiredCount;
    // With two tags of two closed items each and 3 required, the joint total of 4 passes, while
    // tag by tag 2 >= 3 fails for both. With no tags listed, the separated form gives false even
    // for a requirement of 0.
    if (!separated) return validator.ValidateNotSeparated(*this, GetSelectableValues());
    for (const auto& tag : GetSelectableValues()) {
        if (validator.ValidateSelection(this, tag)) return true;
    }
    return false;
}

Ref<ItemTag> ItemsTagSelector::SeparatedCountedSelect(int requiredCount) {
    CountedClosedValidator validator;
    validator.RequiredCount = requiredCount;
    // The count is tested when Select refills its candidates, which a first pick does since no
    // index is picked yet.
    return Select(validator);
}

}  // namespace Game::Scripts::Runtime::Items
