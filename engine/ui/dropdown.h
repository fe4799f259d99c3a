#pragma once
// Dropdown: a canvas control that shows the chosen one of its options in a caption and opens a
// list to choose another.
//
// value is -1 (nothing chosen) or a valid index into options (ValidChoiceIndex): an index outside
// becomes -1, and options that shrink below the stored index make value read -1. set_value
// notifies onValueChanged with the new index when value changes; SetValueWithoutNotify calls
// nobody; both refresh the caption (RefreshShownValue: captionText shows the chosen option's text,
// empty for -1). ClearOptions leaves nothing chosen, without a notification.
//
// A click on an interactable dropdown opens its list (isExpanded), both parts sort roots above every
// other canvas: a screen-wide "Blocker" under the dropdown's root canvas, and just above it the
// "Dropdown List" below the dropdown and as wide as it, with one "Item" per option (itemHeight tall;
// 0 takes the dropdown's own height) whose toggle is on for the chosen option. A tap on an item
// chooses it (set_value) and closes the list; a tap on the blocker closes it unchanged. Hide closes
// it, and so does disabling the dropdown. Data only: nothing is drawn headless.
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Dropdown, Selectable, "Engine.UI.Dropdown", "Engine.UI")

public:
    // Sort order of the open list; the blocker sits one below.
    static constexpr int listSortingOrder = 30000;

    struct OptionData {
        std::string text;
    };

    const std::vector<OptionData>& options() const { return _options; }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const;
    void set_value(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // The caption shows the chosen option's text.
    void RefreshShownValue();

    Ref<Text> captionText() const { return _captionText; }
    void set_captionText(Ref<Text> value);
    float itemHeight() const { return _itemHeight; }
    void set_itemHeight(float value) { _itemHeight = value; }

    EventSink<int>& onValueChanged() { return _onValueChanged; }

    bool isExpanded() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();
    // The open list's items in option order (empty while closed).
    const std::vector<Ref<GameObject>>& items() const { return _items; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void LifecycleDisable() override;

private:
    void Set(int value, bool sendCallback);

    std::vector<OptionData> _options;
    int _value = -1;
    Ref<Text> _captionText;
    float _itemHeight = 0.0f;
    Event<int> _onValueChanged;
    Ref<GameObject> _list, _blocker;
    std::vector<Ref<GameObject>> _items;
};

}  // namespace Engine
