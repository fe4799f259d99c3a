/*
 * Tracks pointer and selection state for a control from event callbacks, and asks the event system
 * to select it on a left press. Whether it may be used is worked out on each query, not stored.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace Engine {

void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Field("m_Interactable", &Selectable::_interactable).SerializeField();
    t.Implements<IPointerDownHandler>().Implements<IPointerUpHandler>().Implements<IPointerEnterHandler>();
    t.Implements<IPointerExitHandler>().Implements<ISelectHandler>().Implements<IDeselectHandler>();
}

bool Selectable::GroupsAllowInteraction() const {
    return CanvasGroup::AllowAbove(transform(), &CanvasGroup::interactable);
}

bool Selectable::IsInteractable() const {
    return _interactable && isActiveAndEnabled() && GroupsAllowInteraction();
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // Does nothing while a selection change is already under way, so a call made from within one
    // does not start another.
    if (!system || system->alreadySelecting()) return;
    system->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    // Set even when the control is not interactable: the flag records the press itself, not
    // whether it was acted on.
    _pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _pointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
}
void Selectable::OnSelect(PointerEventData*) {
    _hasSelection = true;
}
void Selectable::OnDeselect(PointerEventData*) {
    _hasSelection = false;
}

void Selectable::LifecycleDisable() {
    // Keeps a control that is enabled again from starting out hovered or pressed.
    _pointerInside = _pointerDown = false;
}

}  // namespace Engine
