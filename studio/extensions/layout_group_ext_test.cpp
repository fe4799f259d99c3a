/*
 * Runs the cell count over a table of sizes, paddings and spacings, then on a group that was given
 * no rectangle.
 */
#include "studio/extensions/layout_group_ext.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/game_object.h"

namespace Tarnwick::Core::Runtime {
namespace {

using Engine::GameObject;
using Engine::GridLayoutGroup;
using Engine::RectOffset;
using Engine::Vector2;
using Engine::Vector2Int;

TEST(LayoutGroupExtTest, GetFlexibleDimensionsCountsTheCellsThatFit) {
    struct Case {
        const char* what;
        Vector2 size;
        RectOffset padding;  // left, right, top, bottom
        Vector2 spacing, cell;
        Vector2Int expected;
    };
    // Padding is taken off per axis: 340 - 40 leaves 3 columns and 340 - 140 leaves 2 rows. In the
    // slack case 4.201 / 1.4 lies just above 3, where 4.2 / 1.4 could round to just below it. For
    // zero-sized cells 10.001 / 0 is infinite and gives INT_MAX, while the negative height gives
    // 1.
    const Case cases[] = {
        {"no width", {0, 300}, {}, {0, 0}, {100, 100}, {1, 3}},
        {"exact fit", {300, 200}, {}, {0, 0}, {100, 100}, {3, 2}},
        {"spacing between cells only", {320, 209}, {}, {10, 10}, {100, 100}, {3, 1}},
        {"one cell is 1", {150, 99}, {}, {0, 0}, {100, 100}, {1, 1}},
        {"padding per axis", {340, 340}, {10, 30, 0, 140}, {0, 0}, {100, 100}, {3, 2}},
        {"padding wider than the rectangle", {50, 50}, {40, 40, 0, 0}, {0, 0}, {10, 10}, {1, 5}},
        {"the slack absorbs float error", {3.0f, 3.0f}, {}, {1.2f, 1.2f}, {0.2f, 0.2f}, {3, 3}},
        {"zero-sized cells", {10, -10}, {}, {0, 0}, {0, 0}, {INT_MAX, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto go = GameObject::Create("grid");
        auto rect = go->AddComponent<Engine::RectTransform>();
        // The object has no parent to stretch with, so the size delta is the rectangle's whole
        // size.
        rect->set_sizeDelta(c.size);
        rect->set_pivot(Vector2(0.2f, 0.9f));  // the pivot does not change the rectangle's size
        auto grid = go->AddComponent<GridLayoutGroup>();
        grid->set_padding(c.padding);
        grid->set_spacing(c.spacing);
        grid->set_cellSize(c.cell);
        EXPECT_EQ(LayoutGroupExt::GetFlexibleDimensions(*grid), c.expected);
    }
}

TEST(LayoutGroupExtTest, GetFlexibleDimensionsGivesAGroupWithoutRectangleADefaultOne) {
    auto go = GameObject::Create("grid");
    auto grid = go->AddComponent<GridLayoutGroup>();
    grid->set_cellSize(Vector2(50, 25));
    // A default rectangle of 100 by 100 without padding or spacing gives 100 / 50 = 2 columns and
    // 100 / 25 = 4 rows.
    EXPECT_EQ(LayoutGroupExt::GetFlexibleDimensions(*grid), Vector2Int(2, 4));
    EXPECT_FALSE(go->GetComponent<Engine::RectTransform>() == nullptr);
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
