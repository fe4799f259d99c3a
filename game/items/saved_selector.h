#pragma once
// Saved weighted selectors: one value at a time from a designer-weighted list, steered by saved
// state. Values picked in the current cycle are remembered (by list index, in pick order), the last
// picked value may come again only _maxSwitchValue - 1 more times in a row, and only values the
// validator accepts are candidates (tested at load and whenever the candidates are refreshed). The
// counter and the picked indexes are saved under "selector.switch-counter" and
// "selector.selected-indexes". No candidate: the value is none.
// ItemsTagSelector picks item tags that still have closed items.
#include <map>
#include <string>
#include <vector>

#include "engine/core/int_set_type.h"
#include "engine/core/ref.h"
#include "game/items/inventory.h"
#include "game/items/items.h"
#include "studio/core/random_weighted_picker.h"
#include "studio/saving/adaptable_save.h"

namespace Game::Scripts::Runtime::Items {

struct ItemTagSelectable : ::Tarnwick::Common::Runtime::IRandomWeighted {
    ENGINE_RECORD(ItemTagSelectable, void,
                  "Game.Scripts.Runtime.Meta.RandomWeightedSelectable`1[[Game.Scripts.Runtime.Items.ItemTag, "
                  "Game.Scripts]]",
                  "Game.Scripts")
    ::Engine::Ref<ItemTag> _selection;
    int _randomizeWeight = 100;

    const ::Engine::Ref<ItemTag>& Selection() const { return _selection; }
    int RandomizeWeight() const override { return _randomizeWeight; }
    friend bool operator==(const ItemTagSelectable& a, const ItemTagSelectable& b) {
        return a._selection.Get() == b._selection.Get() && a._randomizeWeight == b._randomizeWeight;
    }
};

class ItemsTagSelector;

class ItemsTagSelector : public ::Tarnwick::Saving::Runtime::AdaptableSave {
    ENGINE_TYPE(ItemsTagSelector, ::Tarnwick::Saving::Runtime::AdaptableSave,
                "Game.Scripts.Runtime.Meta.ItemsTagSelector", "Game.Scripts")

public:
    static constexpr const char* SWITCH_COUNTER_KEY = "selector.switch-counter";
    static constexpr const char* SELECTED_INDEXES_KEY = "selector.selected-indexes";

    // Accepts a tag for this selector.
    struct Validator {
        virtual ~Validator() = default;
        virtual bool ValidateSelection(const ItemsTagSelector& selector,
                                       const ::Engine::Ref<ItemTag>& tag) const = 0;
    };
    struct AnyClosedValidator : Validator {
        bool ValidateSelection(const ItemsTagSelector& selector,
                               const ::Engine::Ref<ItemTag>& tag) const override;
    };
    struct CountedClosedValidator : Validator {
        int RequiredCount = 1;
        bool ValidateSelection(const ItemsTagSelector& selector,
                               const ::Engine::Ref<ItemTag>& tag) const override;
    };

    void LoadDefault() override { Deserialize({}); }
    Entries Serialize() override;
    void Deserialize(Entries entries) override;

    const Validator& GetDefaultValidator() const { return _anyClosedValidator; }
    ::Engine::Ref<ItemTag> Select() { return Select(GetDefaultValidator()); }
    ::Engine::Ref<ItemTag> Select(const Validator& validator);
    ::Engine::Ref<ItemTag> FrameSafeSelect(const std::string& key);
    std::vector<::Engine::Ref<ItemTag>> GetSelectableValues() const;
    void ResetSwitchCounter() { _switchCounter = _maxSwitchValue; }

    bool HasAnyClosedItems() const;
    bool HasClosedItems(int requiredCount, bool separated) const;
    ::Engine::Ref<ItemTag> SeparatedCountedSelect(int requiredCount);
    int ClosedCount(const ::Engine::Ref<ItemTag>& tag) const;

    int SwitchCounter() const { return _switchCounter; }
    std::vector<int> SelectedIndexes() const { return _selectedIndexes.ToVector(); }
    std::vector<::Engine::Ref<ItemTag>> CandidateValues() const;

    void set_Entries(std::vector<ItemTagSelectable> entries) { _selectableValues = std::move(entries); }
    void set_ItemsSave(::Engine::Ref<ItemsSave> save) { _itemsSave = std::move(save); }
    void set_Seed(int seed) { _candidates.ResetRandomGenerator(seed); }

private:
    using Picker = ::Tarnwick::Common::Runtime::RandomWeightedPicker<ItemTagSelectable>;

    void Refresh(const Validator& validator);
    // The newly picked index, or -1 when there is none.
    int SelectNew(const Validator& validator);
    int IndexOf(const ItemTagSelectable& entry) const;
    int LastSelected() const { return _selectedIndexes.Empty() ? -1 : _selectedIndexes.ToVector().back(); }

    int _maxSwitchValue = 2;
    std::vector<ItemTagSelectable> _selectableValues;
    ::Engine::Ref<ItemsSave> _itemsSave;

    Picker _candidates;
    int _switchCounter = 0;
    ::Engine::IntSet _selectedIndexes;
    std::map<ItemTag*, int> _selectionsMapIndexes;
    std::map<std::string, ::Engine::Ref<ItemTag>> _frameSafeValues;
    AnyClosedValidator _anyClosedValidator;
};

}  // namespace Game::Scripts::Runtime::Items
