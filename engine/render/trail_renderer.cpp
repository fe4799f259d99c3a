/*
 * Samples the object's position once per LateUpdate; only the lifetime is serialized, not the
 * points.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Engine {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& t) {
    t.Field("m_Time", &TrailRenderer::_time).SerializeField();
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    // Pruning before appending keeps the newest point whatever _time is.
    std::erase_if(_points, [&](const Point& p) { return now - p.time > _time; });
    _points.push_back({transform()->position(), now});
}

}  // namespace Engine
