#pragma once
// ScrollRect: moves its content rectangle inside its viewport (the viewport, else its own
// rectangle) by drags and the scroll wheel.
//
// Geometry is read from the transforms: the content's bounds are its rectangle placed by its local
// position and scale in the viewport's space. A drag moves the content by the pointer's movement
// since the drag began (in the viewport's units); the wheel moves it by scrollDelta ×
// scrollSensitivity (positive y shows what is above). Only the enabled axes move. Clamped movement
// (the default) keeps the content covering the viewport, or, when it is smaller, at its top-left;
// Unrestricted does not clamp. normalizedPosition is 0 at the left / bottom end and 1 at the right /
// top end; a move that changes it calls onValueChanged.
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/enum_type.h"
#include "engine/core/math/rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

enum class ScrollMovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
ENGINE_ENUM(ScrollMovementType, "Engine.UI.ScrollRect+MovementType", "Engine.UI", Unrestricted, Elastic,
            Clamped)

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_TYPE(ScrollRect, Behaviour, "Engine.UI.ScrollRect", "Engine.UI")

public:
    using ScrollRectEvent = CallbackList<Vector2>;
    using MovementType = ScrollMovementType;

    Ref<RectTransform> content() const { return _content; }
    void set_content(Ref<RectTransform> value) { _content = std::move(value); }
    Ref<RectTransform> viewport() const { return _viewport; }
    void set_viewport(Ref<RectTransform> value) { _viewport = std::move(value); }
    bool horizontal() const { return _horizontal; }
    void set_horizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void set_vertical(bool value) { _vertical = value; }
    MovementType movementType() const { return _movementType; }
    void set_movementType(MovementType value) { _movementType = value; }
    float scrollSensitivity() const { return _scrollSensitivity; }
    void set_scrollSensitivity(float value) { _scrollSensitivity = value; }
    ScrollRectEvent& onValueChanged() { return _onValueChanged; }

    Vector2 normalizedPosition() const;
    void set_normalizedPosition(Vector2 value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_verticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void set_horizontalNormalizedPosition(float value);
    bool isDragging() const { return _dragging; }

    // The content's and the viewport's rectangles in the viewport's space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    Ref<RectTransform> ViewRect() const;
    // Moves the content so its local position is the given one (only the enabled axes), clamped.
    void SetContentPosition(Vector2 position);
    Vector2 ContentPosition() const;
    Vector2 ClampedPosition(Vector2 position) const;
    bool LocalPointer(const PointerEventData& eventData, Vector2& local) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Clamped;
    float _scrollSensitivity = 1.0f;
    ScrollRectEvent _onValueChanged;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
};

}  // namespace Engine
