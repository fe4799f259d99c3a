#pragma once
// RectOffset: inner margins of a rectangle, in pixels.
#include "engine/core/type.h"

namespace Engine {

struct RectOffset {
    ENGINE_RECORD(RectOffset, void, "Engine.RectOffset", "Engine")
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

}  // namespace Engine
