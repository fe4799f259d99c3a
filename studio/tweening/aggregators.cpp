/*
 * Registers the stored fields of the colour, position, rotation and scale aggregators and builds
 * the getter-backed forms of position and rotation. Those forms keep a function and set
 * _isDynamic, so the value follows its source instead of being fixed at creation. The getter is
 * not among the registered fields; the static value and the flag are.
 */
#include "engine/core/base/exceptions.h"
#include "studio/tweening/color_aggregator.h"
#include "studio/tweening/position_aggregator.h"
#include "studio/tweening/rotation_aggregator.h"
#include "studio/tweening/scale_aggregator.h"
#include "studio/tweening/tweening_messages.h"

namespace Tarnwick::Tweening::Runtime {

using ::Engine::Ref;
using ::Engine::Transform;
using ::Engine::Vector3;

void ColorAggregator::Describe(::Engine::TypeBuilder<ColorAggregator>& t) {
    t.Serializable().ValueType();
    t.Field("_color", &ColorAggregator::_color).SerializeField();
    t.Field("_gradient", &ColorAggregator::_gradient).SerializeField();
    t.Field("_colorMode", &ColorAggregator::_colorMode).SerializeField();
}

void PositionAggregator::Describe(::Engine::TypeBuilder<PositionAggregator>& t) {
    t.Serializable().ValueType();
    t.Field("_staticValue", &PositionAggregator::_staticValue).SerializeField();
    t.Field("_isDynamic", &PositionAggregator::_isDynamic).SerializeField();
}

PositionAggregator::PositionAggregator(PositionGetter getter)
    : _dynamicValueGetter(std::move(getter)), _isDynamic(true) {
    // Tests the member, because the parameter has already been moved from. Rejecting an empty
    // getter here reports it at creation instead of at the first read.
    if (!_dynamicValueGetter) throw ::Engine::NullReferenceException(Messages::DynamicGetterNull);
}

PositionAggregator PositionAggregator::FromTransform(Ref<Transform> transform) {
    // Captures the reference, not the position, so the transform is first dereferenced when the
    // getter is called.
    return PositionAggregator(PositionGetter([transform] { return transform->position(); }));
}

PositionAggregator PositionAggregator::FromTransformLocal(Ref<Transform> transform) {
    return PositionAggregator(PositionGetter([transform] { return transform->localPosition(); }));
}

void RotationAggregator::Describe(::Engine::TypeBuilder<RotationAggregator>& t) {
    t.Serializable().ValueType();
    t.Field("_staticValue", &RotationAggregator::_staticValue).SerializeField();
    t.Field("_isDynamic", &RotationAggregator::_isDynamic).SerializeField();
}

// Stored as Euler angles, so the quaternion rebuilt from them may have the opposite sign while
// being the same rotation.
RotationAggregator::RotationAggregator(::Engine::Quaternion rotation)
    : _staticValue(rotation.eulerAngles()) {}

RotationAggregator::RotationAggregator(RotationGetter getter)
    : _dynamicValueGetter(std::move(getter)), _isDynamic(true) {
    if (!_dynamicValueGetter) throw ::Engine::NullReferenceException(Messages::DynamicGetterNull);
}

RotationAggregator RotationAggregator::FromTransform(Ref<Transform> transform) {
    // Rotation getters deliver Euler angles, matching the form of the static value.
    return RotationAggregator(RotationGetter([transform] { return transform->eulerAngles(); }));
}

RotationAggregator RotationAggregator::FromTransformLocal(Ref<Transform> transform) {
    return RotationAggregator(RotationGetter([transform] { return transform->localEulerAngles(); }));
}

void ScaleAggregator::Describe(::Engine::TypeBuilder<ScaleAggregator>& t) {
    t.Serializable().ValueType();
    t.Field("_value", &ScaleAggregator::_value).SerializeField();
}

}  // namespace Tarnwick::Tweening::Runtime
