/*
 * Keeps one invisible sprite in a static and hands that same sprite to images and sprite
 * renderers, so repeated calls make no further textures.
 */
#include "studio/extensions/graphic_ext.h"

#include "engine/core/base/tagged_static.h"
#include "engine/render/texture2d.h"

namespace Tarnwick::Core::Runtime {

Engine::Ref<Engine::Sprite> GraphicExt::TransparentTexture() {
    struct SharedTag;
    // The local tag type keeps this static apart from others holding the same kind of reference.
    Engine::Ref<Engine::Sprite>* shared = &Engine::TaggedStatic<Engine::Ref<Engine::Sprite>, SharedTag>();
    // A destroyed sprite also compares equal to null, so it is replaced here.
    if (*shared == nullptr) {
        *shared = Engine::Sprite::Create(Engine::Texture2D::Create(100, 100),
                                         Engine::Rect(-100.0f, -100.0f, 100.0f, 100.0f),
                                         Engine::Vector2(0.5f, 0.5f));
    }
    return *shared;
}

void GraphicExt::SetEmptyTexture(Engine::Image& image) {
    image.set_sprite(TransparentTexture());
}

void GraphicExt::SetEmptyTexture(Engine::SpriteRenderer& renderer) {
    renderer.set_sprite(TransparentTexture());
}

}  // namespace Tarnwick::Core::Runtime
