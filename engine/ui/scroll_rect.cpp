/*
 * Scrolls a content rectangle by rewriting its Transform's local position. Drags, the wheel and
 * the normalized setters each work out a wanted position and hand it to SetContentPosition, which
 * drops disabled axes, clamps, moves the content and raises the event. Bounds are measured afresh
 * from the transforms on each use, so there is no cached geometry to invalidate. The state carried
 * between pointer events is the drag flag and the two start points, which OnBeginDrag sets and
 * OnDrag relies on.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"

namespace Engine {

void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
    t.Field("m_Content", &ScrollRect::_content).SerializeField();
    t.Field("m_Viewport", &ScrollRect::_viewport).SerializeField();
    t.Field("m_Horizontal", &ScrollRect::_horizontal).SerializeField();
    t.Field("m_Vertical", &ScrollRect::_vertical).SerializeField();
    t.Field("m_MovementType", &ScrollRect::_movementType).SerializeField();
    t.Field("m_ScrollSensitivity", &ScrollRect::_scrollSensitivity).SerializeField();
    t.Field("m_OnValueChanged", &ScrollRect::_onValueChanged).SerializeField();
    t.Implements<IInitializePotentialDragHandler>()
        .Implements<IBeginDragHandler>()
        .Implements<IDragHandler>();
    t.Implements<IEndDragHandler>().Implements<IScrollHandler>();
}

Ref<RectTransform> ScrollRect::ViewRect() const {
    if (_viewport) return _viewport;
    return gameObject()->GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    Ref<RectTransform> view = ViewRect();
    return view ? view->rect() : Rect{};
}

// Takes the content's corners through world space into the viewport's space and returns the
// axis-aligned box around them, so scaled or rotated content is covered too. Without content or a
// view rectangle the result is a default Rect.
Rect ScrollRect::ContentBounds() const {
    Ref<RectTransform> view = ViewRect();
    if (!_content || !view) return Rect{};
    const Rect r = _content->rect();
    Ref<Transform> ct = _content->transform(), vt = view->transform();
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    const Vector2 corners[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i) {
        const Vector3 p =
            vt->InverseTransformPoint(ct->TransformPoint(Vector3(corners[i].x, corners[i].y, 0.0f)));
        // The first corner seeds all four limits; starting from the zeros would wrongly pull the
        // origin into the box.
        if (i == 0 || p.x < xMin) xMin = p.x;
        if (i == 0 || p.x > xMax) xMax = p.x;
        if (i == 0 || p.y < yMin) yMin = p.y;
        if (i == 0 || p.y > yMax) yMax = p.y;
    }
    return Rect{xMin, yMin, xMax - xMin, yMax - yMin};
}

Vector2 ScrollRect::normalizedPosition() const {
    const Rect b = ContentBounds(), v = ViewBounds();
    auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize) {
        // Content that fits has no scroll range, so it reports just 0 or 1; this also keeps the
        // division below from dividing by zero.
        if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
        // Content from -50, 300 wide, in a view from 0, 100 wide, gives 50 / 200 = 0.25.
        return (viewMin - contentMin) / (contentSize - viewSize);
    };
    return Vector2(axis(b.xMin(), b.width, v.xMin(), v.width), axis(b.yMin(), b.height, v.yMin(), v.height));
}

void ScrollRect::set_normalizedPosition(Vector2 value) {
    if (!_content) return;
    const Rect b = ContentBounds(), v = ViewBounds();
    Vector2 shift = Vector2::zero();
    // Solves the normalizedPosition formula for the content's edge, then takes the distance from
    // where that edge is now. The move is still subject to clamping.
    if (_horizontal) shift.x = (v.xMin() - value.x * (b.width - v.width)) - b.xMin();
    if (_vertical) shift.y = (v.yMin() - value.y * (b.height - v.height)) - b.yMin();
    SetContentPosition(ContentPosition() + shift);
}

void ScrollRect::set_verticalNormalizedPosition(float value) {
    // Passes the current x back in, so that only the vertical position is asked to change.
    set_normalizedPosition(Vector2(normalizedPosition().x, value));
}

void ScrollRect::set_horizontalNormalizedPosition(float value) {
    set_normalizedPosition(Vector2(value, normalizedPosition().y));
}

Vector2 ScrollRect::ContentPosition() const {
    if (!_content) return Vector2::zero();
    const Vector3 p = _content->transform()->localPosition();
    return Vector2(p.x, p.y);
}

Vector2 ScrollRect::ClampedPosition(Vector2 position) const {
    if (_movementType == MovementType::Unrestricted) return position;
    // The content's parent space shares the viewport's axes and scale, so shifts carry over.
    const Vector2 current = ContentPosition();
    const Rect b = ContentBounds(), v = ViewBounds();
    Vector2 shift = position - current;
    // The limits keep both content edges at or beyond the view's edges: a view 0..100 and content
    // 0..300 allow shifts from -200 to 0. Content that fits is pinned instead, whatever position
    // was asked for.
    if (b.width > v.width)
        shift.x = Mathf::Clamp(shift.x, v.xMax() - b.xMax(), v.xMin() - b.xMin());
    else
        shift.x = v.xMin() - b.xMin();
    if (b.height > v.height)
        shift.y = Mathf::Clamp(shift.y, v.yMax() - b.yMax(), v.yMin() - b.yMin());
    else
        shift.y = v.yMax() - b.yMax();
    return current + shift;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    if (!_content) return;
    const Vector2 current = ContentPosition();
    if (!_horizontal) position.x = current.x;
    if (!_vertical) position.y = current.y;
    Vector2 clamped = ClampedPosition(position);
    // Restored a second time because clamping can shift a disabled axis as well, for example by
    // pinning content narrower than the view to the left.
    if (!_horizontal) clamped.x = current.x;
    if (!_vertical) clamped.y = current.y;
    if (clamped.x == current.x && clamped.y == current.y) return;
    const Vector2 before = normalizedPosition();
    Ref<Transform> ct = _content->transform();
    const Vector3 local = ct->localPosition();
    ct->set_localPosition(Vector3(clamped.x, clamped.y, local.z));
    const Vector2 after = normalizedPosition();
    // Raised after the move, so listeners that read the position see the new one. Content that
    // moves without changing its normalized position raises nothing.
    if (after.x != before.x || after.y != before.y) _onValueChanged.Invoke(after);
}

bool ScrollRect::LocalPointer(const PointerEventData& eventData, Vector2& local) const {
    // With no camera given, the pointer's screen position is taken as a world position.
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position, nullptr,
                                                                    local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled()) return;
    // From the press, so the content follows the finger from where it touched.
    PointerEventData fromPress = eventData;
    fromPress.position = eventData.pressPosition;
    if (!LocalPointer(fromPress, _pointerStart)) return;
    _contentStart = ContentPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled())
        return;
    Vector2 local;
    if (!LocalPointer(eventData, local)) return;
    // Measured from the start of the drag rather than added per event, so overshoot lost to
    // clamping does not build up as an offset between pointer and content.
    SetContentPosition(_contentStart + (local - _pointerStart));
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // There is no active check here, so a drag also ends on a component disabled meanwhile.
    if (eventData.button != PointerEventData::InputButton::Left) return;
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled()) return;
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1.0f;
    if (_vertical && !_horizontal) {
        // With one axis enabled, the stronger wheel direction drives it: on a vertical-only view a
        // scrollDelta of (3, 1) becomes (3, -1) and then (0, 3).
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (_horizontal && !_vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    SetContentPosition(ContentPosition() + delta * _scrollSensitivity);
}

}  // namespace Engine
