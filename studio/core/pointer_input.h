#pragma once
// Input: a per-frame picture of the primary pointer (first mouse button or first touch) in
// normalised viewport units (x / screen width, y / screen height; (0, 0) bottom-left) and in pixels,
// with deltas, swipe deltas and swipe tests; key queries go to the engine.
//
// The first use sets swipeThreshold to 0.01 and creates the persistent "input" object whose Engine
// component updates the picture once per frame (made again if it was destroyed). The swipe tests
// read the picture of the last update and the engine's live button state.
#include "engine/core/input.h"
#include "engine/core/key_code.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"

namespace Tarnwick::Common::Runtime {

struct Input {
    // The per-frame updater.
    class Engine final : public ::Engine::ScriptBehaviour {
        ENGINE_TYPE_PLAIN(Engine, ::Engine::ScriptBehaviour, "Tarnwick.Common.Runtime.Input+Engine",
                          "Tarnwick.Common.Runtime")

    private:
        void Update() override;
    };

    static constexpr const char* HostName = "input";
    static constexpr float SWIPE_THRESHOLD = 0.01f;

    static float swipeThreshold();
    static void set_swipeThreshold(float value);

    static ::Engine::Vector2 lastPointerSwipedPosition();
    static ::Engine::Vector2 lastPointerSwipedScreenPosition();
    static ::Engine::Vector2 lastPointerPosition();
    static ::Engine::Vector2 lastPointerScreenPosition();
    static ::Engine::Vector2 pointerDelta();
    static ::Engine::Vector2 pointerScreenDelta();
    static ::Engine::Vector2 pointerSwipeDelta();
    static ::Engine::Vector2 pointerSwipeScreenDelta();
    static bool pointerPressedLastFrame();
    static ::Engine::Vector2 pointerOffsetFromCenter();
    static ::Engine::Vector2 pointerPosition();

    // The engine's pointer position in pixels, read live.
    static ::Engine::Vector2 pointerScreenPosition();
    static ::Engine::Vector2 ScreenPointToViewport(::Engine::Vector2 p);
    static ::Engine::Vector2 ViewportPointToScreen(::Engine::Vector2 p);

    // The primary button went down this frame, is held, went up this frame.
    static bool PointerPressed();
    static bool PointerPressing();
    static bool PointerUp();

    static bool GetKeyDown(::Engine::KeyCode key);
    static bool GetKey(::Engine::KeyCode key);
    static bool GetKeyUp(::Engine::KeyCode key);

    // Held at the end of the last update and still held, and |(axis.x * dx, axis.y * dy, 0)| above
    // the threshold clamped to 0..1 (d = pointerDelta).
    static bool Swipe(::Engine::Vector3 axis, float threshold = SWIPE_THRESHOLD);
    static bool HorizontalSwipe();
    static bool HorizontalSwipe(float threshold);
    static bool VerticalSwipe();
    static bool VerticalSwipe(float threshold);
    // Vertical with dy above the threshold / below it; horizontal with dx above / below it.
    static bool UpSwipe();
    static bool UpSwipe(float threshold);
    static bool BottomSwipe();
    static bool BottomSwipe(float threshold);
    static bool RightSwipe();
    static bool RightSwipe(float threshold);
    static bool LeftSwipe();
    static bool LeftSwipe(float threshold);

    // The updater, created when missing.
    static ::Engine::Ref<Engine> Host();
};

}  // namespace Tarnwick::Common::Runtime
