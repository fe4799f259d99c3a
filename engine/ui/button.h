#pragma once
// Button: a clickable control with a designer-wired click list. A click (Press, or pointer input
// through OnPointerClick) runs onClick only while the button is interactable, enabled and on an
// active object. Data only: nothing is drawn headless.
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"

namespace Engine {

class Button : public Behaviour {
    ENGINE_TYPE(Button, Behaviour, "Engine.UI.Button", "Engine.UI")

public:
    using ButtonClickedEvent = CallbackList<>;

    bool interactable() const { return _interactable; }
    void set_interactable(bool value) { _interactable = value; }
    ButtonClickedEvent& onClick() { return _onClick; }

    // Whether a click would run onClick now.
    bool IsInteractable() const;
    // A click: runs onClick when IsInteractable. Returns whether it ran.
    bool Press();
    // Pointer input's entry point (the left button's click).
    bool OnPointerClick() { return Press(); }

private:
    bool _interactable = true;
    ButtonClickedEvent _onClick;
};

}  // namespace Engine
