#pragma once
// InputField: a canvas control that edits one line of UTF-8 text.
//
// set_text notifies onValueChanged with the new text when it changes, SetTextWithoutNotify calls
// nobody; both cut the text to characterLimit code points (0: no limit), and so does lowering the
// limit (notifying). textComponent shows the text; placeholder is enabled while the text is empty.
//
// Focus is the event system's selection: a press on an interactable field selects it (isFocused).
// While focused and interactable, once a frame (the event system's update-selected event) it takes
// the frame's typed text (Input::inputString, control characters dropped) up to the limit, then a
// Backspace press removes the last code point, each change notifying onValueChanged; Return or
// KeypadEnter submits: the field gives up the selection. Losing the selection (a submit, a press
// elsewhere, another selection) raises onEndEdit with the text. Data only: nothing is drawn.
#include <string>

#include "engine/core/base/event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Graphic;
class Text;

class InputField : public Selectable, public IUpdateSelectedHandler {
    ENGINE_TYPE(InputField, Selectable, "Engine.UI.InputField", "Engine.UI")

public:
    const std::string& text() const { return _text; }
    void set_text(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }

    int characterLimit() const { return _characterLimit; }
    // Negative values count as 0.
    void set_characterLimit(int value);

    Ref<Text> textComponent() const { return _textComponent; }
    void set_textComponent(Ref<Text> value);
    Ref<Graphic> placeholder() const { return _placeholder; }
    void set_placeholder(Ref<Graphic> value);

    bool isFocused() const;
    // Gives up the selection (raising onEndEdit) when focused.
    void DeactivateInputField();

    EventSink<std::string>& onValueChanged() { return _onValueChanged; }
    EventSink<std::string>& onEndEdit() { return _onEndEdit; }

    void OnUpdateSelected(PointerEventData* eventData) override;
    void OnDeselect(PointerEventData* eventData) override;

protected:
    void LifecycleEnable() override;

private:
    void Set(std::string value, bool sendCallback);
    void Show();

    std::string _text;
    int _characterLimit = 0;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    Event<std::string> _onValueChanged;
    Event<std::string> _onEndEdit;
};

}  // namespace Engine
