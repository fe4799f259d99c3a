/*
 * Counts a shown number towards its target: setting a target restarts the clock from the number on
 * display, and Update then takes the next point of the curve once it is far enough away.
 */
#include "studio/mvvm/dynamic_text_lerper.h"

#include <cmath>

namespace Tarnwick::MVVM::Runtime {

DynamicTextLerper::DynamicTextLerper(std::shared_ptr<const ApplicatorLerpSettings> settings,
                                     int maxDigitsAfterPoint, bool smooth)
    : _lerpSettings(std::move(settings)), _smooth(smooth), _maxDigitsAfterPoint(maxDigitsAfterPoint) {}

void DynamicTextLerper::set_TargetValue(double value) {
    _elapsedTime = 0.0f;
    _start = _current;
    _target = value;
    Update(0.0f);
    // Update returns without moving in both of these cases, so the jump has to happen here.
    if (!_smooth || _lerpSettings->smoothTime <= 0.0f) _current = value;
}

void DynamicTextLerper::CompleteLerp() {
    _current = _target;
    // Uses up the time, so the next Update returns false.
    _elapsedTime = Duration();
}

bool DynamicTextLerper::Update(float delta) {
    if (!_smooth) return false;
    const float smoothTime = _lerpSettings->smoothTime;
    if (_elapsedTime >= smoothTime) return false;
    _elapsedTime += delta;
    const double candidate =
        _start + (_target - _start) * static_cast<double>(_lerpSettings->Progress(_elapsedTime));
    const float step = static_cast<float>(std::pow(static_cast<double>(0.1f), _maxDigitsAfterPoint));
    // With 2 digits the step is 0.01: from 1.5, a candidate of 1.505 waits and 1.52 is taken. The
    // time test lets the last step through however small it is.
    if (std::abs(candidate - _current) > static_cast<double>(step) || _elapsedTime >= Duration()) {
        _current = candidate;
        return true;
    }
    return false;
}

}  // namespace Tarnwick::MVVM::Runtime
