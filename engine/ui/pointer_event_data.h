#pragma once
// Pointer events of the canvas UI: the event data and the handler interfaces any component may
// implement, and ExecuteEvents, which delivers one event to a target object or its ancestors.
//
// Handlers run only on components that are enabled on an active object (plain components always).
// Execute calls every handler of the kind on the target object, in component order, and returns
// whether there was one. ExecuteHierarchy walks from the object up through its ancestors and
// stops at the first object with a handler, returning it. Exceptions from a handler are logged
// and the next handler runs.
#include <type_traits>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace Engine {

// What a pointer is over: the object, its depth and the sort order of its canvas.
struct RaycastResult {
    Ref<GameObject> gameObject;
    int sortingOrder = 0;
    int depth = 0;
    Vector2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
};

class PointerEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;  // since this pointer's last event
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool used() const { return _used; }
    void Use() { _used = true; }
    void Reset() { _used = false; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }

private:
    bool _used = false;
};

#define ENGINE_POINTER_HANDLER(Name, Method, Arg)                         \
    class Name {                                                          \
        ENGINE_INTERFACE(Name, "Engine.EventSystems." #Name, "Engine.UI") \
    public:                                                               \
        virtual ~Name() = default;                                        \
        virtual void Method(Arg eventData) = 0;                           \
    };

ENGINE_POINTER_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData&)
ENGINE_POINTER_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData&)
ENGINE_POINTER_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData&)
ENGINE_POINTER_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData&)
ENGINE_POINTER_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData&)
ENGINE_POINTER_HANDLER(IPointerMoveHandler, OnPointerMove, PointerEventData&)
ENGINE_POINTER_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData&)
ENGINE_POINTER_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData&)
ENGINE_POINTER_HANDLER(IDragHandler, OnDrag, PointerEventData&)
ENGINE_POINTER_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData&)
ENGINE_POINTER_HANDLER(IDropHandler, OnDrop, PointerEventData&)
ENGINE_POINTER_HANDLER(IScrollHandler, OnScroll, PointerEventData&)
ENGINE_POINTER_HANDLER(ISelectHandler, OnSelect, PointerEventData*)
ENGINE_POINTER_HANDLER(IDeselectHandler, OnDeselect, PointerEventData*)
// Sent to the current selection once a frame, after the pointers (keyboard and typed text).
ENGINE_POINTER_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, PointerEventData*)

#undef ENGINE_POINTER_HANDLER

class ExecuteEvents {
public:
    template <class Handler, class Data>
    using Function = void (Handler::*)(Data);

    // Whether the object has a handler of the kind that may run now.
    template <class Handler>
    static bool CanHandle(const Ref<GameObject>& target) {
        if (!target) return false;
        for (const auto& h : target->GetComponents<Handler>())
            if (Runs(h.GetObject())) return true;
        return false;
    }

    template <class Handler, class Data>
    static bool Execute(const Ref<GameObject>& target, std::type_identity_t<Data> data,
                        Function<Handler, Data> method) {
        if (!target) return false;
        bool any = false;
        for (const auto& h : target->GetComponents<Handler>()) {
            if (!h || !Runs(h.GetObject())) continue;
            any = true;
            Debug::Guarded([&] { ((*h).*method)(data); }, h.GetObject());
        }
        return any;
    }

    // The object, or its nearest ancestor, that has a handler of the kind; none when nobody has.
    template <class Handler>
    static Ref<GameObject> GetEventHandler(const Ref<GameObject>& start) {
        for (Ref<GameObject> g = start; g; g = Parent(g))
            if (CanHandle<Handler>(g)) return g;
        return nullptr;
    }

    template <class Handler, class Data>
    static Ref<GameObject> ExecuteHierarchy(const Ref<GameObject>& start, std::type_identity_t<Data> data,
                                            Function<Handler, Data> method) {
        Ref<GameObject> target = GetEventHandler<Handler>(start);
        if (target) Execute<Handler, Data>(target, data, method);
        return target;
    }

private:
    static bool Runs(const Object* component);
    static Ref<GameObject> Parent(const Ref<GameObject>& g);
};

}  // namespace Engine
