/*
 * Moves a transform or a rigidbody from where it stands at activation towards a destination. The
 * destination is given to Get in code, or derived in Activate from the serialized _positionSource
 * or _vector; _positionAggregatorDefined tells the two cases apart. Activate must run before
 * OnUpdate, since it records the start position and, for bodies, the parent matrix that each
 * update relies on.
 */
#include "studio/tweening/position_module.h"

#include "engine/core/transform.h"
#include "studio/tweening/blackboard_attributes.h"

namespace Tarnwick::Tweening::Runtime {

using ::Engine::Space;
using ::Engine::Vector3;

void PositionModule::Describe(::Engine::TypeBuilder<PositionModule>& t) {
    t.Implements<ITweenModule>();
    t.Field("_relativeValues", &PositionModule::_relativeValues).SerializeField();
    t.Field("_targetType", &PositionModule::_targetType).SerializeField();
    t.Field("_axisConstraints", &PositionModule::_axisConstraints)
        .SerializeField()
        .Attribute(TweenModulePropertyAttribute("transfrom_validator"));
    t.Field("_spaceMode", &PositionModule::_spaceMode).SerializeField();
    t.Field("_vector", &PositionModule::_vector).SerializeField();
    t.Field("_useSlerp", &PositionModule::_useSlerp).SerializeField();
    t.Field("_positionSource", &PositionModule::_positionSource)
        .SerializeField()
        .Attribute(BindBlackboardFieldAttribute("positionSource"));
    t.Field("_transfromTarget", &PositionModule::_transfromTarget)
        .SerializeField()
        .Attribute(BindBlackboardFieldAttribute("transformTarget", "transfrom_validator"));
    t.Field("_rigidbodyTarget", &PositionModule::_rigidbodyTarget)
        .SerializeField()
        .Attribute(BindBlackboardFieldAttribute("rigidbodyTarget", "rigidbody_validator"));
    // The attributes above refer to these two names as strings, so a rename must change both
    // places, spelling included.
    t.Property("transfrom_validator", &PositionModule::transfrom_validator);
    t.Property("rigidbody_validator", &PositionModule::rigidbody_validator);
}

std::shared_ptr<PositionModule> PositionModule::Get(::Engine::Ref<::Engine::Transform> target,
                                                    PositionAggregator positionAggregator, Space spaceMode,
                                                    bool useSlerp, bool relativeValues, Axis constraints) {
    auto m = GetInstance();
    m->_targetType = TranslationTarget::Transform;
    m->_transfromTarget = std::move(target);
    m->_positionAggregator = std::move(positionAggregator);
    m->_positionAggregatorDefined = true;
    m->_spaceMode = spaceMode;
    m->_useSlerp = useSlerp;
    m->_relativeValues = relativeValues;
    m->_axisConstraints = constraints;
    return m;
}

std::shared_ptr<PositionModule> PositionModule::Get(::Engine::Ref<::Engine::Rigidbody> target,
                                                    PositionAggregator positionAggregator, Space spaceMode,
                                                    bool useSlerp, bool relativeValues) {
    auto m = GetInstance();
    m->_targetType = TranslationTarget::Rigidbody;
    // The transform has to be read before the next line moves target away.
    m->_transfromTarget = target->transform();
    m->_rigidbodyTarget = std::move(target);
    m->_positionAggregator = std::move(positionAggregator);
    m->_positionAggregatorDefined = true;
    m->_spaceMode = spaceMode;
    m->_useSlerp = useSlerp;
    m->_relativeValues = relativeValues;
    // Constraints do not apply to bodies: OnUpdate returns from its rigidbody branch before it
    // looks at them.
    m->_axisConstraints = Axis::None;
    return m;
}

// A body's own transform, also when the bound transform slot was left empty.
::Engine::Transform& PositionModule::TargetTransform() const {
    if (_targetType == TranslationTarget::Rigidbody) return *_rigidbodyTarget->transform();
    return *_transfromTarget;
}

void PositionModule::Activate() {
    // Reset first, so that a body without a parent, whose local and world positions coincide, does
    // not keep a matrix from an earlier activation.
    _localToWorld = ::Engine::Matrix4x4::identity();
    ::Engine::Transform& target = TargetTransform();
    _from = _spaceMode == Space::Self ? target.localPosition() : target.position();
    // Only bodies need the matrix, because MovePosition expects world coordinates. It is taken
    // once, so later movement of the parent does not change the conversion.
    if (_targetType == TranslationTarget::Rigidbody)
        if (auto parent = target.parent()) _localToWorld = parent->localToWorldMatrix();
    // The flag stays false here, so serialized modules derive the destination again at each
    // activation. A source transform takes precedence over _vector.
    if (!_positionAggregatorDefined) {
        if (_positionSource) {
            _positionAggregator = _spaceMode == Space::World
                                      ? PositionAggregator::FromTransform(_positionSource)
                                      : PositionAggregator::FromTransformLocal(_positionSource);
        } else {
            _positionAggregator = PositionAggregator(_vector);
        }
    }
}

// The destination is read at every update, so a moving target is followed. In relative mode it is
// an offset: from (1, 0, 0) with value (0, 2, 0) the end is (1, 2, 0), and progress 0.5 without
// slerp gives (1, 1, 0). Progress is not clamped, so easing beyond 1 overshoots the destination.
void PositionModule::OnUpdate(float tweenProgress) {
    Vector3 destination = _positionAggregator.Value();
    if (_relativeValues) destination = destination + _from;
    const Vector3 position = _useSlerp ? Vector3::SlerpUnclamped(_from, destination, tweenProgress)
                                       : _from + (destination - _from) * tweenProgress;
    if (_targetType == TranslationTarget::Rigidbody) {
        // In Self space the position is relative to the parent: with an unrotated, unscaled parent
        // at (10, 0, 0), local (1, 0, 0) becomes world (11, 0, 0).
        _rigidbodyTarget->MovePosition(_spaceMode == Space::World ? position
                                                                  : _localToWorld.MultiplyPoint3x4(position));
        return;
    }
    ::Engine::Transform& target = *_transfromTarget;
    const bool local = _spaceMode == Space::Self;
    Vector3 written = position;
    // A set flag freezes its axis at the current value, not at _from, so movement made there by
    // other code survives. With X and Y set, a computed (5, 6, 7) over a current (1, 2, 3) writes
    // (1, 2, 7).
    if (_axisConstraints != Axis::None) {
        const Vector3 current = local ? target.localPosition() : target.position();
        if ((_axisConstraints & Axis::X) != Axis::None) written.x = current.x;
        if ((_axisConstraints & Axis::Y) != Axis::None) written.y = current.y;
        if ((_axisConstraints & Axis::Z) != Axis::None) written.z = current.z;
    }
    if (local)
        target.set_localPosition(written);
    else
        target.set_position(written);
}

void PositionModule::CopyValuesTo(PositionModule& to) const {
    to._relativeValues = _relativeValues;
    to._targetType = _targetType;
    to._axisConstraints = _axisConstraints;
    to._spaceMode = _spaceMode;
    to._vector = _vector;
    to._useSlerp = _useSlerp;
    to._positionSource = _positionSource;
    to._transfromTarget = _transfromTarget;
    to._rigidbodyTarget = _rigidbodyTarget;
    // The aggregator is cleared instead of copied, which also drops any getter the destination
    // module held. A copy therefore takes its destination from _positionSource or _vector in
    // Activate, even when the original got one through Get.
    to._positionAggregatorDefined = false;
    to._positionAggregator = PositionAggregator();
}

}  // namespace Tarnwick::Tweening::Runtime
