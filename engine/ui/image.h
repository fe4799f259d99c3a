#pragma once
// Image: a UI graphic that shows a sprite.
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace Engine {

class Image : public Graphic {
    ENGINE_TYPE(Image, Graphic, "Engine.UI.Image", "Engine.UI")

public:
    Ref<Sprite> sprite() const { return _sprite; }
    void set_sprite(Ref<Sprite> value) { _sprite = std::move(value); }

private:
    Ref<Sprite> _sprite;
};

}  // namespace Engine
