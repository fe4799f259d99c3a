/*
 * Declares the rotation step with one factory per target kind and keeps its settings apart from
 * the state of a run. Activate must come before OnUpdate, since it fills the start values and,
 * when no aggregator was supplied, the destination.
 */
#pragma once
// RotationModule: turns a transform, or a rigid body by kinematic moves, from its rotation at
// activation to a destination (or by Euler offsets when relative).
#include "engine/core/curve_types.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "studio/tweening/rotation_aggregator.h"
#include "studio/tweening/tween_module.h"

namespace Tarnwick::Tweening::Runtime {

class RotationModule final : public TweenModule<RotationModule> {
    ENGINE_RECORD_POLY(RotationModule, void, "Tarnwick.Tweening.Runtime.RotationModule",
                       "Tarnwick.Tweening.Runtime")

public:
    // Slerp turns at an even rate as progress rises, while a plain quaternion lerp moves faster in
    // the middle of a wide turn.
    static constexpr bool USE_SLERP = true;
    static constexpr bool RELATIVE_VALUES = false;
    static constexpr ::Engine::Space SPACE = ::Engine::Space::World;

    static std::shared_ptr<RotationModule> Get(::Engine::Ref<::Engine::Transform> target,
                                               RotationAggregator rotationAggregator,
                                               ::Engine::Space spaceMode = SPACE, bool useSlerp = USE_SLERP,
                                               bool relativeValues = RELATIVE_VALUES);
    // The body must not be null, because its transform is fetched at once.
    static std::shared_ptr<RotationModule> Get(::Engine::Ref<::Engine::Rigidbody> target,
                                               RotationAggregator rotationAggregator,
                                               ::Engine::Space spaceMode = SPACE, bool useSlerp = USE_SLERP,
                                               bool relativeValues = RELATIVE_VALUES);

    bool RelativeValues() const override { return _relativeValues; }
    void Activate() override;
    void OnUpdate(float tweenProgress) override;
    void CopyValuesTo(RotationModule& to) const override;

    // Registered as a property and named by string in the blackboard binding of _transfromTarget,
    // so renaming it means changing both strings as well.
    bool transfrom_validator() const { return _targetType == TranslationTarget::Transform; }
    bool rigidbody_validator() const { return _targetType == TranslationTarget::Rigidbody; }

private:
    ::Engine::Transform& TargetTransform() const;

    // The fields from here to _rigidbodyTarget are settings, which Describe registers and
    // CopyValuesTo copies. Those after it belong to one run and are not carried over.
    bool _relativeValues = RELATIVE_VALUES;
    TranslationTarget _targetType = TranslationTarget::Transform;
    ::Engine::Space _spaceMode = SPACE;
    ::Engine::Vector3 _eulerAngles;
    bool _useSlerp = USE_SLERP;
    ::Engine::Ref<::Engine::Transform> _rotationSource;
    ::Engine::Ref<::Engine::Transform> _transfromTarget;
    ::Engine::Ref<::Engine::Rigidbody> _rigidbodyTarget;

    ::Engine::Vector3 _fromEuler;
    ::Engine::Quaternion _fromQuaternion = ::Engine::Quaternion::identity();
    // Replaced by Activate whenever the flag below is false, so a value stored here without
    // setting the flag is lost.
    RotationAggregator _rotationAggregator;
    bool _rotationAggregatorDefined = false;
    ::Engine::Quaternion _localToWorld = ::Engine::Quaternion::identity();
};

}  // namespace Tarnwick::Tweening::Runtime
