#pragma once
// GridLayoutGroup: children in a grid of equal cells of `cellSize`, `spacing` apart, either as
// many as fit (Flexible) or with a fixed number of columns or rows (`constraintCount`, at least 1).
#include "engine/core/enum_type.h"
#include "engine/core/math/vector2.h"
#include "engine/ui/layout_group.h"

namespace Engine {

enum class GridLayoutConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
ENGINE_ENUM(GridLayoutConstraint, "Engine.UI.GridLayoutGroup+Constraint", "Engine.UI", Flexible,
            FixedColumnCount, FixedRowCount)

class GridLayoutGroup : public LayoutGroup {
    ENGINE_TYPE(GridLayoutGroup, LayoutGroup, "Engine.UI.GridLayoutGroup", "Engine.UI")

public:
    using Constraint = GridLayoutConstraint;

    GridLayoutGroup() = default;

    Vector2 cellSize() const { return _cellSize; }
    void set_cellSize(Vector2 value) { _cellSize = value; }
    Vector2 spacing() const { return _spacing; }
    void set_spacing(Vector2 value) { _spacing = value; }
    Constraint constraint() const { return _constraint; }
    void set_constraint(Constraint value) { _constraint = value; }
    int constraintCount() const { return _constraintCount; }
    // Values below 1 become 1.
    void set_constraintCount(int value) { _constraintCount = value < 1 ? 1 : value; }

private:
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing = Vector2::zero();
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Engine
