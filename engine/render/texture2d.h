#pragma once
// Texture2D: a 2D image by size and name. Nothing is drawn, so no pixels are kept.
// Create makes one at run time, owned by the asset registry like every asset made while running.
#include <string>

#include "engine/core/object.h"

namespace Engine {

class Texture2D : public Object {
    ENGINE_TYPE_PLAIN(Texture2D, Object, "Engine.Texture2D", "Engine")

public:
    Texture2D() = default;
    // Throws ArgumentOutOfRangeException for a negative size.
    Texture2D(int width, int height);

    static Ref<Texture2D> Create(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }

private:
    int _width = 0;
    int _height = 0;
};

}  // namespace Engine
