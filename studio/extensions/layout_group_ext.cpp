/*
 * Works out how many grid cells fit into a layout group's rectangle, using the same formula for
 * width and height.
 */
#include "studio/extensions/layout_group_ext.h"

#include "engine/core/math/mathf.h"

namespace Tarnwick::Core::Runtime {

namespace {
// Spacing is added once because n cells have n - 1 gaps: length 320, cells of 100 and spacing 10
// give floor(330.001 / 110) = 3. Zero and negative counts become 1.
int CellsAlong(float length, int padding, float spacing, float cellSize) {
    const int count = Engine::Mathf::FloorToInt((length - static_cast<float>(padding) + spacing + 0.001f) /
                                                (spacing + cellSize));
    return count < 2 ? 1 : count;
}
}  // namespace

Engine::Vector2Int LayoutGroupExt::GetFlexibleDimensions(Engine::GridLayoutGroup& group) {
    const Engine::Rect rect = group.rectTransform()->rect();
    const Engine::RectOffset& padding = group.padding();
    const Engine::Vector2 spacing = group.spacing();
    const Engine::Vector2 cell = group.cellSize();
    return {CellsAlong(rect.width, padding.horizontal(), spacing.x, cell.x),
            CellsAlong(rect.height, padding.vertical(), spacing.y, cell.y)};
}

}  // namespace Tarnwick::Core::Runtime
