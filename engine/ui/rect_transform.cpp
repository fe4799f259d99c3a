/*
 * Derives a UI rectangle from its parent's, keeps its pivot at a steady offset from an anchor
 * point, and maps screen points into it. Sizes are computed on demand up the parent chain;
 * position lives in the Transform, and _reference holds the anchor point it was last matched to.
 * Position access and effective size, pivot or anchor changes therefore call ReconcileAnchors
 * first. Those size, pivot and anchor changes also mark the layout for rebuild, while a pure move
 * does not.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout.h"

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("m_SizeDelta", &RectTransform::_sizeDelta).SerializeField();
    t.Field("m_Pivot", &RectTransform::_pivot).SerializeField();
    t.Field("m_AnchorMin", &RectTransform::_anchorMin).SerializeField();
    t.Field("m_AnchorMax", &RectTransform::_anchorMax).SerializeField();
    // Bound to a holding field, not to the live position; only the first ReconcileAnchors reads
    // it.
    t.Field("m_AnchoredPosition", &RectTransform::_contentAnchoredPosition).SerializeField();
}

namespace {
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
// Returns a reference so that one axis can be written by index: 0 is x, any other value is y.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

Ref<RectTransform> RectTransform::parentRect() const {
    Ref<Transform> p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// Recurses through the parents until one has no parent rectangle. With a parent 400 wide, anchors
// 0.25 to 0.75 and sizeDelta.x 20, the width is 400 * 0.5 + 20 = 220.
Rect RectTransform::rect() const {
    Vector2 size = _sizeDelta;
    if (Ref<RectTransform> parent = parentRect()) {
        const Rect p = parent->rect();
        size.x += p.width * (_anchorMax.x - _anchorMin.x);
        size.y += p.height * (_anchorMax.y - _anchorMin.y);
    }
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The result is in the parent's space, like the local position, so the two can be subtracted. For
// a parent 400 wide with pivot 0.5, anchors 0 to 1 and an own pivot of 0.25 give x = -200 + 100 =
// -100.
Vector2 RectTransform::AnchorReference() const {
    Ref<RectTransform> parent = parentRect();
    if (!parent) return Vector2::zero();
    const Rect p = parent->rect();
    return Vector2(p.x + p.width * (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x),
                   p.y + p.height * (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y));
}

void RectTransform::ReconcileAnchors() {
    const Vector2 reference = AnchorReference();
    Ref<Transform> t = transform();
    if (!_reconciled) {
        _reconciled = true;
        _reference = reference;
        // NaN in x means the content gave no position, so the local position stands.
        if (!std::isnan(_contentAnchoredPosition.x)) {
            const Vector3 local = t->localPosition();
            t->set_localPosition(Vector3(reference.x + _contentAnchoredPosition.x,
                                         reference.y + _contentAnchoredPosition.y, local.z));
        }
        return;
    }
    if (Same(reference, _reference)) return;
    // If the reference moves from x 50 to 80, a local x of 60 becomes 90 and the anchored x stays
    // 10.
    const Vector3 local = t->localPosition();
    t->set_localPosition(
        Vector3(local.x + reference.x - _reference.x, local.y + reference.y - _reference.y, local.z));
    _reference = reference;
}

Vector2 RectTransform::anchoredPosition() {
    ReconcileAnchors();
    const Vector3 local = transform()->localPosition();
    return Vector2(local.x - _reference.x, local.y - _reference.y);
}

void RectTransform::set_anchoredPosition(Vector2 value) {
    ReconcileAnchors();
    Ref<Transform> t = transform();
    const Vector3 local = t->localPosition();
    t->set_localPosition(Vector3(_reference.x + value.x, _reference.y + value.y, local.z));
}

Vector2 RectTransform::offsetMin() {
    const Vector2 a = anchoredPosition();
    return Vector2(a.x - _sizeDelta.x * _pivot.x, a.y - _sizeDelta.y * _pivot.y);
}

Vector2 RectTransform::offsetMax() {
    const Vector2 a = anchoredPosition();
    return Vector2(a.x + _sizeDelta.x * (1.0f - _pivot.x), a.y + _sizeDelta.y * (1.0f - _pivot.y));
}

void RectTransform::set_offsetMin(Vector2 value) {
    // The upper-right corner must stay put. With size 100, pivot 0.5 and a change of 10, the size
    // drops to 90 and the pivot moves by 5, so the upper offset is still a + 50.
    const Vector2 change = value - offsetMin();
    const Vector2 a = anchoredPosition();
    set_sizeDelta(_sizeDelta - change);
    set_anchoredPosition(Vector2(a.x + change.x * (1.0f - _pivot.x), a.y + change.y * (1.0f - _pivot.y)));
}

void RectTransform::set_offsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    const Vector2 a = anchoredPosition();
    set_sizeDelta(_sizeDelta + change);
    // Moving the pivot by its share of the growth leaves offsetMin where it was.
    set_anchoredPosition(Vector2(a.x + change.x * _pivot.x, a.y + change.y * _pivot.y));
}

void RectTransform::MarkChanged() {
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::set_sizeDelta(Vector2 value) {
    if (Same(value, _sizeDelta)) return;
    ReconcileAnchors();
    _sizeDelta = value;
    MarkChanged();
}

void RectTransform::set_pivot(Vector2 value) {
    if (Same(value, _pivot)) return;
    // Records the reference under the old pivot. If the first reconcile came after the change, it
    // would accept the local position as it is and the anchored position would shift.
    ReconcileAnchors();
    _pivot = value;
    ReconcileAnchors();  // keeps the anchored position
    MarkChanged();
}

void RectTransform::set_anchorMin(Vector2 value) {
    if (Same(value, _anchorMin)) return;
    ReconcileAnchors();
    _anchorMin = value;
    ReconcileAnchors();
    MarkChanged();
}

void RectTransform::set_anchorMax(Vector2 value) {
    if (Same(value, _anchorMax)) return;
    ReconcileAnchors();
    _anchorMax = value;
    ReconcileAnchors();
    MarkChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = _sizeDelta;
    float parentSize = 0.0f;
    if (Ref<RectTransform> parent = parentRect()) {
        const Rect p = parent->rect();
        parentSize = i == 0 ? p.width : p.height;
    }
    Vector2 span = _anchorMax - _anchorMin;
    // Inverts the size formula of rect(): with a parent 400 wide and anchors 0 to 1, a size of 300
    // needs a delta of -100.
    At(delta, i) = size - parentSize * At(span, i);
    set_sizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 position = anchoredPosition();
    Vector2 lo = _anchorMin, hi = _anchorMax, delta = _sizeDelta;
    At(lo, i) = anchor;
    At(hi, i) = anchor;
    At(delta, i) = size;
    Vector2 pivot = _pivot;
    // Offset of the pivot from the edge, negative from the top or right: inset 10, size 100 and
    // pivot 0.5 give 60 from the left and -60 from the right.
    At(position, i) = end ? -inset - size * (1.0f - At(pivot, i)) : inset + size * At(pivot, i);
    set_anchorMin(lo);
    set_anchorMax(hi);
    set_sizeDelta(delta);
    // Must follow the anchor setters: they preserve the old anchored position, and the new one is
    // measured from the moved reference.
    set_anchoredPosition(position);
}

}  // namespace Engine

#include "engine/core/math/plane.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace Engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect,
                                                              Vector2 screenPoint, const Ref<Camera>& camera,
                                                              Vector2& localPoint) {
    // Cleared up front, so a false return leaves zero in localPoint.
    localPoint = Vector2::zero();
    if (!rect) return false;
    Ref<Transform> t = rect->transform();
    Vector3 world(screenPoint.x, screenPoint.y, t->position().z);
    if (camera) {
        const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
        const Plane plane(t->rotation() * Vector3::back(), t->position());
        float enter = 0.0f;
        if (!plane.Raycast(ray, enter)) return false;
        world = ray.GetPoint(enter);
    }
    const Vector3 local = t->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                                        const Ref<Camera>& camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // rect cannot be null here, because the call above returns false for a null one.
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint) {
    if (!camera) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return Vector2(s.x, s.y);
}

}  // namespace Engine
