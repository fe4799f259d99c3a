#pragma once
// Smoothing of an applicator's shown value: how long a new target takes, the easing of the
// progress over [0, 1], and whether it advances in unscaled time. One object is shared by an
// applicator and its lerpers, so edits reach all of them.
#include "engine/core/curve_types.h"
#include "engine/core/math/animation_curve.h"
#include "engine/core/type.h"

namespace Tarnwick::MVVM::Runtime {

struct ApplicatorLerpSettings {
    ENGINE_RECORD(ApplicatorLerpSettings, void, "Tarnwick.MVVM.Runtime.DataModelApplicator+LerpSettings",
                  "Tarnwick.MVVM.Runtime")

    float smoothTime = 0.5f;
    ::Engine::AnimationCurve smoothEase = ::Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool ignoreTimescale = true;

    // The eased progress after `elapsed` seconds: t = elapsed / smoothTime in [0, 1] (0 when
    // smoothTime is 0), the curve at t clamped to [0, 1].
    float Progress(float elapsed) const;
};

}  // namespace Tarnwick::MVVM::Runtime
