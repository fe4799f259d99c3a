#pragma once
// RectTransform: the rectangle of a UI element, beside the object's Transform.
//
// Size: sizeDelta plus the parent rectangle's size times (anchorMax - anchorMin), per axis; a
// rectangle whose parent has none (a canvas) is sizeDelta. So anchors that meet at a point keep the
// size as set, and stretched anchors follow the parent (anchors 0..1 with sizeDelta 0 fill it).
//
// Position: the Transform's local position stays the truth. anchoredPosition is the pivot's offset
// from the anchor reference point (the parent rectangle's point at lerp(anchorMin, anchorMax, pivot));
// the layout pass, and every anchor or pivot change, keeps it: when the parent resizes, the local
// position moves by what the reference point moved. The first reconcile takes the local position as
// it is, unless the content gave m_AnchoredPosition, which then places it.
//
// Every change of size, anchors or pivot marks the layout for rebuild (LayoutRebuilder).
#include <limits>

#include "engine/core/component.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/ref.h"

namespace Engine {

class RectTransform : public Component {
    ENGINE_TYPE(RectTransform, Component, "Engine.RectTransform", "Engine")

public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    Vector2 sizeDelta() const { return _sizeDelta; }
    void set_sizeDelta(Vector2 value);
    // Normalised within the rectangle; (0.5, 0.5) is the centre.
    Vector2 pivot() const { return _pivot; }
    void set_pivot(Vector2 value);
    // Normalised corners within the parent's rectangle.
    Vector2 anchorMin() const { return _anchorMin; }
    void set_anchorMin(Vector2 value);
    Vector2 anchorMax() const { return _anchorMax; }
    void set_anchorMax(Vector2 value);
    Vector2 anchoredPosition();
    void set_anchoredPosition(Vector2 value);
    // Corner offsets from the anchors: lower-left and upper-right.
    Vector2 offsetMin();
    Vector2 offsetMax();
    void set_offsetMin(Vector2 value);
    void set_offsetMax(Vector2 value);

    // The rectangle in the element's own space: its corner at -pivot × size.
    Rect rect() const;
    // The parent's rectangle, none when the parent has no RectTransform.
    Ref<RectTransform> parentRect() const;

    // Sets the axis's size keeping the anchors (and the anchored position).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the axis to the parent's edge and places the rectangle `inset` from it, `size` long.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Moves the local position by what the anchor reference point moved since the last reconcile.
    void ReconcileAnchors();

private:
    Vector2 AnchorReference() const;
    void MarkChanged();

    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    // NaN unless the content gave one.
    Vector2 _contentAnchoredPosition{std::numeric_limits<float>::quiet_NaN(), 0.0f};
    Vector2 _reference;
    bool _reconciled = false;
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
