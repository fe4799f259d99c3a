/*
 * Declares the scale step, which holds its target and settings from the factories or from
 * described fields, and works out start and end anew at each activation.
 */
#pragma once
// ScaleModule: scales a transform from its local scale at activation to a scale (or by an offset
// when relative), keeping locked axes at their current value.
#include "engine/core/game_object.h"
#include "engine/core/math/vector3.h"
#include "engine/core/transform.h"
#include "studio/tweening/scale_aggregator.h"
#include "studio/tweening/tween_module.h"

namespace Tarnwick::Tweening::Runtime {

class ScaleModule final : public TweenModule<ScaleModule> {
    ENGINE_RECORD_POLY(ScaleModule, void, "Tarnwick.Tweening.Runtime.ScaleModule",
                       "Tarnwick.Tweening.Runtime")

public:
    static constexpr bool RELATIVE_VALUES = false;
    static constexpr Axis CONSTRAINTS = Axis::None;

    // The constraints are flags naming the axes to leave alone, not those to scale; Axis::X with a
    // factor of 2 changes just y and z.
    static std::shared_ptr<ScaleModule> Get(::Engine::Ref<::Engine::Transform> target, ScaleAggregator scale,
                                            bool relativeValues = RELATIVE_VALUES,
                                            Axis constraints = CONSTRAINTS);
    // Convenience overload that forwards the object's transform, so the object must not be null.
    static std::shared_ptr<ScaleModule> Get(::Engine::Ref<::Engine::GameObject> target, ScaleAggregator scale,
                                            bool relativeValues = RELATIVE_VALUES,
                                            Axis constraints = CONSTRAINTS);

    bool RelativeValues() const override { return _relativeValues; }
    void Activate() override;
    void OnUpdate(float tweenProgress) override;
    void CopyValuesTo(ScaleModule& to) const override;

private:
    // The first four fields are settings and are copied between modules. The last two are computed
    // by Activate.
    bool _relativeValues = RELATIVE_VALUES;
    Axis _axisConstraints = CONSTRAINTS;
    ::Engine::Vector3 _scale;
    ::Engine::Ref<::Engine::Transform> _target;

    ::Engine::Vector3 _from;
    ::Engine::Vector3 _to;
};

}  // namespace Tarnwick::Tweening::Runtime
