/*
 * Collects touch, key, scroll and text events and turns them into input state that changes once
 * per frame. The entry methods just queue events; ApplyQueued first clears what lasts a single
 * frame (down and up marks, scroll, typed text, ended touches) and then applies the queue in
 * order. Mouse button 0 has no events of its own: it follows the primary touch, which is one that
 * began while no other touch was active.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/device_step.h"

namespace Engine {
namespace {

// One record for all event kinds; just the fields of its kind count. For ScrollEvent, position
// holds the scroll delta.
struct Queued {
    enum Kind { TouchEvent, KeyDownEvent, KeyUpEvent, ScrollEvent, TextEvent };
    explicit Queued(Kind k) : kind(k) {}
    Kind kind;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    KeyCode key = KeyCode::None;
    int delayFrames = 0;  // frame begins to wait before applying
    bool fromBack = false;
    std::string text;
};

// held, mouseHeld and mousePosition carry over between frames, while down, up, mouseDown, mouseUp,
// backDown, scrollDelta and typed are reset at each ApplyQueued. Ended touches stay in touches
// until then, so a frame can still observe them.
struct InputState {
    std::vector<Queued> queue;
    std::vector<Touch> touches;
    std::set<int> ignoredFingers;  // refused while multi-touch is off, until they lift
    int primaryFinger = -1;        // -1: no primary touch
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    Vector3 mousePosition;
    Vector2 scrollDelta;
    std::string typed;
    std::set<KeyCode> held, down, up;
    bool multiTouch = true;
    bool backDown = false;
};

InputState& S() {
    return Statics::Instance<InputState>();
}

void Enqueue(Queued q) {
    DeviceStep::EnsureWired();
    S().queue.push_back(q);
}

// Skips ended entries, so a finger that lifted this frame counts as free. The pointer goes into
// the vector and is invalid once touches is added to or erased from.
Touch* FindActive(int fingerId) {
    for (auto& t : S().touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

bool AnyActiveTouch() {
    for (const auto& t : S().touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
    return false;
}

void ApplyTouch(const Queued& q) {
    auto& s = S();
    const Vector3 pos3(q.position.x, q.position.y, 0.0f);
    if (q.phase == TouchPhase::Began) {
        if (FindActive(q.fingerId)) {
            Debug::LogWarning("Input: finger " + std::to_string(q.fingerId) +
                              " began while already down; ignored");
            return;
        }
        // Read before the new touch is added, which would otherwise count itself.
        const bool screenWasFree = !AnyActiveTouch();
        if (!s.multiTouch && !screenWasFree) {
            // Remembered so that this finger's later moves and its lift are dropped without a
            // warning.
            s.ignoredFingers.insert(q.fingerId);
            return;
        }
        // A finger that ended this frame and touches again replaces its ended entry.
        std::erase_if(s.touches, [&](const Touch& t) { return t.fingerId == q.fingerId; });
        s.touches.push_back(Touch{q.fingerId, q.position, Vector2::zero(), TouchPhase::Began});
        // The role is not passed on. Example: finger 0 is primary, finger 1 joins, then 0 lifts:
        // the button goes up and finger 1 stays a plain touch. A new primary needs a touch that
        // begins with no other active.
        if (s.primaryFinger < 0 && screenWasFree) {
            s.primaryFinger = q.fingerId;
            s.mouseHeld = true;
            s.mouseDown = true;
            s.mousePosition = pos3;
        }
        return;
    }
    Touch* t = FindActive(q.fingerId);
    if (!t) {
        // Read before the erase below, so the lift that ends the ignoring is itself still silent.
        bool ignored = s.ignoredFingers.count(q.fingerId) > 0;
        if (q.phase == TouchPhase::Ended || q.phase == TouchPhase::Canceled)
            s.ignoredFingers.erase(q.fingerId);
        if (!ignored)
            Debug::LogWarning("Input: finger " + std::to_string(q.fingerId) + " is not down; " +
                              ToString(q.phase) + " ignored");
        return;
    }
    // Sums all moves of a frame: x going from 10 to 14 and then to 20 gives a delta of 10.
    t->deltaPosition = t->deltaPosition + (q.position - t->position);
    t->position = q.position;
    const bool primary = q.fingerId == s.primaryFinger;
    if (primary) s.mousePosition = pos3;
    switch (q.phase) {
        case TouchPhase::Moved:
            // Began outranks Moved for the rest of the frame, so code polling once per frame does
            // not miss the start of a touch.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            break;
        case TouchPhase::Stationary:
            if (t->phase != TouchPhase::Began && t->phase != TouchPhase::Moved)
                t->phase = TouchPhase::Stationary;
            break;
        default:  // Ended, Canceled
            // An end overrides even Began. A tap that begins and ends in one batch shows just the
            // ended phase, but for the primary touch mouseDown and mouseUp are both true while
            // mouseHeld is false.
            t->phase = q.phase;
            if (primary) {
                s.primaryFinger = -1;
                s.mouseHeld = false;
                s.mouseUp = true;
            }
            break;
    }
}

void ApplyKey(const Queued& q) {
    auto& s = S();
    if (q.key == KeyCode::None) return;
    if (q.kind == Queued::KeyDownEvent) {
        // Repeated downs of a held key give no new down mark, and an up counts just for a key that
        // is held. Down and up in one batch set both marks and leave the key not held.
        if (s.held.insert(q.key).second) {
            s.down.insert(q.key);
            if (q.fromBack) s.backDown = true;
        }
    } else if (s.held.erase(q.key) > 0) {
        s.up.insert(q.key);
    }
}

// Down at the next frame begin, up at the one after.
void QueuePress(KeyCode key, bool fromBack) {
    Queued down(Queued::KeyDownEvent);
    down.key = key;
    down.fromBack = fromBack;
    Enqueue(down);
    Queued up(Queued::KeyUpEvent);
    up.key = key;
    // Trace: at frame begin N the down is applied and this event goes back into the queue with its
    // delay lowered from 1 to 0; at N+1 it is applied. The key is thus held for one full frame.
    up.delayFrames = 1;
    Enqueue(up);
}

// Relies on Mouse0 to Mouse6 having consecutive values: Mouse2 gives button 2. For other keys
// button is left untouched.
bool MouseKey(KeyCode key, int& button) {
    int k = static_cast<int>(key);
    if (k < static_cast<int>(KeyCode::Mouse0) || k > static_cast<int>(KeyCode::Mouse6)) return false;
    button = k - static_cast<int>(KeyCode::Mouse0);
    return true;
}

}  // namespace

// Buttons other than 0 read as not pressed, here and in the two methods below.
bool Input::GetMouseButton(int button) {
    return button == 0 && S().mouseHeld;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().mouseDown;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().mouseUp;
}
Vector3 Input::mousePosition() {
    return S().mousePosition;
}
Vector2 Input::mouseScrollDelta() {
    return S().scrollDelta;
}

// Includes touches that ended this frame.
int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}

// The index is a place in the list, not a finger id: once finger 0 is removed, finger 1 may move
// to index 0.
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size()))
        throw ArgumentOutOfRangeException("Index out of bounds.", "index");
    return t[static_cast<std::size_t>(index)];
}

std::vector<Touch> Input::touches() {
    return S().touches;
}

bool Input::multiTouchEnabled() {
    return S().multiTouch;
}
// Checked when a touch begins, so fingers already down go on being tracked after it is turned off.
void Input::set_multiTouchEnabled(bool value) {
    S().multiTouch = value;
}

// Mouse keys are answered from the mouse state, not from the held set; Mouse0 therefore follows
// the primary touch.
bool Input::GetKey(KeyCode key) {
    int b = 0;
    if (MouseKey(key, b)) return GetMouseButton(b);
    return S().held.count(key) > 0;
}
bool Input::GetKeyDown(KeyCode key) {
    int b = 0;
    if (MouseKey(key, b)) return GetMouseButtonDown(b);
    return S().down.count(key) > 0;
}
bool Input::GetKeyUp(KeyCode key) {
    int b = 0;
    if (MouseKey(key, b)) return GetMouseButtonUp(b);
    return S().up.count(key) > 0;
}
bool Input::anyKey() {
    return !S().held.empty() || S().mouseHeld;
}
bool Input::anyKeyDown() {
    return !S().down.empty() || S().mouseDown;
}

// The pointer is finger 0, so it shares its state with touches sent under that id.
void Input::PointerDown(Vector2 position) {
    Touch(0, TouchPhase::Began, position);
}
void Input::PointerMove(Vector2 position) {
    Touch(0, TouchPhase::Moved, position);
}
void Input::PointerUp(Vector2 position) {
    Touch(0, TouchPhase::Ended, position);
}

void Input::Touch(int fingerId, TouchPhase phase, Vector2 position) {
    Queued q(Queued::TouchEvent);
    q.fingerId = fingerId;
    q.phase = phase;
    q.position = position;
    Enqueue(q);
}

void Input::KeyDown(KeyCode key) {
    Queued q(Queued::KeyDownEvent);
    q.key = key;
    Enqueue(q);
}

void Input::KeyUp(KeyCode key) {
    Queued q(Queued::KeyUpEvent);
    q.key = key;
    Enqueue(q);
}

void Input::KeyPress(KeyCode key) {
    QueuePress(key, false);
}

// Unless Escape is already held, the press shows up both as an Escape key down and through
// backButtonDown.
void Input::Back() {
    QueuePress(KeyCode::Escape, true);
}

const std::string& Input::inputString() {
    return S().typed;
}

void Input::TypeText(std::string_view utf8) {
    Queued q(Queued::TextEvent);
    // Copied, because the viewed text may be gone by the time the event is applied.
    q.text = std::string(utf8);
    Enqueue(std::move(q));
}

bool Input::backButtonDown() {
    return S().backDown;
}

void Input::Scroll(Vector2 delta) {
    Queued q(Queued::ScrollEvent);
    q.position = delta;
    Enqueue(q);
}

// Must run once per frame: a second run in the same frame would wipe the down and up marks before
// they are read.
void Input::ApplyQueued() {
    auto& s = S();
    s.mouseDown = s.mouseUp = false;
    s.scrollDelta = Vector2::zero();
    s.typed.clear();
    s.backDown = false;
    s.down.clear();
    s.up.clear();
    // The struct keyword is needed: inside a member of Input, plain Touch names the method
    // Input::Touch.
    std::erase_if(s.touches, [](const struct Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Touches that stay down start the frame as Stationary with no delta; an event in the batch
    // may then change that.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    // Comes after the clearing, so single-frame state also expires in a frame without events.
    if (s.queue.empty()) return;
    // Taken first: changes queued while applying (none today) wait for the next frame.
    std::vector<Queued> batch;
    batch.swap(s.queue);
    for (auto& q : batch) {
        if (q.delayFrames > 0) {
            --q.delayFrames;
            // Goes into the queue emptied by the swap, so it stays ahead of events queued after
            // this call.
            s.queue.push_back(q);
        } else if (q.kind == Queued::TouchEvent) {
            ApplyTouch(q);
        } else if (q.kind == Queued::ScrollEvent) {
            // Several scroll events in one frame add up, and text events are likewise joined in
            // order.
            s.scrollDelta += q.position;
        } else if (q.kind == Queued::TextEvent) {
            s.typed += q.text;
        } else {
            ApplyKey(q);
        }
    }
}

}  // namespace Engine
