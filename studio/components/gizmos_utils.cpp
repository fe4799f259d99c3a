/*
 * Draws lines, spheres and paths with the engine's gizmo calls, after setting a colour if one is
 * given. That colour is drawing state shared with other gizmo code and is not put back, so it also
 * applies to whatever is drawn next. DrawParabola only supplies a curve function and leaves the
 * sampling to DrawPath.
 */
#include "studio/components/gizmos_utils.h"

#include "engine/render/gizmos.h"
#include "studio/core/vector_ext.h"

namespace Tarnwick::Common::Runtime {

void GizmosUtils::SetColor(OptionalColor c) {
    if (c) ::Engine::Gizmos::set_color(*c);
}

void GizmosUtils::DrawLine(::Engine::Vector3 from, ::Engine::Vector3 to, OptionalColor c) {
    SetColor(c);
    ::Engine::Gizmos::DrawLine(from, to);
}

void GizmosUtils::DrawSphere(::Engine::Vector3 center, float r, OptionalColor c) {
    SetColor(c);
    ::Engine::Gizmos::DrawSphere(center, r);
}

void GizmosUtils::DrawPath(const PositionFunc& positionFunc, int segmentsCount,
                           const PointAction& foreachPoint, OptionalColor c) {
    SetColor(c);
    // Guards the division below; the colour has already been set by now.
    if (segmentsCount <= 0) return;
    const float step = 1.0f / static_cast<float>(segmentsCount);
    for (int i = 0; i < segmentsCount; ++i) {
        // With four segments step is 0.25: the starts are 0, 0.25, 0.5 and 0.75 and the last end
        // is 1. Inner positions are computed twice, so positionFunc should give the same result
        // for the same input.
        const ::Engine::Vector3 start = positionFunc(static_cast<float>(i) * step);
        const ::Engine::Vector3 end = positionFunc(static_cast<float>(i + 1) * step);
        ::Engine::Gizmos::DrawLine(start, end);
        if (foreachPoint) foreachPoint(start);
    }
}

void GizmosUtils::DrawPath(const std::vector<::Engine::Vector3>& points, const PointAction& foreachPoint,
                           OptionalColor c) {
    SetColor(c);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The last point has no successor: three points give two lines but three callbacks.
        if (i + 1 < points.size()) ::Engine::Gizmos::DrawLine(points[i], points[i + 1]);
        if (foreachPoint) foreachPoint(points[i]);
    }
}

void GizmosUtils::DrawParabola(::Engine::Vector3 from, ::Engine::Vector3 topPoint, ::Engine::Vector3 to,
                               int segmentsCount, const PointAction& foreachPoint, OptionalColor c) {
    DrawPath([&](float f) { return ::Tarnwick::Core::Runtime::VectorExt::Parabola(from, topPoint, to, f); },
             segmentsCount, foreachPoint, c);
}

}  // namespace Tarnwick::Common::Runtime
