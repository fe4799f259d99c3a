#pragma once
// Events of the document UI, sent to a target element along its ancestors (Element::SendEvent):
//   trickle-down: from the root to the target's parent, to callbacks registered with TrickleDown;
//   at target: the target's trickle-down callbacks, then its other callbacks;
//   bubble-up: from the target's parent to the root, to the other callbacks.
// StopPropagation lets the current element's remaining callbacks run and then stops;
// StopImmediatePropagation stops at once. PreventDefault keeps the engine's own reaction (a press
// capturing the pointer, a scroll view scrolling, a click) from happening after the dispatch.
#include "engine/core/math/vector2.h"

namespace Engine::UIElements {

class Element;

enum class TrickleDown { NoTrickleDown = 0, TrickleDown = 1 };
enum class PropagationPhase { None = 0, TrickleDown = 1, AtTarget = 2, BubbleUp = 3 };

class EventBase {
public:
    virtual ~EventBase() = default;
    Element* target() const { return _target; }
    Element* currentTarget() const { return _currentTarget; }
    PropagationPhase propagationPhase() const { return _phase; }
    void StopPropagation() { _stopped = true; }
    void StopImmediatePropagation() { _stopped = _stoppedImmediately = true; }
    void PreventDefault() { _defaultPrevented = true; }
    bool isPropagationStopped() const { return _stopped; }
    bool isImmediatePropagationStopped() const { return _stoppedImmediately; }
    bool isDefaultPrevented() const { return _defaultPrevented; }

private:
    friend class Element;
    Element* _target = nullptr;
    Element* _currentTarget = nullptr;
    PropagationPhase _phase = PropagationPhase::None;
    bool _stopped = false, _stoppedImmediately = false, _defaultPrevented = false;
};

// Positions in panel pixels from the top-left corner.
class PointerEventBase : public EventBase {
public:
    int pointerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
};

class PointerDownEvent : public PointerEventBase {};
class PointerMoveEvent : public PointerEventBase {};
class PointerUpEvent : public PointerEventBase {};
// A press and a lift over the same clickable element.
class ClickEvent : public PointerEventBase {};
// The wheel; delta.y > 0 scrolls further down the content.
class WheelEvent : public PointerEventBase {
public:
    Vector2 delta;
};

}  // namespace Engine::UIElements
