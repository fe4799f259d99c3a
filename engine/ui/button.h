#pragma once
// Button: a clickable control with a designer-wired click list. A click (Press, or a pointer's
// click through OnPointerClick) runs onClick only while the button is interactable (see
// Selectable). Data only: nothing is drawn headless.
#include "engine/core/callback_list.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Button, Selectable, "Engine.UI.Button", "Engine.UI")

public:
    using ButtonClickedEvent = CallbackList<>;

    ButtonClickedEvent& onClick() { return _onClick; }

    // A click: runs onClick when IsInteractable. Returns whether it ran.
    bool Press();
    // The left button's click.
    void OnPointerClick(PointerEventData& eventData) override;

private:
    ButtonClickedEvent _onClick;
};

}  // namespace Engine
