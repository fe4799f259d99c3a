/*
 * Turns a transition generator and a target transform into a spline with timed events, then raises
 * those events as a walk proceeds. CreatePathFromTransition has the generator fill two lists,
 * knots and event positions; CreatePath makes the spline from the first, and the TransitionPath
 * constructor turns the second into times on that spline. From then on UpdateEvents takes events
 * out of the pending list as it raises them, so TryGetEvent finds just those that have not fired
 * yet.
 */
#include "game/level/transition_path.h"

#include <cmath>

namespace Game::Scripts::Runtime::Level {

using ::Engine::Vector3;

void TransitionImplBase::Describe(::Engine::TypeBuilder<TransitionImplBase>& t) {
    t.Field("_speed", &TransitionImplBase::_speed).SerializeField();
    t.Field("_endPoint", &TransitionImplBase::_endPoint).SerializeField();
}

void TwoPointTransition::Describe(::Engine::TypeBuilder<TwoPointTransition>& t) {
    t.Field("_startPoint", &TwoPointTransition::_startPoint).SerializeField();
    t.Field("_jumpEndPosition", &TwoPointTransition::_jumpEndPosition).SerializeField();
    t.Field("_parabolaHeightMult", &TwoPointTransition::_parabolaHeightMult).SerializeField();
    t.Field("_pathSegments", &TwoPointTransition::_pathSegments).SerializeField();
}

TimeEventDefinition::TimeEventDefinition(const PositionEventDefinition& e,
                                         const ::Engine::BezierSpline& spline)
    : Type(e.Type) {
    // Only the time is kept: the call writes it straight into TimeAtPath, while the nearest point
    // and the return value are dropped.
    Vector3 nearest;
    (void)spline.GetNearestPoint(e.WorldPosition, nearest, TimeAtPath, 4, 1);
}

TransitionPath::TransitionPath(::Engine::BezierSpline spline,
                               const std::vector<PositionEventDefinition>& events)
    : _path(std::move(spline)) {
    _events.reserve(events.size());
    // Times are measured on _path, because the spline parameter has already been moved from at
    // this point.
    for (const PositionEventDefinition& e : events) _events.emplace_back(e, _path);
}

void TransitionPath::UpdateEvents(float t) {
    // Walking down from the end means an erase shifts only entries already visited. With times
    // 0.2, 0.7, 0.9 and t = 0.75, index 2 is skipped, index 1 fires and is erased, then index 0
    // fires. The test runs before the decrement, so an empty list never enters the loop.
    for (std::size_t i = _events.size(); i-- > 0;) {
        if (_events[i].TimeAtPath > t) continue;
        // A copy, since the erase below would invalidate a reference. Erasing before raising means
        // a handler that calls TryGetEvent no longer finds the event being raised.
        const TimeEventDefinition fired = _events[i];
        _events.erase(_events.begin() + static_cast<std::ptrdiff_t>(i));
        EventInvoked.Raise(fired);
    }
}

bool TransitionPath::TryGetEvent(TransitionEventType type, TimeEventDefinition& result) const {
    for (const TimeEventDefinition& e : _events)
        if (e.Type == type) {
            // The first match in list order wins. For Undefined a match is still copied out, but
            // the answer is false.
            result = e;
            return type != TransitionEventType::Undefined;
        }
    result = {};
    return false;
}

// A quadratic Bezier curve by repeated interpolation, with c as the control point above the
// middle. The curve rises half as high as c: for a = (0,0,0), b = (4,0,0) and a multiplier of 0.5,
// c is (2,2,0) and t = 0.5 gives (2,1,0). The interpolation is unclamped, so t outside 0..1 runs
// on past the ends. Without both points the result is zero.
Vector3 TwoPointTransition::GetPositionBetweenTwoPoints(float t) const {
    if (!Valid()) return Vector3::zero();
    const Vector3 a = _startPoint->position(), b = _endPoint->position();
    const Vector3 c((a.x + b.x) / 2, (a.y + b.y) / 2 + Vector3::Distance(a, b) * _parabolaHeightMult,
                    (a.z + b.z) / 2);
    const Vector3 ac = Vector3::LerpUnclamped(a, c, t), cb = Vector3::LerpUnclamped(c, b, t);
    return Vector3::LerpUnclamped(ac, cb, t);
}

void PathTransition::Describe(::Engine::TypeBuilder<PathTransition>& t) {
    t.Field("_path", &PathTransition::_path).SerializeField();
}

::Engine::Bounds PathTransition::Bounds() const {
    // With no container assigned the result is default-constructed bounds.
    return _path ? _path->WorldBounds() : ::Engine::Bounds();
}

void PathTransition::FillPathData(const ::Engine::Transform& target, std::vector<PathPointData>& points,
                                  std::vector<PositionEventDefinition>&) const {
    points.push_back({target.position(), ::Engine::TangentMode::Broken});
    if (!_path) return;
    // The spline's start is added on its own and again as knot 0 of the loop, so a container with
    // n knots gives n + 2 points, counting the target.
    points.push_back({_path->EvaluatePosition(0.0f), ::Engine::TangentMode::AutoSmooth});
    for (int i = 0; i < static_cast<int>(_path->Knots().size()); ++i)
        points.push_back({_path->WorldKnot(i), ::Engine::TangentMode::AutoSmooth});
}

::Engine::Bounds TwoPointTransition::Bounds() const {
    if (!Valid()) return {};
    ::Engine::Bounds b(_startPoint->position(), Vector3::zero());
    b.Encapsulate(_endPoint->position());
    // The middle of the curve is its top when both ends are at the same height and the multiplier
    // is positive.
    b.Encapsulate(GetPositionBetweenTwoPoints(0.5f));
    return b;
}

void TwoPointTransition::FillPathData(const ::Engine::Transform& target, std::vector<PathPointData>& points,
                                      std::vector<PositionEventDefinition>& events) const {
    using ::Engine::TangentMode;
    const Vector3 p = target.position();
    // Valid() is not checked here: with no start point, zero stands in for it and the parabola
    // points come out as zero too.
    const Vector3 s = _startPoint ? _startPoint->position() : Vector3::zero();
    points.push_back({p, TangentMode::Broken});
    // A target standing on the start point has no direction to normalize; d stays zero, and so do
    // the angle and the side offset.
    const Vector3 d = (s - p).magnitude() > 1e-5f ? (s - p).normalized() : Vector3::zero();
    const Vector3 forward = target.forward();
    float angle = 0.0f;
    if (forward.magnitude() > 0 && d.magnitude() > 0) {
        angle = Vector3::Angle(forward, d);
        // The angle itself has no sign, so the vertical part of the cross product tells a left
        // turn from a right one.
        if (Vector3::Cross(forward, d).y < 0) angle = -angle;
    }
    const Vector3 sideRaw = Vector3::Cross(target.up(), d);
    const Vector3 side = sideRaw.magnitude() > 1e-5f ? sideRaw.normalized() : Vector3::zero();
    // The middle knot is pushed sideways in proportion to distance and angle, towards where the
    // target faces. With p at the origin facing +z, s = (4,0,0) and an angle of 90, the factor is
    // 4 * 90 * -0.005 = -1.8 along side (0,0,-1), which gives (2,0,1.8).
    points.push_back(
        {p + (s - p) * 0.5f + side * (Vector3::Distance(p, s) * angle * -0.005f), TangentMode::AutoSmooth});
    points.push_back({s, TangentMode::Broken});
    float t = 0.0f;
    // At least one segment, which keeps the step below from dividing by zero. The default 16 steps
    // by exactly 0.0625 and yields 17 points, the last at t = 1.
    const int segments = std::max(1, _pathSegments);
    for (int i = 0; i <= segments; ++i) {
        points.push_back({GetPositionBetweenTwoPoints(t), TangentMode::AutoSmooth});
        t += 1.0f / static_cast<float>(segments);
    }
    events.push_back({s, TransitionEventType::JumpStarted});
    // _jumpEndPosition is a fraction of the parabola, not of the whole spline; the time on the
    // path is found later from this position.
    events.push_back({GetPositionBetweenTwoPoints(_jumpEndPosition), TransitionEventType::JumpEnding});
    events.push_back({GetPositionBetweenTwoPoints(1.0f), TransitionEventType::JumpEnded});
}

::Engine::BezierSpline CreatePath(const std::vector<PathPointData>& points) {
    ::Engine::BezierSpline spline;
    for (const PathPointData& p : points) spline.Add(p.Position, p.Mode);
    return spline;
}

std::shared_ptr<TransitionPath> CreatePathFromTransition(const TransitionImplBase& transition,
                                                         const ::Engine::Transform& target) {
    std::vector<PathPointData> points;
    std::vector<PositionEventDefinition> events;
    // Valid() is not asked before filling, so that check belongs to the caller.
    transition.FillPathData(target, points, events);
    return std::make_shared<TransitionPath>(CreatePath(points), events);
}

}  // namespace Game::Scripts::Runtime::Level
