#pragma once
// SplinePath: a Catmull-Rom spline through the direct children of its transform, in sibling order.
// GetPoint looks up a normalised distance along the whole path (0 the first point, 1 the last) by
// arc length, so equal steps of the distance cover equal lengths of the curve. The end tangents
// mirror the neighbouring point; coincident points are skipped. Without points the path is its own
// position; with one point, that point. The direction is the unit tangent (forward where there is none).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/vector3.h"

namespace Engine {

struct SplinePoint {
    Vector3 position;
    Vector3 direction;
};

class SplinePath : public Component {
    ENGINE_TYPE_PLAIN(SplinePath, Component, "Engine.SplinePath", "Engine")

public:
    static constexpr int SamplesPerSegment = 32;

    // normalizedDistance is clamped into [0, 1]. worldSpace false gives the point in the path's
    // local space.
    SplinePoint GetPoint(float normalizedDistance, bool worldSpace = true) const;
    // The length of the whole path in world units.
    float Length() const;
    // The control points in world space.
    std::vector<Vector3> WorldPoints() const;

private:
    void Refresh() const;
    // Position and derivative on segment i at t in [0, 1].
    void Evaluate(std::size_t segment, float t, Vector3& position, Vector3& derivative) const;

    mutable std::vector<Vector3> _points;      // world control points, coincident ones dropped
    mutable std::vector<Vector3> _lastSource;  // the children's world positions the table was built from
    mutable std::vector<float> _cumulative;    // arc length at each sample, SamplesPerSegment per segment
    mutable bool _built = false;
};

}  // namespace Engine
