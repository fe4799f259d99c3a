/*
 * Draws weighted values from a candidate list that is kept apart from the full designer list.
 * Deserialize restores the counter and the picked indexes, then builds the value-to-index map and
 * the candidates, so it has to run after the list is set and before the first Select. Select draws
 * a candidate and either repeats the last value, accepts a different one or calls SelectNew to
 * force a switch. Refresh refills the candidates through the validator and starts a new cycle that
 * remembers only the last pick.
 */
#pragma once
// SavableSelector<T>: picks one value at a time from a designer-weighted list, steered by saved
// state. Values picked in the current cycle are remembered (by list index, in pick order), the last
// picked value may come again only _maxSwitchValue - 1 more times in a row, and only values a
// validator accepts are candidates (tested at load and whenever the candidates are refreshed). The
// counter and the picked indexes are saved under "selector.switch-counter" and
// "selector.selected-indexes". No candidate: T's default (none for object types).
// Object types are held as Ref<T> (SelectionOf<T>). A saved index beyond the list (the list was
// shortened) counts as picked but is never looked up.
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/int_set_type.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/text/format.h"
#include "studio/core/delayed_call.h"
#include "studio/core/random_weighted_picker.h"
#include "studio/saving/adaptable_save.h"

namespace Game::Scripts::Runtime::Meta {

// ItemTag becomes Ref<ItemTag> while int stays int. T must be a complete type here, or its base
// class cannot be tested.
template <class T>
using SelectionOf = std::conditional_t<std::is_base_of_v<::Engine::Object, T>, ::Engine::Ref<T>, T>;

namespace detail {
// Gives the key under which a value is looked up in the index map. Plain values are their own key,
// so they need an ordering for std::map.
template <class V>
struct SelectionKey {
    using type = V;
    static const V& Of(const V& v) { return v; }
};
// Objects are keyed by identity, so two tags with the same name remain different entries.
template <class U>
struct SelectionKey<::Engine::Ref<U>> {
    using type = const void*;
    static const void* Of(const ::Engine::Ref<U>& v) { return v.Identity(); }
};
template <class V>
std::string Describe(const V& v) {
    if constexpr (std::is_same_v<V, std::string>) {
        // The branches are chosen at compile time, so a type without name() never has to compile
        // the second one.
        return v;
    } else if constexpr (requires { v->name(); }) {
        return v ? v->name() : std::string("none");
    } else {
        return ::Engine::Format("{0}", v);
    }
}
}  // namespace detail

template <class T>
struct RandomWeightedSelectable : ::Tarnwick::Common::Runtime::IRandomWeighted {
    ENGINE_GENERIC_RECORD(RandomWeightedSelectable, void,
                          "Game.Scripts.Runtime.Meta.RandomWeightedSelectable`1", "Game.Scripts", T)
    using Value = SelectionOf<T>;

    RandomWeightedSelectable() = default;
    RandomWeightedSelectable(Value selection, int weight)
        : _selection(std::move(selection)), _randomizeWeight(weight) {}

    const Value& Selection() const { return _selection; }
    int RandomizeWeight() const override { return _randomizeWeight; }
    // Compares the weight as well as the value: the same tag with weights 100 and 50 makes two
    // unequal entries.
    friend bool operator==(const RandomWeightedSelectable& a, const RandomWeightedSelectable& b) {
        return detail::SelectionKey<Value>::Of(a._selection) ==
                   detail::SelectionKey<Value>::Of(b._selection) &&
               a._randomizeWeight == b._randomizeWeight;
    }

    Value _selection{};
    // Weights are relative: entries of 100 and 300 share the draws about one to three.
    int _randomizeWeight = 100;
};

template <class T>
void RandomWeightedSelectable<T>::Describe(::Engine::TypeBuilder<RandomWeightedSelectable<T>>& t) {
    t.template Implements<::Tarnwick::Common::Runtime::IRandomWeighted>();
    t.Field("_selection", &RandomWeightedSelectable<T>::_selection).SerializeField();
    t.Field("_randomizeWeight", &RandomWeightedSelectable<T>::_randomizeWeight).SerializeField();
}

template <class T>
class SavableSelector;

// Accepts a value for a selector.
template <class T, class S = void>
class SelectorValidator;

// The form that selectors call. It takes the selector by reference, so one validator can be tried
// on a selector of any class over T.
template <class T>
class SelectorValidator<T, void> {
public:
    virtual ~SelectorValidator() = default;
    virtual bool ValidateSelection(const SavableSelector<T>& selector,
                                   const SelectionOf<T>& selection) const = 0;
};

// A validator for selectors of type S: another selector arrives as null.
template <class T, class S>
class SelectorValidator : public SelectorValidator<T, void> {
public:
    bool ValidateSelection(const SavableSelector<T>& selector, const SelectionOf<T>& selection) const final {
        return ValidateSelection(dynamic_cast<const S*>(&selector), selection);
    }
    // Overriding this in a subclass hides the reference overload there; a using declaration keeps
    // it callable on the subclass itself.
    virtual bool ValidateSelection(const S* selector, const SelectionOf<T>& selection) const = 0;
};

template <class T>
class SavableSelector : public ::Tarnwick::Saving::Runtime::AdaptableSave {
    ENGINE_GENERIC_TYPE(SavableSelector, ::Tarnwick::Saving::Runtime::AdaptableSave,
                        "Game.Scripts.Runtime.Meta.SavableSelector`1", "Game.Scripts", T)

public:
    using Value = SelectionOf<T>;
    using Selectable = RandomWeightedSelectable<T>;
    using Validator = SelectorValidator<T>;

