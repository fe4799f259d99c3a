/*
 * Declares a tween step whose two Get factories choose the kind of target, and whose fields split
 * into settings and per-run state. Activate captures the starting position that OnUpdate then
 * moves away from, so Activate has to run first. The destination sits in an aggregator, next to a
 * flag telling whether one was supplied.
 */
#pragma once
// PositionModule: moves a transform, or a rigid body by kinematic moves, from its position at
// activation to a destination (or by an offset when relative), optionally along a spherical path.
#include "engine/core/curve_types.h"
#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "studio/tweening/position_aggregator.h"
#include "studio/tweening/tween_module.h"

namespace Tarnwick::Tweening::Runtime {

class PositionModule final : public TweenModule<PositionModule> {
    ENGINE_RECORD_POLY(PositionModule, void, "Tarnwick.Tweening.Runtime.PositionModule",
                       "Tarnwick.Tweening.Runtime")

public:
    static constexpr bool USE_SLERP = false;
    static constexpr bool RELATIVE_VALUES = false;
    static constexpr ::Engine::Space SPACE = ::Engine::Space::World;
    static constexpr Axis CONSTRAINTS = Axis::None;

    static std::shared_ptr<PositionModule> Get(::Engine::Ref<::Engine::Transform> target,
                                               PositionAggregator positionAggregator,
                                               ::Engine::Space spaceMode = SPACE, bool useSlerp = USE_SLERP,
                                               bool relativeValues = RELATIVE_VALUES,
                                               Axis constraints = CONSTRAINTS);
    // This overload takes no axis constraints, so axes can be locked through a factory only for a
    // transform target.
    static std::shared_ptr<PositionModule> Get(::Engine::Ref<::Engine::Rigidbody> target,
                                               PositionAggregator positionAggregator,
                                               ::Engine::Space spaceMode = SPACE, bool useSlerp = USE_SLERP,
                                               bool relativeValues = RELATIVE_VALUES);

    bool RelativeValues() const override { return _relativeValues; }
    void Activate() override;
    void OnUpdate(float tweenProgress) override;
    void CopyValuesTo(PositionModule& to) const override;

    // Both validators compare the single _targetType field, so at most one of the two target slots
    // is valid at a time.
    bool transfrom_validator() const { return _targetType == TranslationTarget::Transform; }
    bool rigidbody_validator() const { return _targetType == TranslationTarget::Rigidbody; }

private:
    ::Engine::Transform& TargetTransform() const;

    // The runner test looks up _vector and _transfromTarget by those exact strings through
    // StaticType(), so a renamed field must keep its registered name or the test has to change
    // too.
    bool _relativeValues = RELATIVE_VALUES;
    TranslationTarget _targetType = TranslationTarget::Transform;
    Axis _axisConstraints = CONSTRAINTS;
    ::Engine::Space _spaceMode = SPACE;
    ::Engine::Vector3 _vector;
    bool _useSlerp = USE_SLERP;
    ::Engine::Ref<::Engine::Transform> _positionSource;
    ::Engine::Ref<::Engine::Transform> _transfromTarget;
    ::Engine::Ref<::Engine::Rigidbody> _rigidbodyTarget;

    ::Engine::Vector3 _from;
    PositionAggregator _positionAggregator;
    // Starts false. The runner test creates a module without Get, sets just _vector, and the
    // module then moves to that point.
    bool _positionAggregatorDefined = false;
    ::Engine::Matrix4x4 _localToWorld = ::Engine::Matrix4x4::identity();
};

}  // namespace Tarnwick::Tweening::Runtime
