#pragma once
// Grid layout sizing.
#include "engine/core/math/vector2_int.h"
#include "engine/ui/grid_layout_group.h"

namespace Tarnwick::Core::Runtime {

struct LayoutGroupExt {
    // How many cells fit in the group's current rectangle, as (columns, rows). Per axis:
    // floor((length - padding + spacing + 0.001) / (spacing + cell size)), and 1 for a count below 2.
    // With cells and spacing summing to zero, a positive remaining length gives the int maximum.
    static Engine::Vector2Int GetFlexibleDimensions(Engine::GridLayoutGroup& group);
};

}  // namespace Tarnwick::Core::Runtime
