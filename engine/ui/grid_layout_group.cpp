/*
 * Works out how much room a grid of equal cells asks for and places the children in it. The two
 * input passes turn the child count and the constraint into columns and rows, then into sizes.
 * SetCellsAlongAxis does its placing in the vertical call, since columns, rows and corner offsets
 * depend on both dimensions of the rect. In Flexible mode the vertical input reads the rect's
 * current width, so the horizontal layout must have been applied before it.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
    t.Field("m_CellSize", &GridLayoutGroup::_cellSize).SerializeField();
    t.Field("m_Spacing", &GridLayoutGroup::_spacing).SerializeField();
    t.Field("m_StartCorner", &GridLayoutGroup::_startCorner).SerializeField();
    t.Field("m_StartAxis", &GridLayoutGroup::_startAxis).SerializeField();
    t.Field("m_Constraint", &GridLayoutGroup::_constraint).SerializeField();
    t.Field("m_ConstraintCount", &GridLayoutGroup::_constraintCount).SerializeField();
}

void GridLayoutGroup::set_cellSize(Vector2 value) {
    // Writing the same value returns early and asks for no rebuild.
    if (value.x == _cellSize.x && value.y == _cellSize.y) return;
    _cellSize = value;
    LayoutRebuilder::MarkLayoutForRebuild();
}

void GridLayoutGroup::set_spacing(Vector2 value) {
    if (value.x == _spacing.x && value.y == _spacing.y) return;
    _spacing = value;
    LayoutRebuilder::MarkLayoutForRebuild();
}

namespace {
int CeilCount(float value) {
    // The small slack keeps float noise from adding a line: 6 / 2 gives ceil(2.999) = 3, while 7 /
    // 2 gives ceil(3.499) = 4.
    return static_cast<int>(std::ceil(value - 0.001f));
}
// How many cells of `cell` fit in `length` with `spacing` between them (at least 1).
int FittingCells(float length, float padding, float cell, float spacing) {
    // Cells that take up no room would divide by zero or a negative number below, so the count is
    // unlimited instead.
    if (cell + spacing <= 0.0f) return INT_MAX;
    // n cells have n - 1 gaps, so one spacing is added to the length before dividing. Length 320,
    // padding 10, cell 100 and spacing 5 give 315 / 105 = 3; without the added gap it would be 2.
    return std::max(1,
                    static_cast<int>(std::floor((length - padding + spacing + 0.001f) / (cell + spacing))));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns =
            CeilCount(static_cast<float>(count) / static_cast<float>(_constraintCount));
    } else {
        minColumns = 1;
        // Prefers a block close to square: 10 children give ceil(3.16) = 4 columns. The minimum is
        // one column, as a flexible grid can wrap that far.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding().horizontal());
    // Each column brings one spacing and the last has none after it, so one is taken off: padding
    // 20, cells of 100, spacing 10 and 3 columns give 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(
        pad + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
        pad + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = CeilCount(static_cast<float>(count) / static_cast<float>(_constraintCount));
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // The row count follows from the width the group has now, not from the preferred column
        // count of the horizontal pass.
        const float width = rectTransform()->rect().width;
        const int columns =
            FittingCells(width, static_cast<float>(padding().horizontal()), _cellSize.x, _spacing.x);
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(columns)));
    }
    const float minSpace = static_cast<float>(padding().vertical()) +
                           (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    // Both sizes are the same because the row count is already settled here.
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; positions follow with the vertical pass, when both sizes are known.
        for (const auto& child : children) {
            SetChildAlongAxis(child, 0, 0.0f, _cellSize.x);
            SetChildAlongAxis(child, 1, 0.0f, _cellSize.y);
        }
        return;
    }
    const Rect r = rectTransform()->rect();
    int cellsX = 1, cellsY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        cellsX = _constraintCount;
        // Rounds up in whole numbers: 7 children in 3 columns need 2 + 1 = 3 rows.
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (_constraint == Constraint::FixedRowCount) {
        cellsY = _constraintCount;
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        cellsX = FittingCells(r.width, static_cast<float>(padding().horizontal()), _cellSize.x, _spacing.x);
        cellsY = FittingCells(r.height, static_cast<float>(padding().vertical()), _cellSize.y, _spacing.y);
    }
    // Relies on the numbers of the corner enum: the remainder by 2 is 1 for the right-hand
    // corners, the quotient is 1 for the lower ones. Renumbering the enum would break this.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    const int total = std::max(count, 1);
    // perMainAxis is where a line wraps, while actualX and actualY measure the block in use. With
    // room for 5 columns and 3 children filling horizontally, lines wrap at 5 but the block is 3
    // wide, so alignment goes by 3.
    int perMainAxis = 0, actualX = 0, actualY = 0;
    if (_startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, total);
        actualY = std::clamp(cellsY, 1, static_cast<int>(std::ceil(static_cast<float>(count) / perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, total);
        actualX = std::clamp(cellsX, 1, static_cast<int>(std::ceil(static_cast<float>(count) / perMainAxis)));
    }
    // Size of the used block alone, with gaps only between cells and no padding.
    const float requiredX =
        static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x;
    const float requiredY =
        static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y;
    const float startX = GetStartOffset(0, requiredX), startY = GetStartOffset(1, requiredY);
    for (int i = 0; i < count; ++i) {
        int x = 0, y = 0;
        // With 3 cells per line, child 5 lands at x 2, y 1 when filling horizontally and at x 1, y
        // 2 when filling vertically.
        if (_startAxis == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors within the used block, so a short last line leaves its gap on the side away from
        // the start corner: in a block 3 wide, x 0 and 1 become 2 and 1.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(children[i], 0, startX + (_cellSize.x + _spacing.x) * static_cast<float>(x),
                          _cellSize.x);
        SetChildAlongAxis(children[i], 1, startY + (_cellSize.y + _spacing.y) * static_cast<float>(y),
                          _cellSize.y);
    }
}

}  // namespace Engine
