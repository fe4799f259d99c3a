#pragma once
// Slider: a value between a minimum and a maximum (optionally whole numbers), with the normalised
// position and a change callback. Data only: nothing is drawn headless.
//
// Every write clamps to [minValue, maxValue] (rounding to whole numbers when asked); a write that
// changes the stored value calls onValueChanged with the new value, SetValueWithoutNotify calls
// nobody. Changing the limits or the whole-number flag re-clamps the value through the notifying set.
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"

namespace Engine {

class Slider : public Behaviour {
    ENGINE_TYPE(Slider, Behaviour, "Engine.UI.Slider", "Engine.UI")

public:
    using SliderEvent = CallbackList<float>;

    bool interactable() const { return _interactable; }
    void set_interactable(bool value) { _interactable = value; }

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

private:
    float ClampValue(float input) const;
    void Set(float input, bool sendCallback);

    bool _interactable = true;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    SliderEvent _onValueChanged;
};

}  // namespace Engine
