/*
 * Builds a BezierSpline from the stored knots for each query and caches nothing, so new knots or a
 * moved transform show up in the next call, at the price of a rebuild per evaluation.
 */
#include "engine/render/spline_container.h"

#include "engine/core/transform.h"

namespace Engine {

void SplineKnotData::Describe(TypeBuilder<SplineKnotData>& t) {
    t.Field("Position", &SplineKnotData::Position).Public();
    t.Field("TangentIn", &SplineKnotData::TangentIn).Public();
    t.Field("TangentOut", &SplineKnotData::TangentOut).Public();
    t.Field("Mode", &SplineKnotData::Mode).Public();
}

void SplineContainer::Describe(TypeBuilder<SplineContainer>& t) {
    t.Field("m_Knots", &SplineContainer::_knots).SerializeField();
}

BezierSpline SplineContainer::Spline() const {
    BezierSpline spline;
    for (const SplineKnotData& k : _knots)
        spline.Add(BezierKnot{k.Position, k.TangentIn, k.TangentOut, static_cast<TangentMode>(k.Mode)});
    return spline;
}

Vector3 SplineContainer::WorldKnot(int index) const {
    // A negative index casts to a huge size_t, so at() throws std::out_of_range for it just as for
    // an index past the end.
    return transform()->TransformPoint(_knots.at(static_cast<std::size_t>(index)).Position);
}

Vector3 SplineContainer::EvaluatePosition(float t) const {
    return transform()->TransformPoint(Spline().EvaluatePosition(t));
}

Bounds SplineContainer::WorldBounds() const {
    if (_knots.empty()) return {};
    BezierSpline world;
    const Ref<Transform> tr = transform();
    // The box is measured on world knots, because a local box put through a rotation would come
    // out larger than the curve needs.
    for (const SplineKnotData& k : _knots)
        world.Add(BezierKnot{tr->TransformPoint(k.Position), tr->TransformVector(k.TangentIn),
                             tr->TransformVector(k.TangentOut), static_cast<TangentMode>(k.Mode)});
    return world.GetBounds();
}

}  // namespace Engine
