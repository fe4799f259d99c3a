/*
 * Turns the child positions into a table of arc lengths and answers distance queries by searching
 * it. Length and GetPoint both call Refresh first, which compares the children with the positions
 * it last saw and rebuilds the mutable caches only on a difference. Evaluate is the shared curve
 * formula: Refresh samples it to fill the table, and GetPoint calls it for the final position and
 * tangent.
 */
#include "engine/render/spline_path.h"

#include <algorithm>

#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"

namespace Engine {

std::vector<Vector3> SplinePath::WorldPoints() const {
    std::vector<Vector3> out;
    const Transform* t = TransformPtr();
    if (!t) return out;
    for (std::size_t i = 0; i < t->ChildCount(); ++i)
        out.push_back(t->ChildObject(i)->TransformPtr()->position());
    return out;
}

void SplinePath::Refresh() const {
    std::vector<Vector3> source = WorldPoints();
    // The comparison is exact, so the smallest move of a child, or of a parent that carries it,
    // rebuilds the table.
    if (_built && source.size() == _lastSource.size() &&
        std::equal(source.begin(), source.end(), _lastSource.begin(),
                   [](const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }))
        return;
    _built = true;
    _points.clear();
    // Only neighbours in the list are compared: A, A, B becomes A, B, while A, B, A keeps all
    // three.
    for (const Vector3& p : source)
        if (_points.empty() || (p - _points.back()).sqrMagnitude() > 0.0f) _points.push_back(p);
    // Stored before the early return below, so that paths with fewer than two points are
    // remembered too; their table stays empty.
    _lastSource = std::move(source);
    _cumulative.clear();
    if (_points.size() < 2) return;
    const std::size_t segments = _points.size() - 1;
    _cumulative.reserve(segments * SamplesPerSegment + 1);
    _cumulative.push_back(0.0f);
    Vector3 previous = _points[0];
    Vector3 ignored;
    for (std::size_t s = 0; s < segments; ++s)
        for (int k = 1; k <= SamplesPerSegment; ++k) {
            Vector3 p;
            Evaluate(s, static_cast<float>(k) / SamplesPerSegment, p, ignored);
            // Adds the chord from the previous sample, so entry s * 32 + k holds the length up to
            // t = k / 32 on segment s.
            _cumulative.push_back(_cumulative.back() + (p - previous).magnitude());
            previous = p;
        }
}

// Needs at least two points and segment + 1 within _points. The derivative is taken by t, not by
// length, so callers normalise it for a direction.
void SplinePath::Evaluate(std::size_t segment, float t, Vector3& position, Vector3& derivative) const {
    const std::size_t last = _points.size() - 1;
    const Vector3 p1 = _points[segment];
    const Vector3 p2 = _points[segment + 1];
    // With points 0 and 4 the mirrored neighbours are -4 and 8; c and d vanish and the position is
    // 4t, a straight even line.
    const Vector3 p0 = segment == 0 ? p1 * 2.0f - p2 : _points[segment - 1];
    const Vector3 p3 = segment + 1 == last ? p2 * 2.0f - p1 : _points[segment + 2];
    const float t2 = t * t;
    const float t3 = t2 * t;
    // 0.5 * (2 p1 + (-p0 + p2) t + (2 p0 - 5 p1 + 4 p2 - p3) t^2 + (-p0 + 3 p1 - 3 p2 + p3) t^3)
    const Vector3 a = p1 * 2.0f;
    const Vector3 b = p2 - p0;
    const Vector3 c = p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3;
    const Vector3 d = p1 * 3.0f - p0 - p2 * 3.0f + p3;
    position = (a + b * t + c * t2 + d * t3) * 0.5f;
    derivative = (b + c * (2.0f * t) + d * (3.0f * t2)) * 0.5f;
}

float SplinePath::Length() const {
    Refresh();
    return _cumulative.empty() ? 0.0f : _cumulative.back();
}

SplinePoint SplinePath::GetPoint(float normalizedDistance, bool worldSpace) const {
    Refresh();
    SplinePoint out{Vector3::zero(), Vector3::forward()};
    const Transform* self = TransformPtr();
    if (_points.empty()) {
        out.position = self ? self->position() : Vector3::zero();
        if (self) out.direction = self->forward();
    } else if (_points.size() == 1 || _cumulative.back() <= 0.0f) {
        out.position = _points[0];
    } else {
        const float target = Mathf::Clamp01(normalizedDistance) * _cumulative.back();
        // First sample at or beyond the target length.
        auto it = std::lower_bound(_cumulative.begin() + 1, _cumulative.end(), target);
        if (it == _cumulative.end()) --it;
        const auto sample = static_cast<std::size_t>(it - _cumulative.begin());
        const float before = _cumulative[sample - 1];
        const float span = *it - before;
        // Interpolates linearly between two samples. For points at x = 0, 1, 3 a target of 1 finds
        // sample 32 with within 1, which gives segment 0 and local (31 + 1) / 32 = 1, the second
        // point.
        const float within = span > 0.0f ? (target - before) / span : 0.0f;
        const std::size_t segment = (sample - 1) / SamplesPerSegment;
        const float local =
            (static_cast<float>((sample - 1) % SamplesPerSegment) + within) / SamplesPerSegment;
        Vector3 derivative;
        Evaluate(segment, local, out.position, derivative);
        if (derivative.sqrMagnitude() > 0.0f) out.direction = derivative.normalized();
    }
    if (!worldSpace && self) {
        out.position = self->InverseTransformPoint(out.position);
        // The inverse transform may scale the direction, so it is made unit length again.
        const Vector3 d = self->InverseTransformVector(out.direction);
        out.direction = d.sqrMagnitude() > 0.0f ? d.normalized() : Vector3::forward();
    }
    return out;
}

}  // namespace Engine
