#pragma once
// GridLayoutGroup: children in a grid of equal cells of `cellSize`, `spacing` apart, either as
// many as fit (Flexible) or with a fixed number of columns or rows (`constraintCount`, at least 1).
// Cells fill from `startCorner` along `startAxis`; the block of used cells sits in the group by the
// child alignment. Every child takes the cell's size.
#include "engine/core/enum_type.h"
#include "engine/core/math/vector2.h"
#include "engine/ui/layout_group.h"

namespace Engine {

enum class GridLayoutConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
ENGINE_ENUM(GridLayoutConstraint, "Engine.UI.GridLayoutGroup+Constraint", "Engine.UI", Flexible,
            FixedColumnCount, FixedRowCount)
enum class GridLayoutCorner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
ENGINE_ENUM(GridLayoutCorner, "Engine.UI.GridLayoutGroup+Corner", "Engine.UI", UpperLeft, UpperRight,
            LowerLeft, LowerRight)
enum class GridLayoutAxis { Horizontal = 0, Vertical = 1 };
ENGINE_ENUM(GridLayoutAxis, "Engine.UI.GridLayoutGroup+Axis", "Engine.UI", Horizontal, Vertical)

class GridLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(GridLayoutGroup, LayoutGroup, "Engine.UI.GridLayoutGroup", "Engine.UI")

public:
    using Constraint = GridLayoutConstraint;
    using Corner = GridLayoutCorner;
    using Axis = GridLayoutAxis;

    GridLayoutGroup() = default;

    Vector2 cellSize() const { return _cellSize; }
    void set_cellSize(Vector2 value);
    Vector2 spacing() const { return _spacing; }
    void set_spacing(Vector2 value);
    Corner startCorner() const { return _startCorner; }
    void set_startCorner(Corner value) { SetProperty(_startCorner, value); }
    Axis startAxis() const { return _startAxis; }
    void set_startAxis(Axis value) { SetProperty(_startAxis, value); }
    Constraint constraint() const { return _constraint; }
    void set_constraint(Constraint value) { SetProperty(_constraint, value); }
    int constraintCount() const { return _constraintCount; }
    // Values below 1 become 1.
    void set_constraintCount(int value) { SetProperty(_constraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing = Vector2::zero();
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Engine
