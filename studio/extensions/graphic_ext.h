#pragma once
// Placeholders for UI images and sprite renderers that should show nothing.
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace Tarnwick::Core::Runtime {

struct GraphicExt {
    // One shared sprite that shows nothing: a 100 by 100 texture with the sprite's rectangle at
    // (-100, -100, 100, 100), wholly outside it, pivot at the centre. Made on first use and again
    // once the shared one has been destroyed.
    static Engine::Ref<Engine::Sprite> TransparentTexture();

    static void SetEmptyTexture(Engine::Image& image);
    static void SetEmptyTexture(Engine::SpriteRenderer& renderer);
};

}  // namespace Tarnwick::Core::Runtime
