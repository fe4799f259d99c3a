#include "engine/ui/rect_transform.h"

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("m_SizeDelta", &RectTransform::_sizeDelta).SerializeField();
    t.Field("m_Pivot", &RectTransform::_pivot).SerializeField();
    t.Field("m_AnchorMin", &RectTransform::_anchorMin).SerializeField();
    t.Field("m_AnchorMax", &RectTransform::_anchorMax).SerializeField();
}

}  // namespace Engine
