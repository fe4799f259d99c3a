#include "engine/ui/text.h"

namespace Engine {

void Text::Describe(TypeBuilder<Text>& t) {
    t.Field("m_text", &Text::_text).SerializeField();
    t.Field("m_fontSize", &Text::_fontSize).SerializeField();
}

}  // namespace Engine
