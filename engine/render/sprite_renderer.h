#pragma once
// SpriteRenderer: a renderer that draws one sprite, tinted by `color`.
#include "engine/core/math/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

class SpriteRenderer : public Renderer {
    ENGINE_TYPE(SpriteRenderer, Renderer, "Engine.SpriteRenderer", "Engine")

public:
    Ref<Sprite> sprite() const { return _sprite; }
    void set_sprite(Ref<Sprite> value) { _sprite = std::move(value); }
    Color color() const { return _color; }
    void set_color(Color value) { _color = value; }

private:
    Ref<Sprite> _sprite;
    Color _color = Color::white();
};

}  // namespace Engine
