/*
 * Keeps one shared pointer state that the host component refreshes in its Update, and answers
 * swipe queries from it. The accessors go through S(), which sets the default threshold once and
 * recreates a lost host, so callers need no set-up call. Positions and deltas are those of the
 * last Update, while button, key and pointerScreenPosition queries ask the engine at the moment of
 * the call. A swipe test combines both: the stored delta and held flag with the live button.
 */
#include "studio/core/pointer_input.h"

#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/object.h"
#include "engine/core/screen.h"

namespace Tarnwick::Common::Runtime {

using ::Engine::Vector2;
using ::Engine::Vector3;

namespace {

// The positions start at the origin, so the first Update measures its delta from there: a first
// press at the centre gives (0.5, 0.5).
struct PointerState {
    bool setUp = false;
    ::Engine::Ref<Input::Engine> host;
    float swipeThreshold = 0.0f;
    Vector2 lastPointerSwipedPosition;
    Vector2 lastPointerSwipedScreenPosition;
    Vector2 lastPointerPosition;
    Vector2 lastPointerScreenPosition;
    Vector2 pointerDelta;
    Vector2 pointerScreenDelta;
    Vector2 pointerSwipeDelta;
    Vector2 pointerSwipeScreenDelta;
    bool pointerPressedLastFrame = false;
    Vector2 pointerOffsetFromCenter;
    Vector2 pointerPosition;
};

PointerState& Raw() {
    return ::Engine::Statics::Instance<PointerState>();
}

// The state after the first-use set-up.
PointerState& S() {
    PointerState& s = Raw();
    // The flag is separate from the host check below, so a threshold set by a caller survives when
    // the host is destroyed and made again.
    if (!s.setUp) {
        s.setUp = true;
        s.swipeThreshold = Input::SWIPE_THRESHOLD;
    }
    if (!s.host) Input::Host();
    return s;
}

Vector2 ScreenSize() {
    return Vector2(static_cast<float>(::Engine::Screen::width()),
                   static_cast<float>(::Engine::Screen::height()));
}

}  // namespace

::Engine::Ref<Input::Engine> Input::Host() {
    // Must use Raw() here: S() calls Host() while the host is missing, so going through S() would
    // recurse without end.
    PointerState& s = Raw();
    if (!s.host) {
        auto go = ::Engine::GameObject::Create(HostName);
        ::Engine::Object::DontDestroyOnLoad(go);
        s.host = go->AddComponent<Engine>();
    }
    return s.host;
}

void Input::Engine::Update() {
    PointerState& s = S();
    // Sampled once, so the viewport and pixel values of this update describe the same point.
    const Vector2 pixels = pointerScreenPosition();
    const Vector2 size = ScreenSize();
    s.pointerPosition = Vector2(pixels.x / size.x, pixels.y / size.y);
    // Both deltas need the previous positions, so they come before the last positions are
    // overwritten below.
    s.pointerDelta = s.pointerPosition - s.lastPointerPosition;
    s.pointerScreenDelta = pixels - s.lastPointerScreenPosition;
    // The button also counts as held in the frame it goes down, so this test has to come first.
    // Otherwise the held branch would measure a swipe delta from where the previous gesture ended.
    if (PointerPressed()) {
        s.lastPointerSwipedPosition = s.pointerPosition;
        s.lastPointerSwipedScreenPosition = pixels;
    } else if (PointerPressing()) {
        // The start point moves along on each held frame, so this is the movement since the last
        // update and not the whole gesture.
        s.pointerSwipeDelta = s.pointerPosition - s.lastPointerSwipedPosition;
        s.lastPointerSwipedPosition = s.pointerPosition;
        s.pointerSwipeScreenDelta = pixels - s.lastPointerSwipedScreenPosition;
        s.lastPointerSwipedScreenPosition = pixels;
    } else if (PointerUp()) {
        s.pointerSwipeDelta = Vector2::zero();
        s.pointerSwipeScreenDelta = Vector2::zero();
    }
    s.lastPointerPosition = s.pointerPosition;
    s.lastPointerScreenPosition = pixels;
    // Maps 0..1 to -1..1 with the centre at zero: (0.6, 0.5) becomes (0.2, 0).
    s.pointerOffsetFromCenter = 2.0f * s.lastPointerPosition - Vector2::one();
    // Stored last, for Swipe() to read until the next update.
    s.pointerPressedLastFrame = PointerPressing();
}

float Input::swipeThreshold() {
    return S().swipeThreshold;
}
// Stored as given; only the length test in Swipe() clamps it.
void Input::set_swipeThreshold(float value) {
    S().swipeThreshold = value;
}

Vector2 Input::lastPointerSwipedPosition() {
    return S().lastPointerSwipedPosition;
}
Vector2 Input::lastPointerSwipedScreenPosition() {
    return S().lastPointerSwipedScreenPosition;
}
Vector2 Input::lastPointerPosition() {
    return S().lastPointerPosition;
}
Vector2 Input::lastPointerScreenPosition() {
    return S().lastPointerScreenPosition;
}
Vector2 Input::pointerDelta() {
    return S().pointerDelta;
}
Vector2 Input::pointerScreenDelta() {
    return S().pointerScreenDelta;
}
Vector2 Input::pointerSwipeDelta() {
    return S().pointerSwipeDelta;
}
Vector2 Input::pointerSwipeScreenDelta() {
    return S().pointerSwipeScreenDelta;
}
bool Input::pointerPressedLastFrame() {
    return S().pointerPressedLastFrame;
}
Vector2 Input::pointerOffsetFromCenter() {
    return S().pointerOffsetFromCenter;
}
Vector2 Input::pointerPosition() {
    return S().pointerPosition;
}

Vector2 Input::pointerScreenPosition() {
    const Vector3 p = ::Engine::Input::mousePosition();
    return Vector2(p.x, p.y);
}

// Needs only the screen size, so it creates no host. On a screen 1080 wide, x = 270 gives 0.25.
Vector2 Input::ScreenPointToViewport(Vector2 p) {
    const Vector2 size = ScreenSize();
    return Vector2(p.x / size.x, p.y / size.y);
}

Vector2 Input::ViewportPointToScreen(Vector2 p) {
    const Vector2 size = ScreenSize();
    return Vector2(p.x * size.x, p.y * size.y);
}

bool Input::PointerPressed() {
    return ::Engine::Input::GetMouseButtonDown(0);
}
bool Input::PointerPressing() {
    return ::Engine::Input::GetMouseButton(0);
}
bool Input::PointerUp() {
    return ::Engine::Input::GetMouseButtonUp(0);
}

bool Input::GetKeyDown(::Engine::KeyCode key) {
    return ::Engine::Input::GetKeyDown(key);
}
bool Input::GetKey(::Engine::KeyCode key) {
    return ::Engine::Input::GetKey(key);
}
bool Input::GetKeyUp(::Engine::KeyCode key) {
    return ::Engine::Input::GetKeyUp(key);
}

bool Input::Swipe(Vector3 axis, float threshold) {
    const PointerState& s = S();
    // Needs the button held at the last update and now, so a release ends the swipe at once, even
    // before the updater has run.
    if (!s.pointerPressedLastFrame || !PointerPressing()) return false;
    // The axis works as a weight for each component: (1, 0, 0) keeps only the horizontal movement.
    const Vector3 along(axis.x * s.pointerDelta.x, axis.y * s.pointerDelta.y, 0.0f);
    // The comparison is strict, so a pointer at rest is no swipe even with a negative threshold,
    // which clamps to 0. A threshold of 5 counts as 1, so a movement of 1.5 passes.
    return along.magnitude() > ::Engine::Mathf::Clamp01(threshold);
}

bool Input::HorizontalSwipe() {
    // Uses the adjustable threshold, whereas Swipe() called without one falls back to the
    // constant.
    return HorizontalSwipe(swipeThreshold());
}
bool Input::HorizontalSwipe(float threshold) {
    return Swipe(Vector3::right(), threshold);
}
bool Input::VerticalSwipe() {
    return VerticalSwipe(swipeThreshold());
}
bool Input::VerticalSwipe(float threshold) {
    return Swipe(Vector3::up(), threshold);
}
bool Input::UpSwipe() {
    return UpSwipe(swipeThreshold());
}
bool Input::UpSwipe(float threshold) {
    // The direction test takes the threshold unclamped: with 5, a dy of 1.5 passes the length test
    // but fails here.
    return VerticalSwipe(threshold) && pointerDelta().y > threshold;
}
bool Input::BottomSwipe() {
    return BottomSwipe(swipeThreshold());
}
bool Input::BottomSwipe(float threshold) {
    // For a threshold in 0..1 the length test has already ruled out everything from -threshold to
    // threshold, so this leaves only downward movement. With 0.01, a dy of -0.02 passes and 0.02
    // does not.
    return VerticalSwipe(threshold) && pointerDelta().y < threshold;
}
bool Input::RightSwipe() {
    return RightSwipe(swipeThreshold());
}
bool Input::RightSwipe(float threshold) {
    return HorizontalSwipe(threshold) && pointerDelta().x > threshold;
}
bool Input::LeftSwipe() {
    return LeftSwipe(swipeThreshold());
}
bool Input::LeftSwipe(float threshold) {
    // Works like BottomSwipe: with 0.01, a dx of -0.03 passes and 0.03 does not.
    return HorizontalSwipe(threshold) && pointerDelta().x < threshold;
}

}  // namespace Tarnwick::Common::Runtime
