#include "engine/ui/rect_transform.h"

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("m_SizeDelta", &RectTransform::_sizeDelta).SerializeField();
    t.Field("m_Pivot", &RectTransform::_pivot).SerializeField();
}

}  // namespace Engine
