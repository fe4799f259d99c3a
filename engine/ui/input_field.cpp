/*
 * Edits a line of text from the keyboard while its object is the selected one. Changes go through
 * Set, which applies the limit, refreshes the visuals and then notifies. Focus is not stored here
 * but read from the event system's selection.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/text/utf.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace Engine {

void InputField::Describe(TypeBuilder<InputField>& t) {
    t.Field("m_Text", &InputField::_text).SerializeField();
    t.Field("m_CharacterLimit", &InputField::_characterLimit).SerializeField();
    t.Field("m_TextComponent", &InputField::_textComponent).SerializeField();
    t.Field("m_Placeholder", &InputField::_placeholder).SerializeField();
    t.Implements<IUpdateSelectedHandler>();
}

void InputField::Set(std::string value, bool sendCallback) {
    // Zero means no limit. The cut falls between code points, so a multi-byte character is never
    // split.
    if (_characterLimit > 0) value.resize(Utf8PrefixLength(value, static_cast<std::size_t>(_characterLimit)));
    // Compared after the cut, so typing at the limit raises no change event.
    if (value == _text) return;
    _text = std::move(value);
    Show();
    if (sendCallback) _onValueChanged.Raise(_text);
}

void InputField::set_characterLimit(int value) {
    _characterLimit = std::max(0, value);
    // Sends the current text through the setter again, so a lowered limit shortens it at once.
    set_text(_text);
}

void InputField::set_textComponent(Ref<Text> value) {
    _textComponent = std::move(value);
    Show();
}

void InputField::set_placeholder(Ref<Graphic> value) {
    _placeholder = std::move(value);
    Show();
}

void InputField::Show() {
    if (_textComponent) _textComponent->set_text(_text);
    if (_placeholder) _placeholder->set_enabled(_text.empty());
}

void InputField::LifecycleEnable() {
    Selectable::LifecycleEnable();
    Show();
}

bool InputField::isFocused() const {
    EventSystem* system = EventSystem::current();
    // Without the gameObject() check, a field with no object would count as focused whenever
    // nothing is selected.
    return system && gameObject() && system->currentSelectedGameObject() == gameObject();
}

void InputField::DeactivateInputField() {
    if (isFocused()) EventSystem::current()->SetSelectedGameObject(nullptr);
}

void InputField::OnUpdateSelected(PointerEventData*) {
    if (!IsInteractable()) return;
    std::string typed = Input::inputString();
    // Control characters are dropped, as Backspace and Return are handled as keys below. The
    // unsigned cast keeps UTF-8 bytes from 0x80 up, which a signed char would make negative and so
    // below 0x20.
    std::erase_if(typed, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    if (!typed.empty()) set_text(_text + typed);
    if (Input::GetKeyDown(KeyCode::Backspace) && !_text.empty())
        set_text(_text.substr(0, Utf8LastCodePointStart(_text)));
    // Comes last, so characters typed in the same frame are in the text before focus is given up.
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) DeactivateInputField();
}

void InputField::OnDeselect(PointerEventData* eventData) {
    Selectable::OnDeselect(eventData);
    // Raised on every deselect, even when the text has not changed.
    _onEndEdit.Raise(_text);
}

}  // namespace Engine
