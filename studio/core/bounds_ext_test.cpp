/*
 * Checks box containment against a fixed box, with inner boxes that touch, cross or miss its
 * faces.
 */
#include "studio/core/bounds_ext.h"

#include <gtest/gtest.h>

namespace Tarnwick::Core::Runtime {
namespace {

using Engine::Bounds;
using Engine::Vector3;

TEST(BoundsExtTest, EncapsulatesNeedsBothCornersInside) {
    // The arguments are centre and size, so this box runs from -1 to 1 on each axis.
    const Bounds box(Vector3(0, 0, 0), Vector3(2, 2, 2));
    struct Case {
        Bounds toCheck;
        bool inside;
    };
    // A unit box centred at x = 0.5 ends at 1, on the face; at 0.75 it ends at 1.25, outside.
    const Case cases[] = {
        {Bounds(Vector3(0, 0, 0), Vector3(1, 1, 1)), true},
        {box, true},  // faces count as inside
        {Bounds(Vector3(0.5f, 0, 0), Vector3(1, 1, 1)), true},
        {Bounds(Vector3(0.75f, 0, 0), Vector3(1, 1, 1)), false},   // max corner out
        {Bounds(Vector3(0, -0.75f, 0), Vector3(1, 1, 1)), false},  // min corner out
        {Bounds(Vector3(0, 0, 0), Vector3(3, 3, 3)), false},
        {Bounds(Vector3(5, 5, 5), Vector3(0, 0, 0)), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoundsExt::Encapsulates(box, c.toCheck), c.inside) << c.toCheck.ToString();
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
