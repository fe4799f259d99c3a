#pragma once
// Gizmo drawing helpers for the scene view. The last argument is an optional colour; when absent
// the current gizmo colour stays.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector3.h"

namespace Tarnwick::Common::Runtime {

struct GizmosUtils {
    using PositionFunc = std::function<::Engine::Vector3(float)>;
    using PointAction = std::function<void(::Engine::Vector3)>;
    using OptionalColor = std::optional<::Engine::Color>;

    static void SetColor(OptionalColor c = std::nullopt);
    static void DrawLine(::Engine::Vector3 from, ::Engine::Vector3 to, OptionalColor c = std::nullopt);
    static void DrawSphere(::Engine::Vector3 center, float r, OptionalColor c = std::nullopt);
    // segmentsCount lines over positionFunc at i / segmentsCount; foreachPoint gets each segment's
    // start (not the last end point).
    static void DrawPath(const PositionFunc& positionFunc, int segmentsCount,
                         const PointAction& foreachPoint = nullptr, OptionalColor c = std::nullopt);
    // Lines between consecutive points; foreachPoint gets every point.
    static void DrawPath(const std::vector<::Engine::Vector3>& points,
                         const PointAction& foreachPoint = nullptr, OptionalColor c = std::nullopt);
    static void DrawParabola(::Engine::Vector3 from, ::Engine::Vector3 topPoint, ::Engine::Vector3 to,
                             int segmentsCount, const PointAction& foreachPoint = nullptr,
                             OptionalColor c = std::nullopt);
};

}  // namespace Tarnwick::Common::Runtime
