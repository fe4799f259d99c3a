/*
 * Describes the smoothing settings to the type system and turns elapsed time into eased progress.
 */
#include "studio/mvvm/applicator_lerp_settings.h"

#include "engine/core/math/mathf.h"

namespace Tarnwick::MVVM::Runtime {

void ApplicatorLerpSettings::Describe(::Engine::TypeBuilder<ApplicatorLerpSettings>& t) {
    t.Field("smoothTime", &ApplicatorLerpSettings::smoothTime).Public();
    t.Field("smoothEase", &ApplicatorLerpSettings::smoothEase).Public();
    t.Field("ignoreTimescale", &ApplicatorLerpSettings::ignoreTimescale).Public();
}

float ApplicatorLerpSettings::Progress(float elapsed) const {
    const float t = smoothTime == 0.0f ? 0.0f : ::Engine::Mathf::Clamp01(elapsed / smoothTime);
    // The curve may overshoot, so its result is clamped again: with smoothTime 0.5 and elapsed
    // 0.25, t is 0.5, and a curve value of 1.2 there returns 1.
    return ::Engine::Mathf::Clamp01(smoothEase.Evaluate(t));
}

}  // namespace Tarnwick::MVVM::Runtime