    static constexpr const char* SWITCH_COUNTER_KEY = "selector.switch-counter";
    static constexpr const char* SELECTED_INDEXES_KEY = "selector.selected-indexes";

    // With no entries there is no counter and no pick to restore, so the selector starts with a
    // full counter and an empty cycle.
    void LoadDefault() override { Deserialize({}); }

    Entries Serialize() override {
        _runtimeData = {};
        _runtimeData.Set(SWITCH_COUNTER_KEY, ::Engine::Boxed::From(_switchCounter));
        _runtimeData.Set(SELECTED_INDEXES_KEY, ::Engine::Boxed::From(_selectedIndexes));
        return _runtimeData.ToSave();
    }

    void Deserialize(Entries entries) override {
        _file = entries;
        _runtimeData.FromSave(entries);
        const ::Engine::Boxed* counter = _runtimeData.Find(SWITCH_COUNTER_KEY);
        // A missing value, or one of another type, falls back to the full counter; the picks below
        // fall back to an empty set in the same way.
        _switchCounter = counter && counter->Is<int>() ? counter->Get<int>() : _maxSwitchValue;
        const ::Engine::Boxed* selected = _runtimeData.Find(SELECTED_INDEXES_KEY);
        _selectedIndexes = selected && selected->Is<::Engine::IntSet>() ? selected->Get<::Engine::IntSet>()
                                                                        : ::Engine::IntSet();
        _selectionsMapIndexes.clear();
        const auto& values = _selectableValues.GetEnumerator();
        // If a value is listed twice, the later index wins: in a, b, a the key of a leads to 2.
        for (std::size_t i = 0; i < values.size(); ++i)
            _selectionsMapIndexes[Key::Of(values[i].Selection())] = static_cast<int>(i);
        _controlledSelectableValues.Clear();
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Already picked entries stay out of the candidates, which is why the picked indexes
            // are restored first. Refresh differs here, as it lets them back in.
            if (_selectedIndexes.Contains(static_cast<int>(i))) continue;
            if (GetDefaultValidator().ValidateSelection(*this, values[i].Selection()))
                _controlledSelectableValues.Add(values[i]);
        }
    }

    virtual const Validator& GetDefaultValidator() const = 0;

    Value Select() { return Select(GetDefaultValidator()); }

    // The validator is consulted only when the candidates are refilled; otherwise the draw uses
    // the candidates as they stand.
    Value Select(const Validator& validator) {
        // Refills when nothing is picked yet, when no candidate is left, or when as many indexes
        // are picked as the list has entries, which ends the cycle.
        if (_selectedIndexes.Empty() || _controlledSelectableValues.Count() == 0 ||
            _selectedIndexes.Count() >= _selectableValues.Count()) {
            Refresh(validator);
        }
        if (_controlledSelectableValues.Count() == 0) return Value{};
        const int last = LastSelected();
        // This draw settles only whether the last value comes again; a forced switch draws once
        // more in SelectNew.
        const int drawn = IndexOf(_controlledSelectableValues.PickAnItem());
        int index = drawn;
        // Must be tested first: with nothing picked, last is -1, which is also what IndexOf gives
        // for an unknown value.
        if (_selectedIndexes.Empty()) {
            index = SelectNew(validator);
        } else if (drawn == last) {
            // With a limit of 2, the first pick leaves the counter at 2, a repeat draw takes it to
            // 1 and returns the same value, and the next repeat draw takes it to 0 and forces a
            // switch.
            if (--_switchCounter <= 0) index = SelectNew(validator);
        } else {
            // A different value came up by itself, so its own run of repeats starts with a full
            // counter.
            ResetSwitchCounter();
            _selectedIndexes.Add(drawn);
        }
        if (index < 0) return Value{};
        Value value = _selectableValues.GetEnumerator()[static_cast<std::size_t>(index)].Selection();
        ::Engine::Debug::Log(::Engine::Format("{0} selected {1} (switch counter {2})", name(),
                                              detail::Describe(value), _switchCounter));
        return value;
    }

