/*
 * Funnels both kinds of click into Press, the one place that tests IsInteractable, so a pointer's
 * click and a scripted one obey the same rule.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::Describe(TypeBuilder<Button>& t) {
    t.Field("m_OnClick", &Button::_onClick).SerializeField();
    t.Implements<IPointerClickHandler>();
}

bool Button::Press() {
    if (!IsInteractable()) return false;
    _onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

}  // namespace Engine
