#pragma once
// SplineContainer: a designer-drawn Bezier spline kept in its object's local space. Knots are
// stored locally; the world queries take them through the transform.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math/bezier_spline.h"
#include "engine/core/math/bounds.h"
#include "engine/core/math/vector3.h"

namespace Engine {

struct SplineKnotData {
    ENGINE_RECORD(SplineKnotData, void, "Engine.SplineKnotData", "Engine")
    Vector3 Position;
    Vector3 TangentIn;
    Vector3 TangentOut;
    int Mode = static_cast<int>(TangentMode::AutoSmooth);  // a TangentMode
};

class SplineContainer : public Component {
    ENGINE_TYPE(SplineContainer, Component, "Engine.SplineContainer", "Engine")

public:
    const std::vector<SplineKnotData>& Knots() const { return _knots; }
    void set_Knots(std::vector<SplineKnotData> knots) { _knots = std::move(knots); }
    // The spline in local space.
    BezierSpline Spline() const;
    // Knot i's position in world space.
    Vector3 WorldKnot(int index) const;
    // The spline's position at normalised time t, in world space.
    Vector3 EvaluatePosition(float t) const;
    // The world-space bounds of the spline (all zero without knots).
    Bounds WorldBounds() const;

private:
    std::vector<SplineKnotData> _knots;
};

}  // namespace Engine
