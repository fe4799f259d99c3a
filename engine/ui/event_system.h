#pragma once
// EventSystem: turns the engine's pointer input into UI events, once a frame at the start of the
// Update phase, and holds the current selection.
//
// Every touch (the primary one is the mouse) is a pointer with its finger id. Per pointer and frame:
//   - the hit is the topmost raycast-target graphic under it (RaycastAll's first result): on an
//     enabled canvas whose sort root has an enabled GraphicRaycaster, on an active object, with no
//     canvas group above it that stops blocking raycasts. Topmost is the higher sort order, then the
//     sort root found later, then the later element in hierarchy pre-order (children over parents);
//   - enter and exit follow the hit, for the hit object and its ancestors that changed;
//   - a press goes to the first down handler on the hit or its ancestors (else the first click
//     handler there), clears the selection when it moves elsewhere, and finds the drag handler;
//   - a drag begins after pixelDragThreshold pixels of movement while pressed (at once for a
//     handler that turns useDragThreshold off); once dragging, the pressed object gets its up and
//     loses its click;
//   - a release sends up to the pressed object and click when the hit's click handler is the
//     pressed one; then end drag and drop; a touch leaves (exit) when it lifts;
//   - a scroll (Input::mouseScrollDelta) goes to the first scroll handler under the primary pointer;
//   - then the current selection gets its update-selected event (keys and typed text).
// Document panels registered with SetPanelRouter see each pointer first; what they take the
// canvas does not see.
#include <functional>
#include <map>
#include <vector>

#include "engine/ui/pointer_event_data.h"

namespace Engine {

class EventSystem {
public:
    // The engine's one event system.
    static EventSystem* current();

    Ref<GameObject> currentSelectedGameObject() const { return _selected; }
    // Deselects the old object (ISelect/IDeselectHandler) and selects the new one; a call made from
    // inside a selection change is ignored.
    void SetSelectedGameObject(const Ref<GameObject>& selected, PointerEventData* data = nullptr);
    bool alreadySelecting() const { return _selecting; }

    int pixelDragThreshold() const { return _pixelDragThreshold; }
    void set_pixelDragThreshold(int value) { _pixelDragThreshold = value; }
    bool sendNavigationEvents = true;

    // Every raycast-target graphic under the screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
    // Whether a pointer is over a canvas element (-1: any pointer).
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The live data of a pressed or hovering pointer; nullptr when there is none.
    const PointerEventData* GetPointerData(int pointerId) const;

    // A router for the document panels: given a pointer's phase and position, returns true when a
    // panel took it. Returns its token for RemovePanelRouter.
    enum class PointerPhase { Down, Move, Up, Scroll };
    using PanelRouter =
        std::function<bool(int pointerId, PointerPhase phase, Vector2 position, Vector2 delta)>;
    int AddPanelRouter(PanelRouter router);
    void RemovePanelRouter(int token);

    // The frame's pass (run by the Update phase once a raycaster exists).
    void Process();
    // Puts Process into the frame's UI dispatch step (once; wiring survives resets).
    static void Install();

    void Reset();

private:
    PointerEventData& Pointer(int id, bool& created);
    void Press(PointerEventData& data);
    void Move(PointerEventData& data);
    void Release(PointerEventData& data, bool touchLeaves);
    void HandleEnterExit(PointerEventData& data, const Ref<GameObject>& newEnter);
    bool Route(int pointerId, PointerPhase phase, Vector2 position, Vector2 delta);

    Ref<GameObject> _selected;
    bool _selecting = false;
    int _pixelDragThreshold = 10;
    std::map<int, PointerEventData> _pointers;
    std::map<int, bool> _routedToPanel;
    std::vector<std::pair<int, PanelRouter>> _routers;
    int _nextRouterToken = 1;
};

}  // namespace Engine
