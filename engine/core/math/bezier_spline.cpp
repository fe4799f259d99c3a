/*
 * Turns a list of knots into a cubic Bezier path that is queried by arc length. Adding or clearing
 * knots marks the cached state stale, and the next query rebuilds the resolved tangents and a
 * table of running lengths. A normalised time is looked up in that table to get a curve and its
 * local parameter, from which the position is computed. Directions and nearest points are in turn
 * found by sampling positions.
 */
#include "engine/core/math/bezier_spline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine {

void BezierSpline::Add(Vector3 position, TangentMode mode) {
    BezierKnot k;
    k.Position = position;
    k.Mode = mode;
    Add(k);
}

void BezierSpline::Add(const BezierKnot& knot) {
    _knots.push_back(knot);
    _built = false;
}

void BezierSpline::Clear() {
    _knots.clear();
    _built = false;
}

// The reference points into the resolved copy, so a query after a later Add or Clear can
// invalidate it.
const BezierKnot& BezierSpline::Knot(int index) const {
    Build();
    if (index < 0 || index >= Count()) throw std::out_of_range("BezierSpline: knot index out of range");
    return _resolved[static_cast<std::size_t>(index)];
}

void BezierSpline::Build() const {
    if (_built) return;
    // The stored knots stay as given, so each rebuild derives the automatic tangents afresh from
    // positions alone.
    _resolved = _knots;
    const std::size_t n = _resolved.size();
    for (std::size_t i = 0; i < n; ++i) {
        BezierKnot& k = _resolved[i];
        if (k.Mode == TangentMode::Linear || k.Mode == TangentMode::Broken) {
            if (k.Mode == TangentMode::Linear) k.TangentIn = k.TangentOut = Vector3::zero();
            continue;
        }
        if (k.Mode != TangentMode::AutoSmooth) continue;
        // A missing neighbour is replaced by the knot itself, so an end knot aims along the line
        // to its one neighbour and gets a zero tangent on the open side.
        const Vector3 prev = i > 0 ? _knots[i - 1].Position : k.Position;
        const Vector3 next = i + 1 < n ? _knots[i + 1].Position : k.Position;
        const Vector3 dir = (next - prev).normalized();
        // For knots at x = 0, 3 and 9, the middle one gets tangents of -1 and +2 along x.
        k.TangentIn = dir * (-Vector3::Distance(prev, k.Position) / 3.0f);
        k.TangentOut = dir * (Vector3::Distance(next, k.Position) / 3.0f);
    }
    // The leading 0 lets GetLength read back() even without knots. Entry c * SamplesPerCurve + s
    // is the length up to sample s of curve c, a layout Locate relies on.
    _cumulative.assign(1, 0.0f);
    if (n >= 2) {
        // CurvePosition reads _resolved, so sampling has to follow the tangent pass.
        Vector3 last = CurvePosition(0, 0.0f);
        for (std::size_t c = 0; c + 1 < n; ++c) {
            for (int s = 1; s <= SamplesPerCurve; ++s) {
                const Vector3 p = CurvePosition(static_cast<int>(c), static_cast<float>(s) / SamplesPerCurve);
                _cumulative.push_back(_cumulative.back() + Vector3::Distance(last, p));
                last = p;
            }
        }
    }
    _built = true;
}

// Needs a finished tangent pass and a curve index from 0 to Count() - 2, as it reads the knot
// after it too.
Vector3 BezierSpline::CurvePosition(int curve, float u) const {
    const BezierKnot& a = _resolved[static_cast<std::size_t>(curve)];
    const BezierKnot& b = _resolved[static_cast<std::size_t>(curve) + 1];
    const Vector3 p0 = a.Position, p1 = a.Position + a.TangentOut, p2 = b.Position + b.TangentIn,
                  p3 = b.Position;
    const float v = 1.0f - u;
    return p0 * (v * v * v) + p1 * (3.0f * v * v * u) + p2 * (3.0f * v * u * u) + p3 * (u * u * u);
}

float BezierSpline::GetLength() const {
    Build();
    return _cumulative.back();
}

