/*
 * Checks arc-length lookup, end tangents, rebuilding after moves and paths too short for a curve.
 * Each test builds its path from child objects through Make, then queries it; no frame has to run,
 * since the path refreshes itself on each query.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/spline_path.h"

namespace Engine {
namespace {

class SplinePathTest : public ::testing::Test {
protected:
    // The root is still at the origin here, so the local positions given are also the world
    // positions until a test moves the root.
    Ref<SplinePath> Make(const std::vector<Vector3>& points) {
        Ref<GameObject> root = GameObject::Create("path");
        for (const Vector3& p : points) {
            Ref<GameObject> child = GameObject::Create("point", root->TransformPtr());
            child->transform()->set_localPosition(p);
        }
        return root->AddComponent<SplinePath>();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(SplinePathTest, UnevenlySpacedPointsAreWalkedByArcLength) {
    // The gaps are 1 and 2 long, so half the distance is x = 1.5 and not the middle point at 1,
    // which lies at one third. The cases -1 and 2 check the clamping.
    auto path = Make({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    EXPECT_NEAR(path->Length(), 3.0f, 1e-3f);
    struct Case {
        float t;
        float x;
    };
    for (Case c : {Case{0.0f, 0.0f}, Case{1.0f / 3.0f, 1.0f}, Case{0.5f, 1.5f}, Case{1.0f, 3.0f},
                   Case{-1.0f, 0.0f}, Case{2.0f, 3.0f}}) {
        SplinePoint p = path->GetPoint(c.t);
        ExpectNear(p.position, {c.x, 0, 0});
        ExpectNear(p.direction, {1, 0, 0});
    }
}

TEST_F(SplinePathTest, CurvePassesThroughItsPointsAndTurnsWithThem) {
    auto path = Make({{0, 0, 0}, {0, 0, 2}, {2, 0, 2}});
    const float total = path->Length();
    EXPECT_GT(total, 3.9f);  // bends outwards a little at the corner
    // The mirrored neighbour of the first point is (0, 0, -2), so the tangent there runs along +z;
    // at the other end it is (4, 0, 2), which gives +x.
    ExpectNear(path->GetPoint(0.0f).direction, {0, 0, 1}, 1e-2f);
    ExpectNear(path->GetPoint(1.0f).direction, {1, 0, 0}, 1e-2f);
    // The corner point lies half way by symmetry.
    ExpectNear(path->GetPoint(0.5f).position, {0, 0, 2}, 2e-2f);
    // Equal steps of the distance cover equal chord lengths.
    Vector3 prev = path->GetPoint(0.0f).position;
    for (int i = 1; i <= 20; ++i) {
        Vector3 p = path->GetPoint(i / 20.0f).position;
        // The 5% slack is needed because a chord across the bend is shorter than the arc it spans.
        EXPECT_NEAR((p - prev).magnitude(), total / 20.0f, total / 20.0f * 0.05f) << i;
        prev = p;
    }
}

TEST_F(SplinePathTest, WorldAndLocalSpaceFollowThePathTransformAndMovedPoints) {
    auto path = Make({{0, 0, 0}, {0, 0, 4}});
    // Moving the root carries the children along: the ends lie at x = 10 and 14 after the turn, so
    // the middle is 12.
    path->transform()->set_position({10, 0, 0});
    path->transform()->set_rotation(Quaternion::Euler(0, 90, 0));  // local +z becomes world +x
    ExpectNear(path->GetPoint(0.5f).position, {12, 0, 0});
    ExpectNear(path->GetPoint(0.5f).direction, {1, 0, 0});
    SplinePoint local = path->GetPoint(0.5f, false);
    ExpectNear(local.position, {0, 0, 2});
    ExpectNear(local.direction, {0, 0, 1});

    // Moves the far point after the table was built; the half-way result goes from 2 to 4 only if
    // Refresh notices the change.
    path->transform()->GetChild(1)->set_localPosition({0, 0, 8});
    ExpectNear(path->GetPoint(0.5f, false).position, {0, 0, 4});
}

TEST_F(SplinePathTest, DegeneratePaths) {
    auto empty = Make({});
    empty->transform()->set_position({1, 2, 3});
    ExpectNear(empty->GetPoint(0.7f).position, {1, 2, 3});
    EXPECT_FLOAT_EQ(empty->Length(), 0.0f);

    // The two equal points collapse into one, so the position is that point and the direction
    // stays the default forward.
    auto same = Make({{5, 0, 0}, {5, 0, 0}});
    ExpectNear(same->GetPoint(0.3f).position, {5, 0, 0});
    ExpectNear(same->GetPoint(0.3f).direction, {0, 0, 1});
}

}  // namespace
}  // namespace Engine
