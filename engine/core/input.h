#pragma once
// Input: a per-frame picture of the pointer, the touches and the keys.
//
// Changes come from the simulator (tests, the runner's input script). They are queued and applied
// at the next frame begin, in call order; "down" and "up" hold only in the frame their change is
// applied. The finger that touches an empty screen is the primary touch and is also mouse button
// 0 (held while it touches, mousePosition follows it). Back() is the phone's back button: Escape
// goes down in one frame and up in the next.
//
// Typed text (TypeText) is the inputString of the frame it is applied in, UTF-8, texts of one frame
// joined in call order; Backspace and Return stay keys.
//
// Within one frame a finger's changes add up: Began then Moved reads Began at the last position,
// Began then Ended reads Ended (both mouse down and up hold); deltaPosition sums the frame's moves.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_type.h"
#include "engine/core/key_code.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
ENGINE_ENUM(TouchPhase, "Engine.TouchPhase", "Engine", Began, Moved, Stationary, Ended, Canceled)

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Buttons 0..6; only 0 is ever pressed (by the primary touch). Other indexes read false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, bottom-left origin; stays where the pointer last was.
    static Vector3 mousePosition();
    static bool mousePresent() { return false; }
    // The scroll wheel's turn in this frame (zero in the others).
    static Vector2 mouseScrollDelta();
    static bool touchSupported() { return true; }

    // Touches of this frame in the order they began; an ended touch is listed in the frame it ended.
    static int touchCount();
    // Throws ArgumentOutOfRangeException outside 0..touchCount-1.
    static struct Touch GetTouch(int index);
    static std::vector<struct Touch> touches();
    // Off: a finger that touches while another one is down is ignored until it lifts.
    static bool multiTouchEnabled();
    static void set_multiTouchEnabled(bool value);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // The text typed in this frame (UTF-8), empty in the others.
    static const std::string& inputString();

    // --- simulator (queued for the next frame begin) ---
    static void PointerDown(Vector2 position);  // the primary finger (id 0) touches
    static void PointerMove(Vector2 position);
    static void PointerUp(Vector2 position);
    static void Touch(int fingerId, TouchPhase phase, Vector2 position);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Down in one frame, up in the next.
    static void KeyPress(KeyCode key);
    static void Back();  // KeyPress(Escape), marked as the back button
    // Whether this frame's Escape down came from the back button rather than a keyboard.
    static bool backButtonDown();
    // The scroll wheel turns; turns applied in one frame add up.
    static void Scroll(Vector2 delta);
    // Types text (UTF-8) for the next frame's inputString.
    static void TypeText(std::string_view utf8);

    // Frame begin (the Input sub-step): ends the previous frame's downs, ups and ended touches,
    // then applies the queued changes.
    static void ApplyQueued();
};

}  // namespace Engine