void BezierSpline::Locate(float t, int& curve, float& u) const {
    const int curves = Count() - 1;
    const float total = _cumulative.back();
    t = std::clamp(t, 0.0f, 1.0f);
    if (total <= 0.0f) {
        // Coincident knots: spread time evenly over the curves.
        const float f = t * static_cast<float>(curves);
        curve = std::min(static_cast<int>(f), curves - 1);
        u = f - static_cast<float>(curve);
        return;
    }
    const float target = t * total;
    const auto it = std::lower_bound(_cumulative.begin(), _cumulative.end(), target);
    // Kept at 1 or above because the segment starts at i - 1; t = 0 would otherwise find entry 0.
    std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - _cumulative.begin()));
    i = std::min(i, _cumulative.size() - 1);
    const float seg = _cumulative[i] - _cumulative[i - 1];
    const float frac = seg > 0.0f ? (target - _cumulative[i - 1]) / seg : 0.0f;
    const float sample = static_cast<float>(i - 1) + frac;  // in sample units
    // With two curves, sample 48 is curve 1 at u = 0.5. At t = 1 the sample is 64, and the min
    // keeps it on curve 1 with u = 1.
    curve = std::min(static_cast<int>(sample / SamplesPerCurve), curves - 1);
    u = std::clamp(sample / SamplesPerCurve - static_cast<float>(curve), 0.0f, 1.0f);
}

Vector3 BezierSpline::EvaluatePosition(float t) const {
    Build();
    if (_resolved.empty()) return Vector3::zero();
    // Locate needs at least one curve, so fewer than two knots are answered before it.
    if (_resolved.size() == 1) return _resolved[0].Position;
    int curve = 0;
    float u = 0.0f;
    Locate(t, curve, u);
    return CurvePosition(curve, u);
}

Vector3 BezierSpline::EvaluateTangent(float t) const {
    const float d = 0.001f;
    // Central difference of positions, one-sided at the ends. It still finds a direction at
    // corners, where zero-length tangents make the Bezier derivative vanish.
    const Vector3 a = EvaluatePosition(std::max(0.0f, t - d)), b = EvaluatePosition(std::min(1.0f, t + d));
    const Vector3 dir = b - a;
    return dir.magnitude() > 1e-6f ? dir.normalized() : Vector3::forward();
}

Bounds BezierSpline::GetBounds() const {
    Build();
    if (_resolved.empty()) return Bounds();
    Bounds b(_resolved[0].Position, Vector3::zero());
    const int curves = Count() - 1;
    for (int c = 0; c < curves; ++c)
        for (int s = 0; s <= SamplesPerCurve; ++s)
            b.Encapsulate(CurvePosition(c, static_cast<float>(s) / SamplesPerCurve));
    return b;
}

float BezierSpline::GetNearestPoint(Vector3 point, Vector3& nearest, float& t, int resolution,
                                    int iterations) const {
    Build();
    t = 0.0f;
    nearest = EvaluatePosition(0.0f);
    if (Count() < 2) return Vector3::Distance(point, nearest);
    const int samples = std::max(2, (Count() - 1) * std::max(1, resolution) * 4);
    float best = std::numeric_limits<float>::max();
    float step = 1.0f / static_cast<float>(samples);
    float lo = 0.0f, hi = 1.0f;
    // Round 0 scans the whole spline; each later round takes 16 steps across one old step either
    // side of the best time, which makes the step up to eight times finer. Three knots at
    // resolution 4 give 32 samples, so the step goes from 1/32 to 1/256.
    for (int round = 0; round <= std::max(0, iterations); ++round) {
        const float start = lo;
        const int count = round == 0 ? samples : 16;
        if (round > 0) step = (hi - lo) / static_cast<float>(count);
        for (int i = 0; i <= count; ++i) {
            const float ti = std::min(1.0f, start + step * static_cast<float>(i));
            const Vector3 p = EvaluatePosition(ti);
            const float d = Vector3::Distance(point, p);
            // best carries over between rounds, so refining never worsens the result, and a tie
            // keeps the point found first.
            if (d < best) {
                best = d;
                t = ti;
                nearest = p;
            }
        }
        lo = std::max(0.0f, t - step);
        hi = std::min(1.0f, t + step);
    }
    return best;
}

}  // namespace Engine
