#pragma once
// BezierSpline: an open cubic Bezier spline of knots. Each knot has a tangent mode: auto-smooth
// derives its tangents from the neighbouring knots (a third of the distance to each, along the
// line from the previous to the next knot); linear and broken knots keep zero-length tangents (a
// corner); mirrored and continuous keep the tangents given. Time t is normalised by arc length
// (0 the first knot, 1 the last) and clamped to 0..1. Without knots every query is the zero vector;
// with one knot, that knot.
#include <vector>

#include "engine/core/math/bounds.h"
#include "engine/core/math/vector3.h"

namespace Engine {

enum class TangentMode : int { AutoSmooth = 0, Linear = 1, Mirrored = 2, Continuous = 3, Broken = 4 };

struct BezierKnot {
    Vector3 Position;
    Vector3 TangentIn;   // relative to Position
    Vector3 TangentOut;  // relative to Position
    TangentMode Mode = TangentMode::Broken;
};

class BezierSpline {
public:
    static constexpr int SamplesPerCurve = 32;

    void Add(Vector3 position, TangentMode mode);
    void Add(const BezierKnot& knot);
    void Clear();
    int Count() const { return static_cast<int>(_knots.size()); }
    // With auto-smooth tangents resolved.
    const BezierKnot& Knot(int index) const;

    Vector3 EvaluatePosition(float t) const;
    // Unit direction at t; forward where the spline has none.
    Vector3 EvaluateTangent(float t) const;
    float GetLength() const;
    // The box of the sampled curve.
    Bounds GetBounds() const;
    // Nearest point to `point`: coarse search over Count * resolution samples, then `iterations`
    // rounds of refinement around the best one. Returns the distance; t and nearest are set.
    float GetNearestPoint(Vector3 point, Vector3& nearest, float& t, int resolution = 4,
                          int iterations = 1) const;

private:
    void Build() const;
    Vector3 CurvePosition(int curve, float u) const;
    // Curve index and local u for a normalised time.
    void Locate(float t, int& curve, float& u) const;

    std::vector<BezierKnot> _knots;
    mutable std::vector<BezierKnot> _resolved;
    mutable std::vector<float> _cumulative;  // arc length at each sample
    mutable bool _built = false;
};

}  // namespace Engine
