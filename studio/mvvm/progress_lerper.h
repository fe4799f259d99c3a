#pragma once
// The animated progress of a progress bar. A new target starts from the shown value and is reached
// after the settings' smoothTime along their curve; Changed fires on every step, and at once for a
// target set while smoothTime is 0 or less.
#include <memory>

#include "engine/core/base/event.h"
#include "studio/mvvm/applicator_lerp_settings.h"

namespace Tarnwick::MVVM::Runtime {

class ProgressLerper {
public:
    explicit ProgressLerper(std::shared_ptr<const ApplicatorLerpSettings> settings);

    float TargetValue() const { return _target; }
    void set_TargetValue(float value);
    // The target, shown at once, with the animation finished.
    void SetValueImmediate(float value);
    void Update(float delta);

    float Current() const { return _current; }
    ::Engine::EventSink<>& Changed() { return _changed; }

private:
    float _start = 0.0f;
    float _target = 0.0f;
    float _elapsedTime = 0.0f;
    std::shared_ptr<const ApplicatorLerpSettings> _lerpSettings;
    ::Engine::Event<> _changed;
    float _current = 0.0f;
};

}  // namespace Tarnwick::MVVM::Runtime
