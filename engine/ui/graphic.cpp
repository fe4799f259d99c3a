#include "engine/ui/graphic.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("m_Color", &Graphic::_color).SerializeField();
    t.Field("m_RaycastTarget", &Graphic::_raycastTarget).SerializeField();
}

}  // namespace Engine