    // The same value for every call with the same key within one frame.
    Value FrameSafeSelect(const std::string& key) {
        auto found = _frameSafeValues.find(key);
        if (found != _frameSafeValues.end()) return found->second;
        // Draws with the default validator. An empty result is cached too, so later calls with
        // this key in the frame do not draw again.
        Value value = Select();
        _frameSafeValues[key] = value;
        ::Engine::Ref<SavableSelector> self(this);
        ::Tarnwick::Common::Runtime::DelayedCall::WaitForFrame([self, key] {
            // The lambda holds its own copy of the key, since the caller's string may be gone when
            // it runs.
            if (self) self->_frameSafeValues.erase(key);
        });
        return value;
    }

    std::vector<Value> GetSelectableValues() const {
        std::vector<Value> values;
        for (const auto& entry : _selectableValues.GetEnumerator()) values.push_back(entry.Selection());
        return values;
    }
    void ResetSwitchCounter() { _switchCounter = _maxSwitchValue; }

    // Inspector views.
    int _debugSwitchCounter() const { return _switchCounter; }
    std::vector<int> _debugSelectedIndexes() const { return _selectedIndexes.ToVector(); }
    std::vector<Value> _debugControlledValues() const {
        std::vector<Value> values;
        for (const auto& entry : _controlledSelectableValues.GetEnumerator())
            values.push_back(entry.Selection());
        return values;
    }

    void set_SelectableValues(std::vector<Selectable> entries) {
        // Replaces only the list. The index map is rebuilt in Deserialize alone, so load the
        // selector after setting the values.
        _selectableValues = Picker(std::move(entries));
    }
    // Takes effect when the counter is next reset. With 3 a value may come three times in a row;
    // with 1 or less the first repeat draw already forces a switch.
    void set_MaxSwitchValue(int value) { _maxSwitchValue = value; }
    // Seeds the candidate picker because all draws are made there; the full list is only
    // enumerated.
    void set_Seed(int seed) { _controlledSelectableValues.ResetRandomGenerator(seed); }

protected:
    using Picker = ::Tarnwick::Common::Runtime::RandomWeightedPicker<Selectable>;
    using Key = detail::SelectionKey<Value>;

private:
    // Relies on the set keeping pick order, so that the back of the vector is the newest pick.
    int LastSelected() const { return _selectedIndexes.Empty() ? -1 : _selectedIndexes.ToVector().back(); }
    int IndexOf(const Selectable& entry) const {
        auto it = _selectionsMapIndexes.find(Key::Of(entry.Selection()));
        return it == _selectionsMapIndexes.end() ? -1 : it->second;
    }

    void Refresh(const Validator& validator) {
        _controlledSelectableValues.Clear();
        for (const Selectable& entry : _selectableValues.GetEnumerator())
            if (validator.ValidateSelection(*this, entry.Selection())) _controlledSelectableValues.Add(entry);
        // The last pick is carried over so that a repeat is still recognised in the new cycle:
        // picks 0, 2, 1 shrink to 1.
        if (!_selectedIndexes.Empty()) {
            const int last = LastSelected();
            _selectedIndexes.Clear();
            _selectedIndexes.Add(last);
        }
        ResetSwitchCounter();
    }

    // The newly picked index, or -1 when there is none.
    int SelectNew(const Validator& validator) {
        // Taking the last value out of the candidates is what forces the switch. On a first pick
        // there is nothing to take out.
        if (!_selectedIndexes.Empty()) {
            const int last = LastSelected();
            if (last >= 0 && last < _selectableValues.Count())
                _controlledSelectableValues.Remove(
                    _selectableValues.GetEnumerator()[static_cast<std::size_t>(last)]);
            // The last value was the only candidate left. Refilling may bring it back, so a
            // selector with one valid entry goes on returning that entry.
            if (_controlledSelectableValues.Count() == 0) Refresh(validator);
        }
        if (_controlledSelectableValues.Count() == 0) {
            ResetSwitchCounter();
            return -1;
        }
        const int index = IndexOf(_controlledSelectableValues.PickAnItem());
        _selectedIndexes.Add(index);
        ResetSwitchCounter();
        return index;
    }

    int _maxSwitchValue = 2;
    Picker _selectableValues;
    Picker _controlledSelectableValues;
    int _switchCounter = 0;
    ::Engine::IntSet _selectedIndexes;
    // Maps a value's key to its position in the full list; picks are stored and saved as these
    // positions.
    std::map<typename Key::type, int> _selectionsMapIndexes;
    std::map<std::string, Value> _frameSafeValues;
};

template <class T>
void SavableSelector<T>::Describe(::Engine::TypeBuilder<SavableSelector<T>>& t) {
    t.Field("_maxSwitchValue", &SavableSelector<T>::_maxSwitchValue).SerializeField();
    t.Field("_selectableValues", &SavableSelector<T>::_selectableValues).SerializeField();
}

}  // namespace Game::Scripts::Runtime::Meta
