#pragma once
// The elements SDK modules put into the debug menu's sections. Every element with an activity check
// derives from DebugObjectWithStateUpdate: InitUpdate sets the refresh condition (default: never) and
// the check and applies it at once; UpdateActivityIfNeeded re-applies it only while the element is
// active in the hierarchy and its condition holds. A button's check sets whether it can be clicked;
// a status and a toggle show the check's state ("Active" in the on colour, "Inactive" in the off
// colour); a slider element is hidden while its check is false; an info line re-reads its text.
// References left empty in a template are found on the element's own object and its children.
// A dropdown and an input field are the canvas controls: Init fills them without telling the caller,
// who hears every later change.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace QuenloSDK::Module::Debug {

struct SliderSetup {
    float Min = 0, Max = 1, Initial = 0;
    bool IsApplyValueFromStart = false;
    bool IsIntValue = false;
    // Initial is clamped into [min, max].
    SliderSetup(float min, float max, float initial, bool isIntValue = false,
                bool isApplyValueFromStart = false);
};

class DebugObjectWithStateUpdate : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(DebugObjectWithStateUpdate, ::Engine::ScriptBehaviour,
                      "QuenloSDK.Module.Debug.DebugObjectWithStateUpdate", "QuenloSDK.Module.Debug")

public:
    std::function<bool()> ActivityCheck;
    std::function<bool()> IsUpdateNeeded = [] { return false; };

    virtual void UpdateActivity(bool isActive) = 0;
    void InitUpdate(std::function<bool()> isUpdateNeeded, std::function<bool()> activityCheck);
    void UpdateActivity();
    void UpdateActivityIfNeeded();

    void OnEnable() override { UpdateActivityIfNeeded(); }
};

class DebugButton : public DebugObjectWithStateUpdate {
    ENGINE_TYPE(DebugButton, DebugObjectWithStateUpdate, "QuenloSDK.Module.Debug.DebugButton",
                "QuenloSDK.Module.Debug")

public:
    void Init(const std::string& label, std::function<void()> onClick);
    void Remove();
    void UpdateActivity(bool isActive) override;
    using DebugObjectWithStateUpdate::UpdateActivity;
    ::Engine::Ref<::Engine::Button> button();
    ::Engine::Ref<::Engine::Text> label();

private:
    ::Engine::Ref<::Engine::Button> _button;
    ::Engine::Ref<::Engine::Text> _label;
};

class DebugStatus : public DebugObjectWithStateUpdate {
    ENGINE_TYPE(DebugStatus, DebugObjectWithStateUpdate, "QuenloSDK.Module.Debug.DebugStatus",
                "QuenloSDK.Module.Debug")

public:
    bool IsActive = false;
    void SetStatus(const std::string& label, bool initialState);
    virtual void UpdateVisuals();
    void ToggleState();
    void UpdateActivity(bool isActive) override;
    using DebugObjectWithStateUpdate::UpdateActivity;
    ::Engine::Ref<::Engine::Text> label();
    ::Engine::Ref<::Engine::Text> value() const { return _value; }
    ::Engine::Ref<::Engine::Image> image();

protected:
    ::Engine::Ref<::Engine::Text> _label, _value;
    ::Engine::Ref<::Engine::Image> _image;
    ::Engine::Color _onColor{0, 1, 0, 1};
    ::Engine::Color _offColor{1, 0, 0, 1};
};

class DebugToggle : public DebugStatus {
    ENGINE_TYPE(DebugToggle, DebugStatus, "QuenloSDK.Module.Debug.DebugToggle", "QuenloSDK.Module.Debug")

public:
    // A click flips the state, shows it, then calls onClick with it.
    void SetToggleAction(std::function<void(bool)> onClick);
    ::Engine::Ref<::Engine::Button> button();

private:
    ::Engine::Ref<::Engine::Button> _button;
};

class SliderBasedObject : public DebugObjectWithStateUpdate {
    ENGINE_TYPE_PLAIN(SliderBasedObject, DebugObjectWithStateUpdate,
                      "QuenloSDK.Module.Debug.SliderBasedObject", "QuenloSDK.Module.Debug")

public:
    void UpdateActivity(bool isActive) override;
    using DebugObjectWithStateUpdate::UpdateActivity;
    virtual void Init(const std::string& label, std::function<bool()> activityCheck,
                      std::function<void(float)> onValueChanged);
    virtual void OnSliderUpdate(float value) = 0;
    ::Engine::Ref<::Engine::Slider> slider();
    ::Engine::Ref<::Engine::Text> label();
    ::Engine::Ref<::Engine::Text> valueTextField();

protected:
    ::Engine::Ref<::Engine::Slider> _slider;
    ::Engine::Ref<::Engine::Text> _label, _valueTextField;
};

class DebugSlider : public SliderBasedObject {
    ENGINE_TYPE(DebugSlider, SliderBasedObject, "QuenloSDK.Module.Debug.DebugSlider",
                "QuenloSDK.Module.Debug")

public:
    // Runs before Init: the initial value reaches the caller's callback only through Init's listeners.
    void SetupSlider(const SliderSetup& setup);
    void UpdateActivity(bool isActive) override;
    using DebugObjectWithStateUpdate::UpdateActivity;
    void OnSliderUpdate(float value) override;
};

class DebugInfo : public DebugObjectWithStateUpdate {
    ENGINE_TYPE(DebugInfo, DebugObjectWithStateUpdate, "QuenloSDK.Module.Debug.DebugInfo",
                "QuenloSDK.Module.Debug")

public:
    void DisplayInfo(const std::string& label, const std::string& info);
    void DisplayInfo(const std::string& label, std::function<std::string()> info);
    void UpdateActivity(bool isActive) override;
    using DebugObjectWithStateUpdate::UpdateActivity;
    ::Engine::Ref<::Engine::Text> labelField();
    ::Engine::Ref<::Engine::Text> infoField();
    // Whether a field's automatic sizing is on (set one frame after its text changes).
    bool IsAutoSized(const ::Engine::Ref<::Engine::Text>& field) const;

    void OnEnable() override;

private:
    void AutoSize(::Engine::Ref<::Engine::Text> field);
    ::Engine::Ref<::Engine::Text> _labelField, _infoField;
    std::function<std::string()> _info;
    std::vector<::Engine::Ref<::Engine::Text>> _autoSized;
};

class DebugDropdown : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(DebugDropdown, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Debug.DebugDropdown",
                "QuenloSDK.Module.Debug")

public:
    // Sets the label, replaces the options, selects initial, then reports later changes to onSelected.
    void Init(const std::string& label, const std::vector<std::string>& options, int initial,
              std::function<void(int)> onSelected);
    ::Engine::Ref<::Engine::Text> label();
    ::Engine::Ref<::Engine::Dropdown> dropdown();

private:
    ::Engine::Ref<::Engine::Text> _label;
    ::Engine::Ref<::Engine::Dropdown> _dropdown;
};

class DebugInputField : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(DebugInputField, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Debug.DebugInputField",
                "QuenloSDK.Module.Debug")

public:
    // Sets the label and the text, then reports later changes to onChange.
    void Init(const std::string& label, const std::string& initialValue,
              std::function<void(std::string)> onChange);
    ::Engine::Ref<::Engine::Text> label();
    ::Engine::Ref<::Engine::InputField> inputField();

private:
    ::Engine::Ref<::Engine::Text> _label;
    ::Engine::Ref<::Engine::InputField> _inputField;
};

}  // namespace QuenloSDK::Module::Debug
