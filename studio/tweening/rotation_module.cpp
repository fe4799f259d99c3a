/*
 * Implements the rotation step: the factories or the described fields supply the settings,
 * Activate captures the start and settles the destination, and OnUpdate blends between them and
 * writes the result. Relative mode works on Euler angles and absolute mode on quaternions, so
 * Activate fills one of two start fields and OnUpdate must read the matching one. A rigid body is
 * driven with world rotations, which is why Activate also records the parent's rotation.
 */
#include "studio/tweening/rotation_module.h"

#include "engine/core/transform.h"
#include "studio/tweening/blackboard_attributes.h"

namespace Tarnwick::Tweening::Runtime {

using ::Engine::Quaternion;
using ::Engine::Space;
using ::Engine::Vector3;

// The strings are the names under which the fields are found by reflection. The eight fields
// registered here are the same eight that CopyValuesTo copies, so a new setting needs a line in
// both.
void RotationModule::Describe(::Engine::TypeBuilder<RotationModule>& t) {
    t.Implements<ITweenModule>();
    t.Field("_relativeValues", &RotationModule::_relativeValues).SerializeField();
    t.Field("_targetType", &RotationModule::_targetType).SerializeField();
    t.Field("_spaceMode", &RotationModule::_spaceMode).SerializeField();
    t.Field("_eulerAngles", &RotationModule::_eulerAngles).SerializeField();
    t.Field("_useSlerp", &RotationModule::_useSlerp).SerializeField();
    t.Field("_rotationSource", &RotationModule::_rotationSource)
        .SerializeField()
        .Attribute(BindBlackboardFieldAttribute("rotationSource"));
    // The second argument names the property registered below under the same spelling, so the two
    // strings must change together.
    t.Field("_transfromTarget", &RotationModule::_transfromTarget)
        .SerializeField()
        .Attribute(BindBlackboardFieldAttribute("transformTarget", "transfrom_validator"));
    t.Field("_rigidbodyTarget", &RotationModule::_rigidbodyTarget)
        .SerializeField()
        .Attribute(BindBlackboardFieldAttribute("rigidbodyTarget", "rigidbody_validator"));
    t.Property("transfrom_validator", &RotationModule::transfrom_validator);
    t.Property("rigidbody_validator", &RotationModule::rigidbody_validator);
}

std::shared_ptr<RotationModule> RotationModule::Get(::Engine::Ref<::Engine::Transform> target,
                                                    RotationAggregator rotationAggregator, Space spaceMode,
                                                    bool useSlerp, bool relativeValues) {
    auto m = GetInstance();
    m->_targetType = TranslationTarget::Transform;
    m->_transfromTarget = std::move(target);
    m->_rotationAggregator = std::move(rotationAggregator);
    // Tells Activate to keep this aggregator instead of building one from _rotationSource or
    // _eulerAngles.
    m->_rotationAggregatorDefined = true;
    m->_spaceMode = spaceMode;
    m->_useSlerp = useSlerp;
    m->_relativeValues = relativeValues;
    return m;
}

std::shared_ptr<RotationModule> RotationModule::Get(::Engine::Ref<::Engine::Rigidbody> target,
                                                    RotationAggregator rotationAggregator, Space spaceMode,
                                                    bool useSlerp, bool relativeValues) {
    auto m = GetInstance();
    m->_targetType = TranslationTarget::Rigidbody;
    // Must come before the next line, which moves target away.
    m->_transfromTarget = target->transform();
    m->_rigidbodyTarget = std::move(target);
    m->_rotationAggregator = std::move(rotationAggregator);
    m->_rotationAggregatorDefined = true;
    m->_spaceMode = spaceMode;
    m->_useSlerp = useSlerp;
    m->_relativeValues = relativeValues;
    return m;
}

::Engine::Transform& RotationModule::TargetTransform() const {
    // Goes through the body, so a rigid body module works even when _transfromTarget is empty.
    if (_targetType == TranslationTarget::Rigidbody) return *_rigidbodyTarget->transform();
    return *_transfromTarget;
}

// Must run before the first OnUpdate. The start is read again at each activation, so a repeated
// run begins from wherever the target is then.
void RotationModule::Activate() {
    const bool local = _spaceMode == Space::Self;
    if (_rotationSource)
        _eulerAngles = local ? _rotationSource->localEulerAngles() : _rotationSource->eulerAngles();
    ::Engine::Transform& target = TargetTransform();
    // Only the start field for the current mode is written; changing _relativeValues after this
    // point would make OnUpdate read a stale one.
    if (_relativeValues)
        _fromEuler = local ? target.localEulerAngles() : target.eulerAngles();
    else
        _fromQuaternion = local ? target.localRotation() : target.rotation();
    // The identity covers a target without a parent, where local and world rotation are the same.
    // The parent's rotation is sampled once, here.
    _localToWorld = Quaternion::identity();
    if (auto parent = target.parent()) _localToWorld = parent->rotation();
    // The flag is left false, so an aggregator built here is rebuilt at the next activation and
    // picks up changed settings.
    if (!_rotationAggregatorDefined) {
        if (_rotationSource) {
            _rotationAggregator = local ? RotationAggregator::FromTransformLocal(_rotationSource)
                                        : RotationAggregator::FromTransform(_rotationSource);
        } else {
            _rotationAggregator = RotationAggregator(_eulerAngles);
        }
    }
}

void RotationModule::OnUpdate(float tweenProgress) {
    Quaternion rotation;
    if (_relativeValues) {
        const Vector3 offset = _rotationAggregator.VectorValue();
        // Blending angles rather than quaternions keeps turns beyond 360 degrees. From (0, 30, 0)
        // with offset (0, 720, 0), progress 0.25 gives 30 + 180 = 210 degrees about Y; as a
        // quaternion, the 720 would collapse to no turn at all.
        const Vector3 angles = _useSlerp
                                   ? Vector3::SlerpUnclamped(_fromEuler, _fromEuler + offset, tweenProgress)
                                   : _fromEuler + offset * tweenProgress;
        rotation = Quaternion::Euler(angles);
    } else {
        // Read at every update, so a getter-backed destination can move while the tween runs. The
        // unclamped blends let progress outside 0 to 1 overshoot.
        const Quaternion destination = _rotationAggregator.QuaternionValue();
        rotation = _useSlerp ? Quaternion::SlerpUnclamped(_fromQuaternion, destination, tweenProgress)
                             : Quaternion::LerpUnclamped(_fromQuaternion, destination, tweenProgress);
    }
    const bool local = _spaceMode == Space::Self;
    if (_targetType == TranslationTarget::Rigidbody) {
        // MoveRotation takes a world rotation, so a local one is first multiplied by the parent's.
        // A parent turned 90 degrees about Y and a local 30 about Y give 120.
        _rigidbodyTarget->MoveRotation(local ? _localToWorld * rotation : rotation);
        return;
    }
    if (local)
        _transfromTarget->set_localRotation(rotation);
    else
        _transfromTarget->set_rotation(rotation);
}

void RotationModule::CopyValuesTo(RotationModule& to) const {
    to._relativeValues = _relativeValues;
    to._targetType = _targetType;
    to._spaceMode = _spaceMode;
    to._eulerAngles = _eulerAngles;
    to._useSlerp = _useSlerp;
    to._rotationSource = _rotationSource;
    to._transfromTarget = _transfromTarget;
    to._rigidbodyTarget = _rigidbodyTarget;
    // The copy starts without an aggregator, so its own Activate derives the destination from the
    // copied source or angles.
    to._rotationAggregatorDefined = false;
    to._rotationAggregator = RotationAggregator();
}

}  // namespace Tarnwick::Tweening::Runtime
