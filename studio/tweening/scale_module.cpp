/*
 * Implements the scale step. Activate turns the settings into a fixed start and end, and OnUpdate
 * interpolates between them and writes the local scale, so Activate has to run first.
 */
#include "studio/tweening/scale_module.h"

#include "studio/tweening/blackboard_attributes.h"

namespace Tarnwick::Tweening::Runtime {

using ::Engine::Vector3;

void ScaleModule::Describe(::Engine::TypeBuilder<ScaleModule>& t) {
    t.Implements<ITweenModule>();
    t.Field("_relativeValues", &ScaleModule::_relativeValues).SerializeField();
    t.Field("_axisConstraints", &ScaleModule::_axisConstraints).SerializeField();
    t.Field("_scale", &ScaleModule::_scale).SerializeField();
    t.Field("_target", &ScaleModule::_target)
        .SerializeField()
        .Attribute(BindBlackboardFieldAttribute("transformTarget"));
}

std::shared_ptr<ScaleModule> ScaleModule::Get(::Engine::Ref<::Engine::Transform> target,
                                              ScaleAggregator scale, bool relativeValues, Axis constraints) {
    auto m = GetInstance();
    m->_target = std::move(target);
    // The aggregator is resolved to a plain vector at once, so a factor of 2 is stored as (2, 2,
    // 2) and survives CopyValuesTo.
    m->_scale = scale.Value();
    m->_relativeValues = relativeValues;
    m->_axisConstraints = constraints;
    return m;
}

std::shared_ptr<ScaleModule> ScaleModule::Get(::Engine::Ref<::Engine::GameObject> target,
                                              ScaleAggregator scale, bool relativeValues, Axis constraints) {
    return Get(target->transform(), scale, relativeValues, constraints);
}

void ScaleModule::Activate() {
    _from = _target->localScale();
    // Relative mode adds, it does not multiply: from (1, 1, 1), a scale of 0.5 ends at 1.5, not at
    // 0.5.
    _to = _relativeValues ? _from + _scale : _scale;
}

void ScaleModule::OnUpdate(float tweenProgress) {
    // Progress is not clamped, so 1.1 goes past the end by a tenth of the distance.
    Vector3 scale = _from + (_to - _from) * tweenProgress;
    if (_axisConstraints != Axis::None) {
        // Read at every update, so a locked axis follows changes made by other code instead of
        // being pulled back to its value at activation.
        const Vector3 current = _target->localScale();
        if ((_axisConstraints & Axis::X) != Axis::None) scale.x = current.x;
        if ((_axisConstraints & Axis::Y) != Axis::None) scale.y = current.y;
        if ((_axisConstraints & Axis::Z) != Axis::None) scale.z = current.z;
    }
    _target->set_localScale(scale);
}

// _from and _to stay behind, so the copy needs its own Activate before OnUpdate.
void ScaleModule::CopyValuesTo(ScaleModule& to) const {
    to._relativeValues = _relativeValues;
    to._axisConstraints = _axisConstraints;
    to._scale = _scale;
    to._target = _target;
}

}  // namespace Tarnwick::Tweening::Runtime
