/*
 * Validates the size and registers run-time textures with the asset registry.
 */
#include "engine/render/texture2d.h"

#include <memory>

#include "engine/assets/asset_database.h"
#include "engine/core/base/exceptions.h"
#include "engine/render/render_text.h"

namespace Engine {

// Zero is accepted. Width is checked first, so a size of (-1, -1) is reported as width.
Texture2D::Texture2D(int width, int height) : _width(width), _height(height) {
    if (width < 0) throw ArgumentOutOfRangeException(RenderText::NegativeTextureSize, "width");
    if (height < 0) throw ArgumentOutOfRangeException(RenderText::NegativeTextureSize, "height");
}

Ref<Texture2D> Texture2D::Create(int width, int height) {
    // A bad size throws here, before Adopt, so nothing gets registered.
    auto texture = std::make_unique<Texture2D>(width, height);
    return Ref<Texture2D>(static_cast<Texture2D*>(AssetDatabase::Adopt(std::move(texture))));
}

}  // namespace Engine
