/*
 * Checks the geometric shapes with small hand-computed cases: growing and querying boxes, ray hits
 * on boxes and planes, and rectangle edges. Many cases sit exactly on a boundary, because the
 * shapes differ there: box faces count as inside and touching boxes intersect, while a rectangle
 * excludes its maximum edges and touching rectangles do not overlap.
 */
#include <gtest/gtest.h>

#include "engine/core/math/bounds.h"
#include "engine/core/math/plane.h"
#include "engine/core/math/ray.h"
#include "engine/core/math/rect.h"

namespace Engine {
namespace {

TEST(Bounds, DefaultGrowsFromTheOrigin) {
    // A default box is a point at the origin, not an empty box, so the origin stays inside after
    // growing.
    Bounds b;
    b.Encapsulate(Vector3(2, 3, 4));
    EXPECT_TRUE(b.min().Equals(Vector3::zero()));
    EXPECT_TRUE(b.max().Equals(Vector3(2, 3, 4)));
    EXPECT_TRUE(b.center().Equals(Vector3(1, 1.5f, 2)));

    Bounds c;
    // Centre 5 and size 2 span 4 to 6 on each axis, hence the maximum of 6 below.
    c.Encapsulate(Bounds(Vector3(5, 5, 5), Vector3(2, 2, 2)));
    EXPECT_TRUE(c.min().Equals(Vector3::zero()));
    EXPECT_TRUE(c.max().Equals(Vector3(6, 6, 6)));

    Bounds d(Vector3(-1, -1, -1), Vector3::zero());
    d.Encapsulate(Vector3(1, 1, 1));
    EXPECT_TRUE(d.center().Equals(Vector3::zero()));
    EXPECT_TRUE(d.size().Equals(Vector3(2, 2, 2)));
}

TEST(Bounds, QueriesIncludeTheFaces) {
    Bounds b(Vector3(0, 0, 0), Vector3(2, 4, 6));
    EXPECT_TRUE(b.extents().Equals(Vector3(1, 2, 3)));
    EXPECT_TRUE(b.Contains(Vector3(1, 2, 3)));
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    EXPECT_TRUE(b.ClosestPoint(Vector3(5, 0, -10)).Equals(Vector3(1, 0, -3)));
    EXPECT_TRUE(b.ClosestPoint(Vector3(0.5f, 0.5f, 0.5f)).Equals(Vector3(0.5f, 0.5f, 0.5f)));
    // The box reaches 1, 2 and 3 on the axes, so the point is 3 away in x, 4 in y and 0 in z.
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(4, 6, 3)), 9.0f + 16.0f);
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching
    // This box starts at x = 2.5 - 0.25 = 2.25, clear of the face at x = 1.
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.5f, 0, 0), Vector3(0.5f, 2, 2))));
    // The amount is added to the whole size, not to each side: 2, 4, 6 becomes 4, 6, 8.
    b.Expand(2.0f);
    EXPECT_TRUE(b.size().Equals(Vector3(4, 6, 8)));
    b.Expand(Vector3(0, 0, 2));
    EXPECT_TRUE(b.size().Equals(Vector3(4, 6, 10)));
}

TEST(Bounds, IntersectRayGivesTheEntryDistance) {
    // The near face lies at z = 10 - 1 = 9, which is the entry distance expected from the origin.
    const Bounds b(Vector3(0, 0, 10), Vector3(2, 2, 2));
    float d = -1.0f;
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3::zero(), Vector3::forward()), d));
    EXPECT_FLOAT_EQ(d, 9.0f);
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3::zero(), Vector3::back()), d));
    EXPECT_FALSE(b.IntersectRay(Ray(Vector3(3, 0, 0), Vector3::forward()), d));
    EXPECT_TRUE(b.IntersectRay(Ray(Vector3(0, 0, 10), Vector3::up()), d));
    EXPECT_EQ(d, 0.0f);  // starts inside
}

TEST(Ray, DirectionIsNormalised) {
    const Ray r(Vector3(1, 0, 0), Vector3(0, 0, 5));
    EXPECT_TRUE(r.direction().Equals(Vector3::forward()));
    EXPECT_TRUE(r.GetPoint(2.0f).Equals(Vector3(1, 0, 2)));
}

TEST(Plane, DistancesSidesAndRaycast) {
    const Plane p(Vector3::up() * 3.0f, Vector3(0, 2, 0));
    EXPECT_TRUE(p.normal().Equals(Vector3::up()));
    // The distance is minus the dot product of the unit normal and a point on the plane, so a
    // plane at height 2 facing up has -2.
    EXPECT_FLOAT_EQ(p.distance(), -2.0f);
    EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3(5, 5, 5)), 3.0f);
    EXPECT_TRUE(p.GetSide(Vector3(0, 3, 0)));
    EXPECT_FALSE(p.GetSide(Vector3(0, 1, 0)));
    EXPECT_TRUE(p.ClosestPointOnPlane(Vector3(4, 9, 1)).Equals(Vector3(4, 2, 1)));
    float enter;
    EXPECT_TRUE(p.Raycast(Ray(Vector3(0, 10, 0), Vector3::down()), enter));
    EXPECT_FLOAT_EQ(enter, 8.0f);
    EXPECT_FALSE(p.Raycast(Ray(Vector3(0, 10, 0), Vector3::up()), enter));
    // A miss still writes enter: negative when the plane lies behind the ray, 0 when the ray runs
    // parallel to it. Callers have to use the return value to tell a hit.
    EXPECT_LT(enter, 0.0f);
    EXPECT_FALSE(p.Raycast(Ray(Vector3(0, 10, 0), Vector3::right()), enter));
    EXPECT_EQ(enter, 0.0f);
    // The order of the points decides which way the normal faces; swapping the last two would turn
    // it down.
    const Plane tri(Vector3::zero(), Vector3::forward(), Vector3::right());
    EXPECT_TRUE(tri.normal().Equals(Vector3::up()));
}

TEST(Rect, EdgesContainsAndOverlaps) {
    Rect r(1, 2, 3, 4);
    EXPECT_EQ(r.xMax(), 4.0f);
    EXPECT_TRUE(r.center().Equals(Vector2(2.5f, 4.0f)));
    EXPECT_TRUE(r.Contains(Vector2(1, 2)));   // min edge in
    EXPECT_FALSE(r.Contains(Vector2(4, 3)));  // max edge out
    EXPECT_TRUE(r.Overlaps(Rect(3, 5, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(4, 2, 1, 1)));  // only touching
    const Rect mm = Rect::MinMaxRect(-1, -2, 3, 4);
    EXPECT_EQ(mm, Rect(-1, -2, 4, 6));
    // The negative width puts the stored x on the right edge, so the rectangle covers x from 0 to
    // 4.
    const Rect flipped(4, 0, -4, 2);
    EXPECT_EQ(flipped.xMin(), 0.0f);
    EXPECT_TRUE(flipped.Contains(Vector2(1, 1)));
    // The right edge stays at 4, so the width grows from 3 to 4.
    r.set_xMin(0);
    EXPECT_EQ(r, Rect(0, 2, 4, 4));
    EXPECT_EQ(Rect(1, 2, 3, 4).ToString(), "(x:1.00, y:2.00, width:3.00, height:4.00)");
}

}  // namespace
}  // namespace Engine
