#include "game/items/saved_selector.h"

#include "engine/core/debug.h"
#include "engine/core/text/format.h"
#include "studio/core/delayed_call.h"

namespace Game::Scripts::Runtime::Items {

using ::Engine::Ref;

void ItemTagSelectable::Describe(::Engine::TypeBuilder<ItemTagSelectable>& t) {
    t.Implements<::Tarnwick::Common::Runtime::IRandomWeighted>();
    t.Field("_selection", &ItemTagSelectable::_selection).SerializeField();
    t.Field("_randomizeWeight", &ItemTagSelectable::_randomizeWeight).SerializeField();
}

void ItemsTagSelector::Describe(::Engine::TypeBuilder<ItemsTagSelector>& t) {
    t.Field("_maxSwitchValue", &ItemsTagSelector::_maxSwitchValue).SerializeField();
    t.Field("_selectableValues", &ItemsTagSelector::_selectableValues).SerializeField();
    t.Field("_itemsSave", &ItemsTagSelector::_itemsSave).SerializeField();
}

int ItemsTagSelector::ClosedCount(const Ref<ItemTag>& tag) const {
    if (!_itemsSave) return 0;
    int count = 0;
    for (const auto& item : _itemsSave->QueryAllFiltered({tag})) {
        if (!ItemExtensions::GetOpenedState(*item)) ++count;
    }
    return count;
}

bool ItemsTagSelector::AnyClosedValidator::ValidateSelection(const ItemsTagSelector& selector,
                                                             const Ref<ItemTag>& tag) const {
    return selector.ClosedCount(tag) > 0;
}

bool ItemsTagSelector::CountedClosedValidator::ValidateSelection(const ItemsTagSelector& selector,
                                                                 const Ref<ItemTag>& tag) const {
    return selector.ClosedCount(tag) >= RequiredCount;
}

ItemsTagSelector::Entries ItemsTagSelector::Serialize() {
    _runtimeData = {};
    _runtimeData.Set(SWITCH_COUNTER_KEY, ::Engine::Boxed::From(_switchCounter));
    _runtimeData.Set(SELECTED_INDEXES_KEY, ::Engine::Boxed::From(_selectedIndexes));
    return _runtimeData.ToSave();
}

void ItemsTagSelector::Deserialize(Entries entries) {
    _file = entries;
    _runtimeData.FromSave(entries);
    const ::Engine::Boxed* counter = _runtimeData.Find(SWITCH_COUNTER_KEY);
    _switchCounter = counter && counter->Is<int>() ? counter->Get<int>() : _maxSwitchValue;
    const ::Engine::Boxed* selected = _runtimeData.Find(SELECTED_INDEXES_KEY);
    _selectedIndexes =
        selected && selected->Is<::Engine::IntSet>() ? selected->Get<::Engine::IntSet>() : ::Engine::IntSet();
    _selectionsMapIndexes.clear();
    for (std::size_t i = 0; i < _selectableValues.size(); ++i) {
        _selectionsMapIndexes[_selectableValues[i]._selection.Get()] = static_cast<int>(i);
    }
    _candidates.Clear();
    for (std::size_t i = 0; i < _selectableValues.size(); ++i) {
        if (_selectedIndexes.Contains(static_cast<int>(i))) continue;
        if (GetDefaultValidator().ValidateSelection(*this, _selectableValues[i]._selection)) {
            _candidates.Add(_selectableValues[i]);
        }
    }
}

int ItemsTagSelector::IndexOf(const ItemTagSelectable& entry) const {
    auto it = _selectionsMapIndexes.find(entry._selection.Get());
    return it == _selectionsMapIndexes.end() ? -1 : it->second;
}

void ItemsTagSelector::Refresh(const Validator& validator) {
    _candidates.Clear();
    for (const ItemTagSelectable& entry : _selectableValues) {
        if (validator.ValidateSelection(*this, entry._selection)) _candidates.Add(entry);
    }
    if (!_selectedIndexes.Empty()) {
        const int last = LastSelected();
        _selectedIndexes.Clear();
        _selectedIndexes.Add(last);
    }
    ResetSwitchCounter();
}

int ItemsTagSelector::SelectNew(const Validator& validator) {
    if (!_selectedIndexes.Empty()) {
        const int last = LastSelected();
        if (last >= 0 && last < static_cast<int>(_selectableValues.size()))
            _candidates.Remove(_selectableValues[last]);
        if (_candidates.Count() == 0) Refresh(validator);
    }
    if (_candidates.Count() == 0) {
        ResetSwitchCounter();
        return -1;
    }
    const int index = IndexOf(_candidates.PickAnItem());
    _selectedIndexes.Add(index);
    ResetSwitchCounter();
    return index;
}

Ref<ItemTag> ItemsTagSelector::Select(const Validator& validator) {
    if (_selectedIndexes.Empty() || _candidates.Count() == 0 ||
        _selectedIndexes.Count() >= static_cast<int>(_selectableValues.size())) {
        Refresh(validator);
    }
    if (_candidates.Count() == 0) return {};
    const int last = LastSelected();
    const int drawn = IndexOf(_candidates.PickAnItem());
    int index = drawn;
    if (last < 0) {
        index = SelectNew(validator);
    } else if (drawn == last) {
        if (--_switchCounter <= 0) index = SelectNew(validator);
    } else {
        ResetSwitchCounter();
        _selectedIndexes.Add(drawn);
    }
    if (index < 0) return {};
    Ref<ItemTag> value = _selectableValues[static_cast<std::size_t>(index)]._selection;
    ::Engine::Debug::Log(::Engine::Format("{0} selected {1} (switch counter {2})", name(),
                                          value ? value->name() : std::string("none"), _switchCounter));
    return value;
}

Ref<ItemTag> ItemsTagSelector::FrameSafeSelect(const std::string& key) {
    auto found = _frameSafeValues.find(key);
    if (found != _frameSafeValues.end()) return found->second;
    Ref<ItemTag> value = Select();
    _frameSafeValues[key] = value;
    Ref<ItemsTagSelector> self(this);
    ::Tarnwick::Common::Runtime::DelayedCall::WaitForFrame([self, key] {
        if (self) self->_frameSafeValues.erase(key);
    });
    return value;
}

std::vector<Ref<ItemTag>> ItemsTagSelector::GetSelectableValues() const {
    std::vector<Ref<ItemTag>> values;
    for (const auto& entry : _selectableValues) values.push_back(entry._selection);
    return values;
}

std::vector<Ref<ItemTag>> ItemsTagSelector::CandidateValues() const {
    std::vector<Ref<ItemTag>> values;
    for (const auto& entry : _candidates.GetEnumerator()) values.push_back(entry._selection);
    return values;
}

bool ItemsTagSelector::HasAnyClosedItems() const {
    for (const auto& entry : _selectableValues) {
        if (_anyClosedValidator.ValidateSelection(*this, entry._selection)) return true;
    }
    return false;
}

bool ItemsTagSelector::HasClosedItems(int requiredCount, bool separated) const {
    if (separated) {
        CountedClosedValidator validator;
        validator.RequiredCount = requiredCount;
        for (const auto& entry : _selectableValues) {
            if (validator.ValidateSelection(*this, entry._selection)) return true;
        }
        return false;
    }
    if (!_itemsSave) return requiredCount <= 0;
    int total = 0;
    for (const auto& item : _itemsSave->QueryAllFiltered(GetSelectableValues())) {
        if (!ItemExtensions::GetOpenedState(*item)) ++total;
    }
    return total >= requiredCount;
}

Ref<ItemTag> ItemsTagSelector::SeparatedCountedSelect(int requiredCount) {
    CountedClosedValidator validator;
    validator.RequiredCount = requiredCount;
    return Select(validator);
}

}  // namespace Game::Scripts::Runtime::Items
