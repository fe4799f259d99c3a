#include "engine/ui/canvas_group.h"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("m_Alpha", &CanvasGroup::_alpha).SerializeField();
    t.Field("m_Interactable", &CanvasGroup::_interactable).SerializeField();
    t.Field("m_BlocksRaycasts", &CanvasGroup::_blocksRaycasts).SerializeField();
    t.Field("m_IgnoreParentGroups", &CanvasGroup::_ignoreParentGroups).SerializeField();
}

}  // namespace Engine
