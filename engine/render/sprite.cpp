/*
 * Creates run-time sprites, refusing a null texture before anything is allocated or registered.
 */
#include "engine/render/sprite.h"

#include <memory>

#include "engine/assets/asset_database.h"
#include "engine/core/base/exceptions.h"
#include "engine/render/render_text.h"

namespace Engine {

Ref<Sprite> Sprite::Create(Ref<Texture2D> texture, Rect rect, Vector2 pivot) {
    if (texture == nullptr) throw ArgumentNullException(RenderText::NullValue, "texture");
    auto sprite = std::make_unique<Sprite>();
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_normalizedPivot = pivot;
    // The cast relies on Adopt returning the same object it was given, now owned by the registry.
    return Ref<Sprite>(static_cast<Sprite*>(AssetDatabase::Adopt(std::move(sprite))));
}

}  // namespace Engine
