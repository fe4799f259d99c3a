#pragma once
// RectTransform: the rectangle of a UI element, by size and pivot (anchors meet at one point, so
// the size is `sizeDelta`). It sits beside the object's Transform.
#include "engine/core/component.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"

namespace Engine {

class RectTransform : public Component {
    ENGINE_TYPE(RectTransform, Component, "Engine.RectTransform", "Engine")

public:
    Vector2 sizeDelta() const { return _sizeDelta; }
    void set_sizeDelta(Vector2 value) { _sizeDelta = value; }
    // Normalised within the rectangle; (0.5, 0.5) is the centre.
    Vector2 pivot() const { return _pivot; }
    void set_pivot(Vector2 value) { _pivot = value; }
    // Normalised corners within the parent's rectangle. Kept as set; rect() does not widen by them
    // (no parent layout is computed headless).
    Vector2 anchorMin() const { return _anchorMin; }
    void set_anchorMin(Vector2 value) { _anchorMin = value; }
    Vector2 anchorMax() const { return _anchorMax; }
    void set_anchorMax(Vector2 value) { _anchorMax = value; }
    // The rectangle in the element's own space: its corner at -pivot × size.
    Rect rect() const {
        return {-_pivot.x * _sizeDelta.x, -_pivot.y * _sizeDelta.y, _sizeDelta.x, _sizeDelta.y};
    }

private:
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
};

}  // namespace Engine

namespace Engine {

class Camera;

class RectTransformUtility {
public:
    // The screen point in the rectangle's own space (on its plane). Without a camera the element's
    // space is screen pixels (an overlay canvas); with one, a ray from the camera meets the plane.
    // False when the ray misses the plane.
    static bool ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                                   const Ref<Camera>& camera, Vector2& localPoint);
    // Whether the screen point lies inside the rectangle.
    static bool RectangleContainsScreenPoint(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                             const Ref<Camera>& camera = nullptr);
    static Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint);
};

}  // namespace Engine
