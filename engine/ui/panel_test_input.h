#pragma once
// Test helpers for document panels: frames and pointer input at panel points.
#include "engine/core/frame_loop.h"
#include "engine/core/input.h"
#include "engine/core/math/vector2.h"

namespace Engine::UIElements::Testing {

inline void Frame() {
    Step(1.0 / 60.0);
}

// Screen points for panel points (the panel counts y from the top of the 1920 px screen).
inline Vector2 At(float x, float y) {
    return Vector2(x, 1920.0f - y);
}

inline void Tap(Vector2 screen) {
    Input::PointerDown(screen);
    Frame();
    Input::PointerUp(screen);
    Frame();
}

}  // namespace Engine::UIElements::Testing
