/*
 * Holds the timing settings as a plain value whose field initializers are the defaults, so
 * Default() gives a linear ease, no delay and a duration of 3.
 */
#pragma once
// BaseTweenData: the timing settings from which Tween::Create builds a tween.
#include "engine/core/type.h"
#include "studio/tweening/ease_aggregator.h"
#include "studio/tweening/tween_contract.h"

namespace Tarnwick::Tweening::Runtime {

struct BaseTweenData {
    ENGINE_RECORD(BaseTweenData, void, "Tarnwick.Tweening.Runtime.BaseTweenData", "Tarnwick.Tweening.Runtime")

    static constexpr int MAX_LOOP_COUNT = 2147483647;
    static constexpr LoopType LOOP_TYPE = LoopType::None;

    float delay = 0.0f;
    float duration = 3.0f;
    EaseAggregator ease = EaseAggregator::Linear();
    int maxLoopsCount = -1;
    // Taken from the constant, so changing LOOP_TYPE changes the default as well.
    LoopType loopType = LOOP_TYPE;
    bool ignoreTimescale = false;

    static BaseTweenData Default() { return BaseTweenData{}; }
};

}  // namespace Tarnwick::Tweening::Runtime
