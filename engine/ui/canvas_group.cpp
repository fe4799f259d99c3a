/*
 * Walks up from an object and answers false at the first active group whose flag is off; reaching
 * the top, or a group that ignores its parents, without meeting one gives true.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("m_Alpha", &CanvasGroup::_alpha).SerializeField();
    t.Field("m_Interactable", &CanvasGroup::_interactable).SerializeField();
    t.Field("m_BlocksRaycasts", &CanvasGroup::_blocksRaycasts).SerializeField();
    t.Field("m_IgnoreParentGroups", &CanvasGroup::_ignoreParentGroups).SerializeField();
}

}  // namespace Engine

namespace Engine {

bool CanvasGroup::AllowAbove(const Ref<Transform>& start, bool (CanvasGroup::*flag)() const) {
    for (Ref<Transform> t = start; t; t = t->parent()) {
        bool stop = false;
        for (const auto& group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            if (!((*group).*flag)()) return false;
            // Noted here and acted on after the loop, because the other groups on the same object
            // still have a say.
            if (group->ignoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace Engine
