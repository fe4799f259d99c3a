/*
 * Fills the debug menu's template controls with text and callbacks and keeps their look in step
 * with live conditions. Setup calls such as Init, SetStatus and DisplayInfo write through
 * accessors that look a control up, and skip a control that isn't there. InitUpdate stores a
 * condition and a check; a refresh runs the check and hands its result to the virtual
 * UpdateActivity, where each kind of element decides what the bool changes. DebugInfo also
 * measures its fields in a coroutine, one frame after their text changes.
 */
#include "publisher-sdk/debug/debug_elements.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/text/format.h"
#include "engine/core/waits.h"
#include "engine/ui/rect_transform.h"
#include "publisher-sdk/debug/template_refs.h"

namespace QuenloSDK::Module::Debug {

using Templates::Found;
using Templates::NthText;

namespace {

// An absent text is skipped, so a template without a label still works.
void ShowText(const ::Engine::Ref<::Engine::Text>& text, std::string value) {
    if (text) text->set_text(std::move(value));
}

}  // namespace

// std::clamp needs its lower bound not to exceed the upper one, so the upper is raised to at least
// min. Limits 0 and 1 with initial 3 give 1; limits 5 and 1 give an Initial of 5, while Max still
// holds 1.
SliderSetup::SliderSetup(float min, float max, float initial, bool isIntValue, bool isApplyValueFromStart)
    : Min(min),
      Max(max),
      Initial(std::clamp(initial, min, std::max(min, max))),
      IsApplyValueFromStart(isApplyValueFromStart),
      IsIntValue(isIntValue) {}

void DebugObjectWithStateUpdate::InitUpdate(std::function<bool()> isUpdateNeeded,
                                            std::function<bool()> activityCheck) {
    // An empty condition keeps the one already set, but the check below is replaced even by an
    // empty one, which turns refreshing off.
    if (isUpdateNeeded) IsUpdateNeeded = std::move(isUpdateNeeded);
    ActivityCheck = std::move(activityCheck);
    if (ActivityCheck) UpdateActivity(ActivityCheck());
}

void DebugObjectWithStateUpdate::UpdateActivity() {
    if (ActivityCheck) UpdateActivity(ActivityCheck());
}

void DebugObjectWithStateUpdate::UpdateActivityIfNeeded() {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    // The condition runs before the check, so a costly check is spared while nothing needs an
    // update. An empty function must not be called, since std::function would throw.
    if (IsUpdateNeeded && IsUpdateNeeded() && ActivityCheck) UpdateActivity(ActivityCheck());
}

// --- button

void DebugButton::Describe(::Engine::TypeBuilder<DebugButton>& t) {
    t.Field("_button", &DebugButton::_button).SerializeField();
    t.Field("_label", &DebugButton::_label).SerializeField();
}

::Engine::Ref<::Engine::Button> DebugButton::button() {
    return Found(_button, *this);
}
::Engine::Ref<::Engine::Text> DebugButton::label() {
    return Found(_label, *this);
}

void DebugButton::Init(const std::string& text, std::function<void()> onClick) {
    ShowText(label(), text);
    // Each Init with a callback adds a listener and takes none away; call Remove first when a
    // button is set up again.
    if (onClick && button()) button()->onClick().AddListener([cb = std::move(onClick)] { cb(); });
}

// Clears the button's listeners as a whole, not just the one Init added. The label stays.
void DebugButton::Remove() {
    if (button()) button()->onClick().RemoveAllListeners();
}

void DebugButton::UpdateActivity(bool isActive) {
    if (button()) button()->set_interactable(isActive);
}

// --- status and toggle

void DebugStatus::Describe(::Engine::TypeBuilder<DebugStatus>& t) {
    t.Field("_label", &DebugStatus::_label).SerializeField();
    t.Field("_value", &DebugStatus::_value).SerializeField();
    t.Field("_image", &DebugStatus::_image).SerializeField();
    t.Field("_onColor", &DebugStatus::_onColor).SerializeField();
    t.Field("_offColor", &DebugStatus::_offColor).SerializeField();
}

::Engine::Ref<::Engine::Text> DebugStatus::label() {
    return NthText(_label, *this, 0);
}
::Engine::Ref<::Engine::Image> DebugStatus::image() {
    return Found(_image, *this);
}

void DebugStatus::SetStatus(const std::string& text, bool initialState) {
    ShowText(label(), text);
    IsActive = initialState;
    UpdateVisuals();
}

void DebugStatus::UpdateVisuals() {
    if (_value) _value->set_text(IsActive ? "Active" : "Inactive");
    if (image()) image()->set_color(IsActive ? _onColor : _offColor);
}

void DebugStatus::ToggleState() {
    IsActive = !IsActive;
    UpdateVisuals();
}

// Writes the same IsActive that a toggle's click flips, so a check that runs later replaces the
// clicked state.
void DebugStatus::UpdateActivity(bool isActive) {
    IsActive = isActive;
    UpdateVisuals();
}

void DebugToggle::Describe(::Engine::TypeBuilder<DebugToggle>& t) {
    t.Field("_button", &DebugToggle::_button).SerializeField();
}

::Engine::Ref<::Engine::Button> DebugToggle::button() {
    return Found(_button, *this);
}

void DebugToggle::SetToggleAction(std::function<void(bool)> onClick) {
    if (!button()) return;
    // The flip comes first, so the callback gets the new state: a click on an inactive toggle
    // passes true.
    button()->onClick().AddListener([this, cb = std::move(onClick)] {
        ToggleState();
        if (cb) cb(IsActive);
    });
}

// --- sliders

::Engine::Ref<::Engine::Slider> SliderBasedObject::slider() {
    return Found(_slider, *this);
}
::Engine::Ref<::Engine::Text> SliderBasedObject::label() {
    return NthText(_label, *this, 0);
}
::Engine::Ref<::Engine::Text> SliderBasedObject::valueTextField() {
    // With no reference set, label() asks for text 0 and this for text 1, so the order of the
    // texts in the template matters.
    return NthText(_valueTextField, *this, 1);
}

void SliderBasedObject::UpdateActivity(bool isActive) {
    if (slider()) slider()->set_interactable(isActive);
}

void SliderBasedObject::Init(const std::string& text, std::function<bool()> activityCheck,
                             std::function<void(float)> onValueChanged) {
    // Only stored here. Unlike InitUpdate, Init does not run the check, so the slider keeps its
    // state until the next refresh.
    ActivityCheck = std::move(activityCheck);
    ShowText(label(), text);
    auto s = slider();
    if (!s) return;
    // Added before the caller's listener and separate from it, so the shown number follows the
    // slider even when no callback is given.
    s->onValueChanged().AddListener([this](float v) { OnSliderUpdate(v); });
    if (onValueChanged) s->onValueChanged().AddListener([cb = std::move(onValueChanged)](float v) { cb(v); });
    // Shows the current value at once, as no change has been reported yet. It calls the display
    // method directly, so the caller's callback does not hear it.
    OnSliderUpdate(s->value());
}

void DebugSlider::Describe(::Engine::TypeBuilder<DebugSlider>& t) {
    // These fields are declared in SliderBasedObject, which is a plain type with no Describe of
    // its own, so the concrete slider registers them.
    t.Field("_slider", &DebugSlider::_slider).SerializeField();
    t.Field("_label", &DebugSlider::_label).SerializeField();
    t.Field("_valueTextField", &DebugSlider::_valueTextField).SerializeField();
}

void DebugSlider::SetupSlider(const SliderSetup& setup) {
    auto s = slider();
    if (!s) return;
    // The limits and the whole-number mode go in before the value, so the slider already has its
    // new range when it takes Initial.
    s->set_minValue(setup.Min);
    s->set_maxValue(setup.Max);
    s->set_wholeNumbers(setup.IsIntValue);
    if (setup.IsApplyValueFromStart)
        s->set_value(setup.Initial);
    else
        s->SetValueWithoutNotify(setup.Initial);
}

void DebugSlider::UpdateActivity(bool isActive) {
    SliderBasedObject::UpdateActivity(isActive);
    if (gameObject()) gameObject()->SetActive(isActive);
}

// One decimal is shown even for a whole-number slider: 3 appears as "3.0".
void DebugSlider::OnSliderUpdate(float value) {
    ShowText(valueTextField(), ::Engine::Format("{0:F1}", value));
}

// --- info

void DebugInfo::Describe(::Engine::TypeBuilder<DebugInfo>& t) {
    t.Field("_labelField", &DebugInfo::_labelField).SerializeField();
    t.Field("_infoField", &DebugInfo::_infoField).SerializeField();
}

::Engine::Ref<::Engine::Text> DebugInfo::labelField() {
    return NthText(_labelField, *this, 0);
}
::Engine::Ref<::Engine::Text> DebugInfo::infoField() {
    return NthText(_infoField, *this, 1);
}

bool DebugInfo::IsAutoSized(const ::Engine::Ref<::Engine::Text>& field) const {
    return std::find(_autoSized.begin(), _autoSized.end(), field) != _autoSized.end();
}

void DebugInfo::AutoSize(::Engine::Ref<::Engine::Text> field) {
    // A disabled element starts no measurement; OnEnable measures both fields, which makes up for
    // texts set in the meantime.
    if (!field || !isActiveAndEnabled()) return;
    // The lambda captures nothing and takes self and the field as parameters, because parameters
    // are copied into the coroutine's frame, while captures would die with the temporary lambda at
    // the first wait.
    StartCoroutine([](DebugInfo* self, ::Engine::Ref<::Engine::Text> f) -> ::Engine::Routine {
        co_await ::Engine::NextFrame{};
        // The field may have gone during the wait. Its text is read only after this point, so
        // several changes within one frame are all measured by the last text.
        if (!f) co_return;
        // More than one line: a line break, or wider than the field at half the font size per glyph.
        float width = 0;
        if (auto rect = f->GetComponent<::Engine::RectTransform>()) width = rect->sizeDelta().x;
        const std::string& text = f->text();
        // 40 characters at font size 20 are taken as 40 * 20 * 0.5 = 400 wide, so a field 300 wide
        // counts as multi-line. With a width of 0 only a line break counts.
        const bool multiLine = text.find('\n') != std::string::npos ||
                               (width > 0 && static_cast<float>(text.size()) * f->fontSize() * 0.5f > width);
        auto& sized = self->_autoSized;
        // Removing the field first keeps it in the list at most once and drops it when its text is
        // back to one line.
        sized.erase(std::remove(sized.begin(), sized.end(), f), sized.end());
        if (multiLine) sized.push_back(f);
    }(this, std::move(field)));
}

void DebugInfo::OnEnable() {
    DebugObjectWithStateUpdate::OnEnable();
    AutoSize(labelField());
    AutoSize(infoField());
}

// Leaves _info alone, because the overload below stores its function there before it calls this
// one; clearing it here would end the refreshes.
void DebugInfo::DisplayInfo(const std::string& label, const std::string& info) {
    ShowText(labelField(), label);
    ShowText(infoField(), info);
    AutoSize(labelField());
    AutoSize(infoField());
}

void DebugInfo::DisplayInfo(const std::string& label, std::function<std::string()> info) {
    _info = std::move(info);
    DisplayInfo(label, _info ? _info() : std::string());
}

// The bool is ignored, but the base class gets here only with a non-empty ActivityCheck, so a line
// that refreshes itself needs a check whatever it returns.
void DebugInfo::UpdateActivity(bool) {
    if (!_info) return;
    ShowText(infoField(), _info());
    AutoSize(infoField());
}

// --- dropdown and input field

void DebugDropdown::Describe(::Engine::TypeBuilder<DebugDropdown>& t) {
    t.Field("_label", &DebugDropdown::_label).SerializeField();
    t.Field("_dropdown", &DebugDropdown::_dropdown).SerializeField();
}

::Engine::Ref<::Engine::Text> DebugDropdown::label() {
    return Found(_label, *this);
}
::Engine::Ref<::Engine::Dropdown> DebugDropdown::dropdown() {
    return Found(_dropdown, *this);
}

void DebugDropdown::Init(const std::string& text, const std::vector<std::string>& options, int initial,
                         std::function<void(int)> onSelected) {
    ShowText(label(), text);
    auto d = dropdown();
    if (!d) return;
    d->ClearOptions();
    d->AddOptions(options);
    d->set_value(initial);
    // Attached after the options and the initial value, so that filling the dropdown isn't taken
    // for a user's choice.
    if (onSelected) d->onValueChanged().Add([cb = std::move(onSelected)](int i) { cb(i); });
}

void DebugInputField::Describe(::Engine::TypeBuilder<DebugInputField>& t) {
    t.Field("_label", &DebugInputField::_label).SerializeField();
    t.Field("_inputField", &DebugInputField::_inputField).SerializeField();
}

::Engine::Ref<::Engine::Text> DebugInputField::label() {
    return Found(_label, *this);
}
::Engine::Ref<::Engine::InputField> DebugInputField::inputField() {
    return Found(_inputField, *this);
}

void DebugInputField::Init(const std::string& text, const std::string& initialValue,
                           std::function<void(std::string)> onChange) {
    ShowText(label(), text);
    auto field = inputField();
    if (!field) return;
    // The text goes in before the listener below is attached; in the other order onChange could
    // hear the initial value as a change.
    field->set_text(initialValue);
    if (onChange)
        field->onValueChanged().Add([cb = std::move(onChange)](std::string s) { cb(std::move(s)); });
}

}  // namespace QuenloSDK::Module::Debug
