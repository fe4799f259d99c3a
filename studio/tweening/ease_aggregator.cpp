/*
 * Resolves a stored choice of ease into a callable function. The constructors fix the mode, preset
 * or curve, and func() turns that state into an Ease each time it is asked.
 */
#include "studio/tweening/ease_aggregator.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/curve_types.h"
#include "studio/tweening/easing.h"

namespace Tarnwick::Tweening::Runtime {

namespace {
::Engine::AnimationCurve StraightCurve() {
    return ::Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}
}  // namespace

void EaseAggregator::Describe(::Engine::TypeBuilder<EaseAggregator>& t) {
    // The content files use these field names as keys, so renaming one breaks existing assets.
    t.Serializable().ValueType();
    t.Field("_funcPresetIndex", &EaseAggregator::_funcPresetIndex).SerializeField();
    t.Field("_curve", &EaseAggregator::_curve).SerializeField();
    t.Field("_easeType", &EaseAggregator::_easeType).SerializeField();
}

EaseAggregator::EaseAggregator()
    : _funcPresetIndex(0), _curve(StraightCurve()), _easeType(EaseType::Presets) {}

EaseAggregator::EaseAggregator(::Engine::AnimationCurve curve)
    : _funcPresetIndex(0), _curve(std::move(curve)), _easeType(EaseType::Curve) {}

// The index is not checked here; a bad one such as 31 is kept and fails only in func().
EaseAggregator::EaseAggregator(int presetIndex)
    : _funcPresetIndex(presetIndex), _curve(StraightCurve()), _easeType(EaseType::Presets) {}

EaseAggregator::EaseAggregator(const Ease& ease) : EaseAggregator() {
    const int index = Easing::IndexOf(ease);
    _funcPresetIndex = index < 0 ? 0 : index;
}

Ease EaseAggregator::func() const {
    if (_easeType == EaseType::Curve) {
        // The curve is copied into the lambda, so the returned function stays valid after the
        // aggregator is gone or changed.
        return [curve = _curve](float k) { return curve.Evaluate(k); };
    }
    const auto& funcs = Easing::easingFuncs();
    if (_funcPresetIndex < 0 || _funcPresetIndex >= static_cast<int>(funcs.size()))
        throw ::Engine::ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.",
            "index");
    return funcs[static_cast<std::size_t>(_funcPresetIndex)];
}

}  // namespace Tarnwick::Tweening::Runtime
