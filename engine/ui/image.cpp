#include "engine/ui/image.h"

namespace Engine {

void Image::Describe(TypeBuilder<Image>& t) { t.Field("m_Sprite", &Image::_sprite).SerializeField(); }

}  // namespace Engine
