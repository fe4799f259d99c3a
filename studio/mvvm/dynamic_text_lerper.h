#pragma once
// The shown number of one number block. A smooth lerper moves from the shown number to a new target
// over the settings' smoothTime along their curve; any other lerper jumps at once. Steps smaller than
// one unit of the last printed digit (0.1 to the power MaxDigitsAfterPoint, in single precision) are
// not taken, except the last one, which always lands on the target.
#include <memory>

#include "studio/mvvm/applicator_lerp_settings.h"

namespace Tarnwick::MVVM::Runtime {

class DynamicTextLerper {
public:
    DynamicTextLerper(std::shared_ptr<const ApplicatorLerpSettings> settings, int maxDigitsAfterPoint,
                      bool smooth);

    double TargetValue() const { return _target; }
    void set_TargetValue(double value);
    // Shows the target at once and ends the animation.
    void CompleteLerp();
    // Advances by delta seconds; whether Current changed.
    bool Update(float delta);

    double Current() const { return _current; }
    int MaxDigitsAfterPoint() const { return _maxDigitsAfterPoint; }

private:
    float Duration() const { return _smooth ? _lerpSettings->smoothTime : 0.0f; }

    double _start = 0.0;
    double _target = 0.0;
    float _elapsedTime = 0.0f;
    std::shared_ptr<const ApplicatorLerpSettings> _lerpSettings;
    bool _smooth = false;
    double _current = 0.0;
    int _maxDigitsAfterPoint = 0;
};

}  // namespace Tarnwick::MVVM::Runtime
