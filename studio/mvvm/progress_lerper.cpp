/*
 * Eases a shown value from where it stands to a new target as Update feeds it time, going quiet
 * once smoothTime has elapsed.
 */
#include "studio/mvvm/progress_lerper.h"

namespace Tarnwick::MVVM::Runtime {

ProgressLerper::ProgressLerper(std::shared_ptr<const ApplicatorLerpSettings> settings)
    : _lerpSettings(std::move(settings)) {}

void ProgressLerper::set_TargetValue(float value) {
    _elapsedTime = 0.0f;
    // Must precede Update, which overwrites _current: retargeting at 0.4 starts from 0.4.
    _start = _current;
    _target = value;
    Update(0.0f);
    // Update returned early here, since 0 >= smoothTime.
    if (_lerpSettings->smoothTime <= 0.0f) {
        _current = value;
        _changed.Raise();
    }
}

void ProgressLerper::SetValueImmediate(float value) {
    set_TargetValue(value);
    _current = value;
    _elapsedTime = _lerpSettings->smoothTime;
    _changed.Raise();
}

void ProgressLerper::Update(float delta) {
    if (_elapsedTime >= _lerpSettings->smoothTime) return;
    _elapsedTime += delta;
    _current = _start + (_target - _start) * _lerpSettings->Progress(_elapsedTime);
    _changed.Raise();
}

}  // namespace Tarnwick::MVVM::Runtime
