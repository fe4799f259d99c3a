#pragma once
// Toggle: an on/off control. A click on an interactable toggle flips isOn; a change through the
// isOn setter calls onValueChanged with the new state, SetIsOnWithoutNotify calls nobody. With a
// group, turning one toggle on turns the group's other toggles off (notifying), and the group
// refuses to turn its last toggle off unless allowSwitchOff.
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/ui/selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Toggle, Selectable, "Engine.UI.Toggle", "Engine.UI")

public:
    using ToggleEvent = CallbackList<bool>;

    bool isOn() const { return _isOn; }
    void set_isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleEvent& onValueChanged() { return _onValueChanged; }

    Ref<ToggleGroup> group() const { return _group; }
    void set_group(Ref<ToggleGroup> value);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void LifecycleEnable() override;

private:
    void Set(bool value, bool sendCallback);

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    ToggleEvent _onValueChanged;
};

class ToggleGroup : public Behaviour {
    ENGINE_TYPE(ToggleGroup, Behaviour, "Engine.UI.ToggleGroup", "Engine.UI")

public:
    bool allowSwitchOff() const { return _allowSwitchOff; }
    void set_allowSwitchOff(bool value) { _allowSwitchOff = value; }
    bool AnyTogglesOn() const;
    // The toggles that name this group, in the order they joined.
    std::vector<Ref<Toggle>> ActiveToggles() const;

    // --- for Toggle ---
    void RegisterToggle(const Ref<Toggle>& toggle);
    void UnregisterToggle(const Ref<Toggle>& toggle);
    void NotifyToggleOn(const Ref<Toggle>& toggle, bool sendCallback);

private:
    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Engine
