#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"

namespace Engine {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& t) {
    t.Field("m_Padding", &LayoutGroup::_padding).SerializeField();
}

Ref<RectTransform> LayoutGroup::rectTransform() {
    Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (rect == nullptr) rect = gameObject()->AddComponent<RectTransform>();
    return rect;
}

}  // namespace Engine
