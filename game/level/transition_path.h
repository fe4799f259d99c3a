#pragma once
// TransitionPath: one walk along one spline, with timed events. Each event fires once, when the
// walk's time first reaches it; events passed in one update fire from the last in the list to the
// first. Path generators (TransitionImplBase) fill the knots and the events' world positions; an
// event's time is that of the spline point nearest to its position.
#include <memory>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/math/bezier_spline.h"
#include "engine/core/math/bounds.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type.h"
#include "engine/render/spline_container.h"

namespace Game::Scripts::Runtime::Level {

enum class TransitionEventType : int { Undefined = 0, JumpStarted = 1, JumpEnding = 2, JumpEnded = 3 };

struct PathPointData {
    ::Engine::Vector3 Position;
    ::Engine::TangentMode Mode = ::Engine::TangentMode::AutoSmooth;
};

struct PositionEventDefinition {
    ::Engine::Vector3 WorldPosition;
    TransitionEventType Type = TransitionEventType::Undefined;
};

struct TimeEventDefinition {
    float TimeAtPath = 0;
    TransitionEventType Type = TransitionEventType::Undefined;
    TimeEventDefinition() = default;
    TimeEventDefinition(const PositionEventDefinition& e, const ::Engine::BezierSpline& spline);
};

class TransitionPath {
public:
    TransitionPath(::Engine::BezierSpline spline, const std::vector<PositionEventDefinition>& events);
    const ::Engine::BezierSpline& Path() const { return _path; }
    void UpdateEvents(float t);
    bool TryGetEvent(TransitionEventType type, TimeEventDefinition& result) const;
    ::Engine::OwnedEvent<TransitionPath, const TimeEventDefinition&> EventInvoked;

private:
    ::Engine::BezierSpline _path;
    std::vector<TimeEventDefinition> _events;
};

// A path generator, held by reference inside its component.
class TransitionImplBase {
    ENGINE_RECORD_POLY(TransitionImplBase, void, "Game.Scripts.Runtime.Level.TransitionImplBase",
                       "Game.Scripts")

public:
    virtual ~TransitionImplBase() = default;
    float Speed() const { return _speed; }
    const ::Engine::Ref<::Engine::Transform>& EndPoint() const { return _endPoint; }
    virtual bool Valid() const = 0;
    virtual ::Engine::Bounds Bounds() const = 0;
    virtual void FillPathData(const ::Engine::Transform& target, std::vector<PathPointData>& points,
                              std::vector<PositionEventDefinition>& events) const = 0;
    void set_Speed(float value) { _speed = value; }
    void set_EndPoint(::Engine::Ref<::Engine::Transform> value) { _endPoint = std::move(value); }

protected:
    float _speed = 2.0f;
    ::Engine::Ref<::Engine::Transform> _endPoint;
};

// A jump: from the target to the start point (bent by the target's turn), then a parabola to the end.
class TwoPointTransition : public TransitionImplBase {
    ENGINE_RECORD_POLY(TwoPointTransition, TransitionImplBase,
                       "Game.Scripts.Runtime.Level.TwoPointTransition", "Game.Scripts")

public:
    bool Valid() const override { return _startPoint && _endPoint; }
    ::Engine::Bounds Bounds() const override;
    void FillPathData(const ::Engine::Transform& target, std::vector<PathPointData>& points,
                      std::vector<PositionEventDefinition>& events) const override;
    ::Engine::Vector3 GetPositionBetweenTwoPoints(float t) const;
    void set_StartPoint(::Engine::Ref<::Engine::Transform> value) { _startPoint = std::move(value); }

private:
    ::Engine::Ref<::Engine::Transform> _startPoint;
    float _jumpEndPosition = 0.8f;
    float _parabolaHeightMult = 0.5f;
    int _pathSegments = 16;
};

// A designer-drawn path: from the target to the spline's start, then through its knots. It adds no
// jump events, so a player that needs them refuses it.
class PathTransition : public TransitionImplBase {
    ENGINE_RECORD_POLY(PathTransition, TransitionImplBase, "Game.Scripts.Runtime.Level.PathTransition",
                       "Game.Scripts")

public:
    bool Valid() const override { return static_cast<bool>(_path); }
    ::Engine::Bounds Bounds() const override;
    void FillPathData(const ::Engine::Transform& target, std::vector<PathPointData>& points,
                      std::vector<PositionEventDefinition>& events) const override;
    void set_Path(::Engine::Ref<::Engine::SplineContainer> value) { _path = std::move(value); }

private:
    ::Engine::Ref<::Engine::SplineContainer> _path;
};

// Builds the spline of a generator's points: one knot per point, zero tangents, the point's mode.
::Engine::BezierSpline CreatePath(const std::vector<PathPointData>& points);
std::shared_ptr<TransitionPath> CreatePathFromTransition(const TransitionImplBase& transition,
                                                         const ::Engine::Transform& target);

}  // namespace Game::Scripts::Runtime::Level
