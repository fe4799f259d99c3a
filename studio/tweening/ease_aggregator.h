#pragma once
// EaseAggregator: an ease given as a preset index or as a designer-drawn curve.
#include <cstdint>

#include "engine/core/enum_type.h"
#include "engine/core/math/animation_curve.h"
#include "engine/core/type.h"
#include "studio/tweening/tween_contract.h"

namespace Tarnwick::Tweening::Runtime {

class EaseAggregator {
    ENGINE_RECORD(EaseAggregator, void, "Tarnwick.Tweening.Runtime.EaseAggregator",
                  "Tarnwick.Tweening.Runtime")

public:
    enum class EaseType : std::int32_t { Curve = 0, Presets = 1 };

    EaseAggregator();  // the linear preset
    EaseAggregator(::Engine::AnimationCurve curve);
    explicit EaseAggregator(int presetIndex);
    // The function's preset index; linear (0) when it is not a preset.
    EaseAggregator(const Ease& ease);
    EaseAggregator(float (*ease)(float)) : EaseAggregator(Ease(ease)) {}

    static EaseAggregator Linear() { return EaseAggregator(); }

    // The preset function (an index outside the list fails) or one that evaluates the curve.
    Ease func() const;
    operator Ease() const { return func(); }

    int FuncPresetIndex() const { return _funcPresetIndex; }
    EaseType Type() const { return _easeType; }
    const ::Engine::AnimationCurve& Curve() const { return _curve; }

private:
    int _funcPresetIndex = 0;
    ::Engine::AnimationCurve _curve;
    EaseType _easeType = EaseType::Presets;
};
ENGINE_ENUM(EaseAggregator::EaseType, "Tarnwick.Tweening.Runtime.EaseAggregator+EaseType",
            "Tarnwick.Tweening.Runtime", Curve, Presets)

}  // namespace Tarnwick::Tweening::Runtime
