#pragma once
// Sprite: a rectangle of a texture with a pivot. The rectangle is kept as given, also where it
// lies outside the texture: such a sprite covers no texel and shows nothing.
// Create makes one at run time, owned by the asset registry.
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/object.h"
#include "engine/render/texture2d.h"

namespace Engine {

class Sprite : public Object {
    ENGINE_TYPE_PLAIN(Sprite, Object, "Engine.Sprite", "Engine")

public:
    Sprite() = default;

    // pivot is normalised within rect ((0.5, 0.5) is the centre). Throws ArgumentNullException
    // for a missing texture.
    static Ref<Sprite> Create(Ref<Texture2D> texture, Rect rect, Vector2 pivot);

    Ref<Texture2D> texture() const { return _texture; }
    // In texture pixels.
    Rect rect() const { return _rect; }
    // The pivot in pixels from the rectangle's corner (rect size × the normalised pivot).
    Vector2 pivot() const { return {_rect.width * _normalizedPivot.x, _rect.height * _normalizedPivot.y}; }
    Vector2 normalizedPivot() const { return _normalizedPivot; }

private:
    Ref<Texture2D> _texture;
    Rect _rect;
    Vector2 _normalizedPivot{0.5f, 0.5f};
};

}  // namespace Engine
