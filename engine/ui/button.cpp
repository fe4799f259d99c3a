#include "engine/ui/button.h"

namespace Engine {

void Button::Describe(TypeBuilder<Button>& t) {
    t.Field("m_Interactable", &Button::_interactable).SerializeField();
    t.Field("m_OnClick", &Button::_onClick).SerializeField();
}

bool Button::IsInteractable() const { return _interactable && isActiveAndEnabled(); }

bool Button::Press() {
    if (!IsInteractable()) return false;
    _onClick.Invoke();
    return true;
}

}  // namespace Engine
