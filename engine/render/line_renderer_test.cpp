/*
 * Checks that SetPositions keeps the number of positions and that indexed access stops at both
 * ends.
 */
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"
#include "engine/core/game_object.h"

namespace Engine {
namespace {

TEST(LineRenderer, PositionCountResizesAndSetPositionsNeverGrowsIt) {
    Ref<LineRenderer> line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->set_positionCount(3);
    // Four values meet three slots, so (4, 0, 0) is dropped and slot 2 gets the third value.
    line->SetPositions({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(2), Vector3(3, 0, 0));

    line->SetPositions({{9, 9, 9}});  // a shorter list keeps the tail
    EXPECT_EQ(line->GetPosition(0), Vector3(9, 9, 9));
    EXPECT_EQ(line->GetPosition(1), Vector3(2, 0, 0));

    // The negative count is clamped to 0, which also drops the three positions left from above.
    line->set_positionCount(-1);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST(LineRenderer, IndexOutsideThePositionsThrows) {
    Ref<LineRenderer> line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->set_positionCount(2);
    // With two positions, these are the nearest invalid indexes on either side; the streamed index
    // tells which one failed.
    for (int index : {-1, 2}) {
        EXPECT_THROW(line->GetPosition(index), ArgumentOutOfRangeException) << index;
        EXPECT_THROW(line->SetPosition(index, Vector3()), ArgumentOutOfRangeException) << index;
    }
}

}  // namespace
}  // namespace Engine
