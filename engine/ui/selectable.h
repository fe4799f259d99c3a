#pragma once
// Selectable: base of the controls that take pointer input (Button, Toggle, Slider). It is
// interactable when its own flag is on, it is enabled on an active object, and no canvas group
// above it (up to one that ignores its parents) turns interaction off. A press on an interactable
// selectable selects it in the event system; it tracks whether the pointer is over and pressed.
#include "engine/core/behaviour.h"
#include "engine/ui/pointer_event_data.h"

namespace Engine {

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
    ENGINE_TYPE(Selectable, Behaviour, "Engine.UI.Selectable", "Engine.UI")

public:
    bool interactable() const { return _interactable; }
    void set_interactable(bool value) { _interactable = value; }
    // Whether pointer input would act on it now.
    bool IsInteractable() const;
    // Whether the canvas groups above allow interaction.
    bool GroupsAllowInteraction() const;

    bool isPointerInside() const { return _pointerInside; }
    bool isPointerDown() const { return _pointerDown; }
    bool hasSelection() const { return _hasSelection; }

    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(PointerEventData* eventData) override;
    void OnDeselect(PointerEventData* eventData) override;

protected:
    Selectable() = default;
    void LifecycleDisable() override;

private:
    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
};

}  // namespace Engine
