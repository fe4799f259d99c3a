/*
 * Keeps the position list within its bounds: of the setters only set_positionCount changes its
 * length, so the count must be set before positions are written.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <string>

#include "engine/core/base/exceptions.h"

namespace Engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& t) {
    t.Field("m_Positions", &LineRenderer::_positions).SerializeField();
    t.Field("m_WidthMultiplier", &LineRenderer::_widthMultiplier).SerializeField();
    t.Field("m_UseWorldSpace", &LineRenderer::_useWorldSpace).SerializeField();
    t.Field("m_Alignment", &LineRenderer::_alignment).SerializeField();
    t.Field("m_TextureMode", &LineRenderer::_textureMode).SerializeField();
}

void LineRenderer::set_positionCount(int value) {
    // The clamp comes before the cast, since -1 as std::size_t would be a huge length and resize
    // would throw.
    _positions.resize(static_cast<std::size_t>(std::max(value, 0)));
}

Vector3 LineRenderer::GetPosition(int index) const {
    // With 2 positions, 0 and 1 pass while -1 and 2 throw.
    if (index < 0 || index >= positionCount())
        throw ArgumentOutOfRangeException("Line position index out of range: " + std::to_string(index),
                                          "index");
    return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount())
        throw ArgumentOutOfRangeException("Line position index out of range: " + std::to_string(index),
                                          "index");
    _positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    // The shorter length limits the copy: 4 values into 3 slots drop the fourth, and an empty list
    // changes nothing.
    std::copy_n(positions.begin(), std::min(positions.size(), _positions.size()), _positions.begin());
}

}  // namespace Engine
