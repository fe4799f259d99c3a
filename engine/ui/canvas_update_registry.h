#pragma once
// CanvasUpdateRegistry: the canvas update. PerformUpdate runs the document panels' scheduled actions
// and layout, the canvas layout pass (LayoutRebuilder::Update), then rebuilds the material of
// every dirty graphic on an active object; IsRebuildingGraphics is true meanwhile. The frame runs it
// in its canvas-update step (after LateUpdate) once the first graphic exists.
namespace Engine {

class CanvasUpdateRegistry {
public:
    static bool IsRebuildingGraphics();
    static void PerformUpdate();
    // Puts PerformUpdate into the frame's canvas-update step (once; wiring survives resets).
    static void Install();
};

}  // namespace Engine
