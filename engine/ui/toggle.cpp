/*
 * Flips toggles and keeps their groups consistent. A click or a setter ends in Toggle::Set, which
 * checks whether the group lets the last toggle go off, stores the state, and has NotifyToggleOn
 * switch the others off through their own Set. The group keeps its members in _toggles, which
 * set_group and LifecycleEnable fill.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace Engine {

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Field("m_IsOn", &Toggle::_isOn).SerializeField();
    t.Field("m_Group", &Toggle::_group).SerializeField();
    t.Field("onValueChanged", &Toggle::_onValueChanged).SerializeField();
    t.Implements<IPointerClickHandler>();
}

void Toggle::set_group(Ref<ToggleGroup> value) {
    if (_group) _group->UnregisterToggle(this);
    _group = std::move(value);
    if (_group) {
        _group->RegisterToggle(this);
        if (_isOn) _group->NotifyToggleOn(this, true);
    }
}

void Toggle::LifecycleEnable() {
    Selectable::LifecycleEnable();
    // A group set through the serialized field has not passed set_group, so the toggle joins here;
    // RegisterToggle ignores a repeat.
    if (_group) _group->RegisterToggle(this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    set_isOn(!_isOn);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (_isOn == value) return;
    if (!value && _group && !_group->allowSwitchOff() && _group->isActiveAndEnabled()) {
        bool otherOn = false;
        for (const auto& other : _group->ActiveToggles())
            if (other.Get() != this && other->isOn()) otherOn = true;
        if (!otherOn) return;  // the group keeps one toggle on
    }
    // Stored before the group is told: when B turns on while A is on, A's own Set looks for
    // another toggle that is on and must find B, or it would refuse. With callbacks on, A's
    // listeners hear false before B's hear true.
    _isOn = value;
    if (_isOn && _group) _group->NotifyToggleOn(this, sendCallback);
    if (sendCallback) _onValueChanged.Invoke(_isOn);
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& t) {
    t.Field("m_AllowSwitchOff", &ToggleGroup::_allowSwitchOff).SerializeField();
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const auto& t : _toggles)
        if (t && t->isOn()) return true;
    return false;
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> out;
    // Skips empty references only: toggles that are off are returned too, so callers test isOn
    // themselves.
    for (const auto& t : _toggles)
        if (t) out.push_back(t);
    return out;
}

void ToggleGroup::RegisterToggle(const Ref<Toggle>& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) _toggles.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(const Ref<Toggle>& toggle) {
    std::erase(_toggles, toggle);
}

void ToggleGroup::NotifyToggleOn(const Ref<Toggle>& toggle, bool sendCallback) {
    // Turning the others off must not be refused by the group rule: this one is on already.
    for (const auto& other : ActiveToggles()) {
        if (other == toggle || !other->isOn()) continue;
        if (sendCallback)
            other->set_isOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

}  // namespace Engine
