/*
 * Turns pointer positions and direct writes into one stored value. Pointer handlers go through
 * UpdateDrag to a position from 0 to 1, set_normalizedValue maps that onto the limits, and
 * set_value ends in Set, the one method here that assigns _value. The limit and whole-number
 * setters feed the old value back through the same Set, so they must store their own field first.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Field("m_Direction", &Slider::_direction).SerializeField();
    t.Field("m_MinValue", &Slider::_minValue).SerializeField();
    t.Field("m_MaxValue", &Slider::_maxValue).SerializeField();
    t.Field("m_WholeNumbers", &Slider::_wholeNumbers).SerializeField();
    t.Field("m_Value", &Slider::_value).SerializeField();
    t.Field("m_OnValueChanged", &Slider::_onValueChanged).SerializeField();
    t.Implements<IDragHandler>().Implements<IInitializePotentialDragHandler>();
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    Ref<RectTransform> rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position, nullptr, local))
        return;
    const Rect r = rect->rect();
    const bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    const float size = vertical ? r.height : r.width;
    // An empty rectangle has no position to read, and dividing by its size would give no usable
    // fraction.
    if (size <= 0.0f) return;
    float t = Mathf::Clamp01(((vertical ? local.y - r.y : local.x - r.x)) / size);
    // The fraction is measured from the rectangle's x or y origin, so the two reversed directions
    // flip it: 50 units into a 200 wide RightToLeft slider gives 0.25, then 0.75.
    if (_direction == Direction::RightToLeft || _direction == Direction::TopToBottom) t = 1.0f - t;
    set_normalizedValue(t);
}

void Slider::set_minValue(float value) {
    if (_minValue == value) return;
    _minValue = value;
    Set(_value, true);
}

void Slider::set_maxValue(float value) {
    if (_maxValue == value) return;
    _maxValue = value;
    Set(_value, true);
}

void Slider::set_wholeNumbers(bool value) {
    if (_wholeNumbers == value) return;
    _wholeNumbers = value;
    Set(_value, true);
}

float Slider::value() const {
    // Rounds on reading too, since a value put into the serialized field directly has not passed
    // ClampValue.
    return _wholeNumbers ? std::nearbyint(_value) : _value;
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(_minValue, _maxValue)) return 0.0f;
    return Mathf::InverseLerp(_minValue, _maxValue, value());
}

void Slider::set_normalizedValue(float value) {
    set_value(Mathf::Lerp(_minValue, _maxValue, value));
}

float Slider::ClampValue(float input) const {
    float clamped = Mathf::Clamp(input, _minValue, _maxValue);
    if (_wholeNumbers) clamped = std::nearbyint(clamped);
    return clamped;
}

void Slider::Set(float input, bool sendCallback) {
    const float clamped = ClampValue(input);
    // Compares after clamping, so writing 7 to a slider already at its maximum of 1 stops here
    // without a callback.
    if (_value == clamped) return;
    _value = clamped;
    if (sendCallback) _onValueChanged.Invoke(clamped);
}

}  // namespace Engine
