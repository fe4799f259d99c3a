/*
 * Registers the sprite and its tint as serialized fields, named m_Sprite and m_Color.
 */
#include "engine/render/sprite_renderer.h"

namespace Engine {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& t) {
    t.Field("m_Sprite", &SpriteRenderer::_sprite).SerializeField();
    t.Field("m_Color", &SpriteRenderer::_color).SerializeField();
}

}  // namespace Engine
