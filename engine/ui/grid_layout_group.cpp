#include "engine/ui/grid_layout_group.h"

namespace Engine {

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& t) {
    t.Field("m_CellSize", &GridLayoutGroup::_cellSize).SerializeField();
    t.Field("m_Spacing", &GridLayoutGroup::_spacing).SerializeField();
    t.Field("m_Constraint", &GridLayoutGroup::_constraint).SerializeField();
    t.Field("m_ConstraintCount", &GridLayoutGroup::_constraintCount).SerializeField();
}

}  // namespace Engine
