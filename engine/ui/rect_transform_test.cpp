/*
 * Checks that rect() places its corner at -pivot × size, reusing one component for all the cases.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"

namespace Engine {
namespace {

TEST(RectTransformTest, RectPutsThePivotAtTheOrigin) {
    struct Case {
        Vector2 size, pivot;
        Rect expected;
    };
    // The last row has no width and a pivot outside 0..1, which is not clamped: its y is -2 * 10 =
    // -20.
    const Case cases[] = {
        {{100, 100}, {0.5f, 0.5f}, {-50, -50, 100, 100}},
        {{200, 40}, {0, 0}, {0, 0, 200, 40}},
        {{200, 40}, {1, 0.25f}, {-200, -10, 200, 40}},
        {{0, 10}, {0.5f, 2}, {0, -20, 0, 10}},
    };
    auto go = GameObject::Create("ui");
    auto rect = go->AddComponent<RectTransform>();
    EXPECT_EQ(rect->rect(), Rect(-50, -50, 100, 100));  // defaults
    for (const Case& c : cases) {
        rect->set_sizeDelta(c.size);
        rect->set_pivot(c.pivot);
        EXPECT_EQ(rect->rect(), c.expected) << c.size.ToString() << " " << c.pivot.ToString();
    }
}

}  // namespace
}  // namespace Engine
