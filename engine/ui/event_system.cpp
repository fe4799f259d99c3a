/*
 * Turns each frame's touches and wheel movement into calls on the handler interfaces of UI
 * objects. Process lays out the canvases, offers a touch to the panel routers and, when none takes
 * it, raycasts for the topmost graphic and passes the touch's PointerEventData through
 * HandleEnterExit, Press, Move and Release in that order. That data stays in _pointers until the
 * touch ends and carries the hit, pressed and dragged objects from step to step. The selection is
 * shared by all pointers and gets its update event last.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/base/statics.h"
#include "engine/core/behaviour.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/player_loop.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// A Behaviour must be enabled on an active object, another component needs just an active object,
// and an object that is no component passes when it is not null.
bool ExecuteEvents::Runs(const Object* component) {
    if (const auto* b = dynamic_cast<const Behaviour*>(component)) return b->isActiveAndEnabled();
    if (const auto* c = dynamic_cast<const Component*>(component))
        return c->gameObject()->activeInHierarchy();
    return component != nullptr;
}

Ref<GameObject> ExecuteEvents::Parent(const Ref<GameObject>& g) {
    Ref<Transform> p = g->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

namespace {

constexpr float kDoubleClickSeconds = 0.3f;

struct Hit {
    RaycastResult result;
    int canvasIndex;
};

// Walks one sort root's objects in pre-order and adds a hit for those under the point. order is
// shared by reference through the whole recursion, so a child gets a higher depth than its parent,
// and a later sibling's subtree a higher one than an earlier sibling's.
void CollectHits(const Ref<Transform>& t, const Ref<Canvas>& root, int canvasIndex, Vector2 point,
                 const Ref<Camera>& camera, int& order, std::vector<Hit>& hits) {
    Ref<GameObject> g = t->gameObject();
    if (!g->activeInHierarchy()) return;
    // Returning here skips the nested canvas's whole subtree. One that overrides sorting is walked
    // from RaycastAll as a root of its own; walking it here too would list its graphics twice.
    if (Ref<Canvas> nested = g->GetComponent<Canvas>(); nested && nested != root) {
        if (!nested->enabled() || nested->overrideSorting()) return;  // hidden, or its own sort root
    }
    const int depth = order++;
    for (const auto& graphic : g->GetComponents<Graphic>()) {
        if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
        Ref<RectTransform> rect = g->GetComponent<RectTransform>();
        if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(rect, point, camera)) continue;
        if (!CanvasGroup::AllowAbove(t, &CanvasGroup::blocksRaycasts)) continue;
        hits.push_back(Hit{RaycastResult{g, root->sortingOrder(), depth, point}, canvasIndex});
        break;
    }
    for (int i = 0; i < t->childCount(); ++i)
        CollectHits(t->GetChild(i), root, canvasIndex, point, camera, order, hits);
}

}  // namespace

EventSystem* EventSystem::current() {
    return &Statics::Instance<EventSystem>();
}

// Pointers are dropped without up or exit events, and the selection without OnDeselect. Router
// tokens start at 1 again, so a token from before the reset must not be used after it.
void EventSystem::Reset() {
    _selected = nullptr;
    _selecting = false;
    _pixelDragThreshold = 10;
    _pointers.clear();
    _routedToPanel.clear();
    _routers.clear();
    _nextRouterToken = 1;
    sendNavigationEvents = true;
}

// The old object hears OnDeselect while _selected still names it; the new one hears OnSelect once
// _selected names it. Either object may be null, and so may data.
void EventSystem::SetSelectedGameObject(const Ref<GameObject>& selected, PointerEventData* data) {
    if (_selecting) {
        Debug::LogError("Attempting to select " + (selected ? selected->name() : std::string("null")) +
                        " while already selecting an object.");
        return;
    }
    if (selected == _selected) return;
    _selecting = true;
    Ref<GameObject> old = _selected;
    ExecuteEvents::Execute<IDeselectHandler, PointerEventData*>(old, data, &IDeselectHandler::OnDeselect);
    _selected = selected;
    ExecuteEvents::Execute<ISelectHandler, PointerEventData*>(selected, data, &ISelectHandler::OnSelect);
    _selecting = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
    std::vector<Hit> hits;
    int canvasIndex = 0;
    for (const auto& canvas : Object::FindObjectsOfType<Canvas>()) {
        // Only sort roots start a walk; other nested canvases are reached through their root's
        // walk and share its raycaster and sorting order.
        if (!canvas || !canvas->isActiveAndEnabled() || canvas->sortRoot() != canvas) continue;
        Ref<GraphicRaycaster> raycaster = canvas->gameObject()->GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->isActiveAndEnabled()) continue;
        const Ref<Camera> camera =
            canvas->renderMode() == RenderMode::ScreenSpaceOverlay ? Ref<Camera>() : canvas->worldCamera();
        int order = 0;
        CollectHits(canvas->transform(), canvas, canvasIndex++, screenPosition, camera, order, hits);
    }
    // Depths count from 0 in each canvas, so they are compared only within one. With two canvases
    // of order 0, a hit of index 1 and depth 0 comes before one of index 0 and depth 9.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder)
            return a.result.sortingOrder > b.result.sortingOrder;
        if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (auto& h : hits) results.push_back(std::move(h.result));
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const auto& [id, data] : _pointers)
        if ((pointerId < 0 || id == pointerId) && data.pointerEnter) return true;
    return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

int EventSystem::AddPanelRouter(PanelRouter router) {
    const int token = _nextRouterToken++;
    _routers.emplace_back(token, std::move(router));
    return token;
}

void EventSystem::RemovePanelRouter(int token) {
    std::erase_if(_routers, [token](const auto& r) { return r.first == token; });
}

// The router added last is asked first, and the first to return true ends the search.
bool EventSystem::Route(int pointerId, PointerPhase phase, Vector2 position, Vector2 delta) {
    // Snapshot: a router may add or remove routers.
    const auto routers = _routers;
    for (auto it = routers.rbegin(); it != routers.rend(); ++it)
        if (it->second(pointerId, phase, position, delta)) return true;
    return false;
}

PointerEventData& EventSystem::Pointer(int id, bool& created) {
    auto [it, inserted] = _pointers.try_emplace(id);
    created = inserted;
    if (inserted) it->second.pointerId = id;
    return it->second;
}

// Sends exits from the old object upwards, then enters from the new one upwards, both stopping
// below the nearest shared ancestor. Moving from one button to its sibling in a panel tells the
// two buttons and not the panel; with newEnter null, the old object and all its ancestors get an
// exit.
void EventSystem::HandleEnterExit(PointerEventData& data, const Ref<GameObject>& newEnter) {
    if (newEnter == data.pointerEnter) return;
    // The nearest object above both (none when either is missing or they share no root).
    Ref<GameObject> common;
    if (newEnter && data.pointerEnter) {
        for (Ref<Transform> a = data.pointerEnter->transform(); a && !common; a = a->parent())
            for (Ref<Transform> b = newEnter->transform(); b; b = b->parent())
                if (a == b) {
                    common = a->gameObject();
                    break;
                }
    }
    for (Ref<GameObject> g = data.pointerEnter; g && g != common;) {
        ExecuteEvents::Execute<IPointerExitHandler, PointerEventData&>(g, data,
                                                                       &IPointerExitHandler::OnPointerExit);
        Ref<Transform> p = g->transform()->parent();
        g = p ? p->gameObject() : nullptr;
    }
    data.pointerEnter = newEnter;
    // The chain is gathered before any enter handler runs, so a handler that moves an object in
    // the hierarchy cannot change who is told.
    std::vector<Ref<GameObject>> entered;
    for (Ref<GameObject> g = newEnter; g && g != common;) {
        entered.push_back(g);
        Ref<Transform> p = g->transform()->parent();
        g = p ? p->gameObject() : nullptr;
    }
    for (const auto& g : entered)
        ExecuteEvents::Execute<IPointerEnterHandler, PointerEventData&>(
            g, data, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::Press(PointerEventData& data) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    const Ref<GameObject> hit = data.pointerCurrentRaycast.gameObject;

    // This runs before the down handlers, so an object that selects itself on press is not
    // deselected by that same press. A hit without a select handler on it or above it, or no hit,
    // gives null and clears the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != _selected)
        SetSelectedGameObject(nullptr, &data);

    Ref<GameObject> pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler, PointerEventData&>(
        hit, data, &IPointerDownHandler::OnPointerDown);
    // Without a down handler the click handler counts as pressed, since Release clicks only an
    // object held in pointerPress.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const float now = Time::unscaledTime();
    if (pressed && pressed == data.lastPress && now - data.clickTime < kDoubleClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    // A handler may turn useDragThreshold off here, so this must come after the line above that
    // sets it to true.
    if (data.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler, PointerEventData&>(
            data.pointerDrag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(PointerEventData& data) {
    if (!data.pointerDrag) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(_pixelDragThreshold);
        const Vector2 moved = data.position - data.pressPosition;
        // Lengths are compared squared: at a threshold of 10, a move of 5 px gives 25 < 100 and
        // waits, while one of exactly 10 px starts the drag. The distance counts from the press
        // position, so slow movement adds up.
        if (data.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler, PointerEventData&>(data.pointerDrag, data,
                                                                     &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // The press ends here only when another object takes the drag: a button on a scroll rect gets
    // its up and loses its click. An object that handles both press and drag keeps pointerPress
    // and can still be clicked on release.
    if (data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler, PointerEventData&>(data.pointerPress, data,
                                                                     &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (data.IsPointerMoving())
        ExecuteEvents::Execute<IDragHandler, PointerEventData&>(data.pointerDrag, data,
                                                                &IDragHandler::OnDrag);
}

// Up goes to the pressed object even when the pointer has left it. A click needs the click handler
// under the pointer to be that same object; failing that, a running drag is dropped on the hit.
void EventSystem::Release(PointerEventData& data, bool touchLeaves) {
    const Ref<GameObject> hit = data.pointerCurrentRaycast.gameObject;
    ExecuteEvents::Execute<IPointerUpHandler, PointerEventData&>(data.pointerPress, data,
                                                                 &IPointerUpHandler::OnPointerUp);
    const Ref<GameObject> clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (data.pointerPress && data.pointerPress == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler, PointerEventData&>(
            data.pointerPress, data, &IPointerClickHandler::OnPointerClick);
    else if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler, PointerEventData&>(hit, data, &IDropHandler::OnDrop);
    data.eligibleForClick = false;
    // End drag comes after the drop, and pointerDrag is cleared only after both.
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler, PointerEventData&>(data.pointerDrag, data,
                                                                   &IEndDragHandler::OnEndDrag);
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    if (touchLeaves) HandleEnterExit(data, nullptr);
}

void EventSystem::Process() {
    LayoutRebuilder::Update();  // fits the canvases, then lays them out
    for (const Touch& touch : Input::touches()) {
        const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        const bool begins = touch.phase == TouchPhase::Began;
        // A panel that took the press keeps the pointer until it lifts.
        auto routed = _routedToPanel.find(touch.fingerId);
        if (begins || routed == _routedToPanel.end()) {
            const bool fresh = !_pointers.count(touch.fingerId);
            if ((begins || fresh) &&
                Route(touch.fingerId, PointerPhase::Down, touch.position, Vector2::zero())) {
                // A touch first seen on the frame it ends has no later frame, so the panel gets
                // its up at once and no routing mark is left behind.
                if (ends)
                    Route(touch.fingerId, PointerPhase::Up, touch.position, Vector2::zero());
                else
                    _routedToPanel[touch.fingerId] = true;
                continue;
            }
        } else {
            Route(touch.fingerId, ends ? PointerPhase::Up : PointerPhase::Move, touch.position,
                  touch.deltaPosition);
            if (ends) _routedToPanel.erase(routed);
            continue;
        }

        bool created = false;
        PointerEventData& data = Pointer(touch.fingerId, created);
        data.Reset();
        // The delta needs the last frame's position, so it is taken before position is
        // overwritten. A new entry has no last position and gets zero.
        data.delta = created ? Vector2::zero() : touch.position - data.position;
        data.position = touch.position;
        const auto hits = RaycastAll(touch.position);
        data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        HandleEnterExit(data, data.pointerCurrentRaycast.gameObject);
        if (created || begins) Press(data);
        if (!created) Move(data);
        if (ends) {
            Release(data, true);
            _pointers.erase(touch.fingerId);
        }
    }

    const Vector2 scroll = Input::mouseScrollDelta();
    if (scroll.x != 0.0f || scroll.y != 0.0f) {
        const Vector3 mouse = Input::mousePosition();
        const Vector2 at(mouse.x, mouse.y);
        if (!Route(0, PointerPhase::Scroll, at, scroll)) {
            // The wheel uses data of its own, so the press or drag of a live pointer is left
            // untouched.
            PointerEventData data;
            data.position = at;
            data.scrollDelta = scroll;
            const auto hits = RaycastAll(at);
            if (!hits.empty()) {
                data.pointerCurrentRaycast = hits.front();
                ExecuteEvents::ExecuteHierarchy<IScrollHandler, PointerEventData&>(
                    hits.front().gameObject, data, &IScrollHandler::OnScroll);
            }
        }
    }

    // This comes after the touches, so an object selected in this pass gets its first update in
    // the same frame.
    if (_selected)
        ExecuteEvents::Execute<IUpdateSelectedHandler, PointerEventData*>(
            _selected, nullptr, &IUpdateSelectedHandler::OnUpdateSelected);
}

// The static's initializer runs once, so repeated calls register nothing more. The callback asks
// for current() on each frame and holds no pointer.
void EventSystem::Install() {
    static const bool installed = [] {
        PlayerLoop::SetEngineCallback<PlayerLoop::Update::UIDispatch>(
            [] { EventSystem::current()->Process(); });
        return true;
    }();
    (void)installed;
}

}  // namespace Engine
