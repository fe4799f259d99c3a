/*
 * Registers the four integer margins as public fields of the RectOffset type, under their
 * serialized names.
 */
#include "engine/ui/rect_offset.h"

namespace Engine {

void RectOffset::Describe(TypeBuilder<RectOffset>& t) {
    t.Field("m_Left", &RectOffset::left).Public();
    t.Field("m_Right", &RectOffset::right).Public();
    t.Field("m_Top", &RectOffset::top).Public();
    t.Field("m_Bottom", &RectOffset::bottom).Public();
}

}  // namespace Engine
