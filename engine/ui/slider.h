#pragma once
// Slider: a value between a minimum and a maximum (optionally whole numbers), with the normalised
// position and a change callback. Data only: nothing is drawn headless.
//
// Every write clamps to [minValue, maxValue] (rounding to whole numbers when asked); a write that
// changes the stored value calls onValueChanged with the new value, SetValueWithoutNotify calls
// nobody. Changing the limits or the whole-number flag re-clamps the value through the notifying set.
// Pointer input: a press or a drag on an interactable slider sets the value from where the pointer
// is along its rectangle, in its direction (the drag starts at once, without a threshold).
#include "engine/core/callback_list.h"
#include "engine/core/enum_type.h"
#include "engine/ui/selectable.h"

namespace Engine {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
ENGINE_ENUM(SliderDirection, "Engine.UI.Slider+Direction", "Engine.UI", LeftToRight, RightToLeft, BottomToTop,
            TopToBottom)

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_TYPE(Slider, Selectable, "Engine.UI.Slider", "Engine.UI")

public:
    using SliderEvent = CallbackList<float>;
    using Direction = SliderDirection;

    Direction direction() const { return _direction; }
    void set_direction(Direction value) { _direction = value; }

    float minValue() const { return _minValue; }
    void set_minValue(float value);
    float maxValue() const { return _maxValue; }
    void set_maxValue(float value);
    bool wholeNumbers() const { return _wholeNumbers; }
    void set_wholeNumbers(bool value);

    float value() const;
    void set_value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }

    // The value's place between the limits, 0 when they (nearly) coincide.
    float normalizedValue() const;
    void set_normalizedValue(float value);

    SliderEvent& onValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    void UpdateDrag(const PointerEventData& eventData);

    float ClampValue(float input) const;
    void Set(float input, bool sendCallback);

    Direction _direction = Direction::LeftToRight;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    SliderEvent _onValueChanged;
};

}  // namespace Engine
