#pragma once
// Canvas: the root of a tree of UI elements, and GraphicRaycaster, which lets its canvas take
// pointer input. A canvas with overrideSorting (or one with no canvas above it) is a sort root:
// its elements are hit in its sortingOrder, higher on top; the elements of a nested canvas
// without overrideSorting sort with their parent canvas. An overlay root canvas's rectangle follows
// the screen: when enabled, before pointer dispatch and at the canvas update it is sized to the
// screen divided by scaleFactor, its pivot at the screen's centre and its scale scaleFactor; so its
// children's local positions count from the screen's centre in reference units.
#include "engine/core/behaviour.h"
#include "engine/core/enum_type.h"
#include "engine/core/ref.h"

namespace Engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
ENGINE_ENUM(RenderMode, "Engine.RenderMode", "Engine", ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

class Canvas : public Behaviour {
    ENGINE_TYPE(Canvas, Behaviour, "Engine.Canvas", "Engine.UI")

public:
    Canvas();

    RenderMode renderMode() const { return _renderMode; }
    void set_renderMode(RenderMode value) { _renderMode = value; }
    Ref<Camera> worldCamera() const { return _worldCamera; }
    void set_worldCamera(Ref<Camera> value) { _worldCamera = std::move(value); }
    float planeDistance() const { return _planeDistance; }
    void set_planeDistance(float value) { _planeDistance = value; }
    bool overrideSorting() const { return _overrideSorting; }
    void set_overrideSorting(bool value) { _overrideSorting = value; }
    // A nested canvas without overrideSorting reports its sort root's order.
    int sortingOrder() const;
    void set_sortingOrder(int value) { _sortingOrder = value; }
    int sortingLayerID() const { return _sortingLayerID; }
    void set_sortingLayerID(int value) { _sortingLayerID = value; }
    float scaleFactor() const { return _scaleFactor; }
    // Values <= 0 are ignored.
    void set_scaleFactor(float value);

    bool isRootCanvas() const;
    // The top-most canvas above (or this one).
    Ref<Canvas> rootCanvas() const;
    // The canvas whose order this one's elements sort by.
    Ref<Canvas> sortRoot() const;

    // Fits an overlay root canvas's rectangle and transform to the screen.
    void FitToScreen();
    // Every active canvas scaler, then every active overlay root canvas.
    static void FitCanvasesToScreen();

protected:
    // Fits at once when the rectangle is there (a canvas added before its RectTransform waits).
    void LifecycleEnable() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    bool _overrideSorting = false;
    int _sortingOrder = 0;
    int _sortingLayerID = 0;
    float _scaleFactor = 1.0f;
};

class GraphicRaycaster : public Behaviour {
    ENGINE_TYPE(GraphicRaycaster, Behaviour, "Engine.UI.GraphicRaycaster", "Engine.UI")

public:
    GraphicRaycaster();

    bool ignoreReversedGraphics() const { return _ignoreReversedGraphics; }
    void set_ignoreReversedGraphics(bool value) { _ignoreReversedGraphics = value; }

private:
    bool _ignoreReversedGraphics = true;
};

}  // namespace Engine
