/*
 * Checks the lattice fitting from its smallest parts up to the whole. Point lookup comes first,
 * then single control points under an identity transform, where the expected numbers can be worked
 * out by hand. A full UpdateLattice run with the lattice under a model follows, and the last test
 * covers the mismatch that must throw before anything changes.
 */
#include "game/rope/rope_lattice_utility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/game_object.h"
#include "engine/core/math/quaternion.h"

namespace Game::Scripts::Runtime::Ropes {
namespace {

using ::Engine::AnimationCurve;
using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;
using ::Engine::Vector3Int;

// Compares per axis, so a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(RopeLatticeUtility, PointByIndexClampsAndPointByTimeBlendsSteps) {
    // Three sides of a rectangle: each stretch changes one axis only, so a wrong index or fraction
    // shows up in a distinct coordinate.
    const std::vector<Vector3> points{{0, 0, 0}, {4, 0, 0}, {4, 8, 0}, {0, 8, 0}};
    struct Case {
        int i;
        Vector3 expected;
    };
    // Index -3 clamps to point 0 and 9 clamps to point 3; index 2 is in range and passes through.
    for (const Case& c : {Case{-3, {0, 0, 0}}, Case{2, {4, 8, 0}}, Case{9, {0, 8, 0}}}) {
        SCOPED_TRACE(c.i);
        EXPECT_EQ(RopeLatticeUtility::GetPointInRope(points, c.i), c.expected);
    }
    // Four points: steps of 0.25; t = 0.375 sits halfway between points 1 and 2.
    struct TimeCase {
        float t;
        Vector3 expected;
    };
    // t = 0.125 is index 0 with fraction 0.5, giving (2, 0, 0). t = 0.875 is index 3 and blends
    // point 3 with a clamped point 4, so it already gives the last point, as does t = 1.
    for (const TimeCase& c :
         {TimeCase{0.0f, {0, 0, 0}}, TimeCase{0.125f, {2, 0, 0}}, TimeCase{0.375f, {4, 4, 0}},
          TimeCase{0.875f, {0, 8, 0}}, TimeCase{1.0f, {0, 8, 0}}}) {
        SCOPED_TRACE(c.t);
        ExpectNear(RopeLatticeUtility::GetPointInRope(points, c.t), c.expected);
    }
    // The argument type picks the overload: 0.5f asks by time, and the plain 2 on the next line
    // asks by index.
    EXPECT_EQ(RopeLatticeUtility::GetPointInRope(std::vector<Vector3>{}, 0.5f), Vector3::zero());
    EXPECT_EQ(RopeLatticeUtility::GetPointInRope(std::vector<Vector3>{}, 2), Vector3::zero());
    EXPECT_EQ(RopeLatticeUtility::GetPointInRope(std::vector<Vector3>{{1, 2, 3}}, 0.9f), Vector3(1, 2, 3));
}

TEST(RopeLatticeUtility, ControlPointsSpreadTheCurveWidthAroundEachPointAndRunEvenlyAlongY) {
    // Identity lattice transform: local space is world space.
    Ref<GameObject> latticeObject = GameObject::Create("Lattice");
    const std::vector<Vector3> points{{0, 0, 0}, {1, 5, 2}, {0, 10, 0}};
    // Three y layers evaluate the curve at 0, 0.5 and 1, exactly on its keys, so its shape between
    // keys has no effect. With the multiplier of 2 used below, w is 2, 1 and 2.
    const AnimationCurve curve{{0.0f, 1.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
    const Vector3Int size{2, 3, 2};
    const Vector3 a = points.front();
    const Vector3 b = points.back();
    auto at = [&](int x, int y, int z) {
        return RopeLatticeUtility::GetPositionForPoint(x, y, z, size, points, *latticeObject->transform(),
                                                       curve, 2.0f, a, b);
    };
    ExpectNear(at(0, 0, 0), Vector3(2, 0, -2));  // x column 0 at +w, z layer 0 at -w
    ExpectNear(at(1, 0, 1), Vector3(-2, 0, 2));  // x column 1 at -w, z layer 1 at +w
    // The rope point is (1, 5, 2), so x = 1 + 1 = 2 and z = 2 + 1 = 3.
    ExpectNear(at(0, 1, 1), Vector3(2, 5, 3));   // the middle is half as wide: w = 1
    ExpectNear(at(1, 2, 0), Vector3(-2, 10, -2));

    // A single column or layer sits at +w in x and -w in z.
    ExpectNear(RopeLatticeUtility::GetPositionForPoint(0, 0, 0, {1, 3, 1}, points,
                                                       *latticeObject->transform(), curve, 1.0f, a, b),
               Vector3(1, 0, -1));
}

TEST(RopeLatticeUtility, UpdateLatticePlacesTheModelAndFillsEveryControlPoint) {
    Ref<GameObject> model = GameObject::Create("Model");
    Ref<GameObject> latticeObject = GameObject::Create("Lattice");
    // Parenting the lattice under the model makes it follow the model's move, which is what makes
    // the order of steps inside UpdateLattice matter here.
    latticeObject->transform()->SetParent(model->transform(), false);
    Ref<RopeLattice> lattice = latticeObject->AddComponent<RopeLattice>();
    lattice->set_Resolution({2, 4, 2});

    const std::vector<Vector3> points{{0, 0, 6}, {0, 0, 4}, {0, 0, 2}, {0, 0, 0}};
    const AnimationCurve flat{{0.0f, 1.0f}, {1.0f, 1.0f}};
    // The flat curve times 0.5 gives w = 0.5 at every layer.
    RopeLatticeUtility::UpdateLattice(points, *model->transform(), *lattice, flat, 0.5f);

    // Halfway between the ends at z = 6 and z = 0.
    ExpectNear(model->transform()->position(), Vector3(0, 0, 3));
    ExpectNear(model->transform()->forward(), Vector3(0, 0, 1));  // from the last point towards the first
    // Every control point lies at width 0.5 around its rope point, back in world space.
    for (int z = 0; z < 2; ++z)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 2; ++x) {
                SCOPED_TRACE(testing::Message() << x << "," << y << "," << z);
                const Vector3 world =
                    latticeObject->transform()->TransformPoint(lattice->GetControlPoint(x, y, z));
                // For point (0, 0, 0) the model sits at z = 3, so the rope point at z = 6 has
                // local z = 3. The control point is stored as (0.5, 0, 2.5) and returns to world
                // as (0.5, 0, 5.5), an offset of (0.5, 0, -0.5).
                const Vector3 offset = world - points[static_cast<std::size_t>(y)];
                EXPECT_NEAR(offset.x, x == 0 ? 0.5f : -0.5f, 1e-4f);
                EXPECT_NEAR(offset.y, 0.0f, 1e-4f);
                EXPECT_NEAR(offset.z, z == 0 ? -0.5f : 0.5f, 1e-4f);
            }

    // Coincident ends leave the model unturned.
    RopeLatticeUtility::UpdateLattice({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {1, 1, 1}}, *model->transform(),
                                      *lattice, flat, 1.0f);
    ExpectNear(model->transform()->forward(), Vector3(0, 0, 1));
    // The inner points at 2 and 3 do not shift the model, because only the first and last point
    // enter the midpoint.
    ExpectNear(model->transform()->position(), Vector3(1, 1, 1));
}

TEST(RopeLatticeUtility, AResolutionThatDoesNotMatchThePointsThrowsAndLeavesTheLattice) {
    Ref<GameObject> model = GameObject::Create("Model");
    Ref<RopeLattice> lattice = GameObject::Create("Lattice")->AddComponent<RopeLattice>();
    // One layer more than the 12 points below, the smallest possible mismatch.
    lattice->set_Resolution({2, 13, 2});
    // Plain auto drops the reference and copies the vector; a reference would compare the lattice
    // with itself.
    const auto before = lattice->ControlPoints();
    const std::vector<Vector3> points(12);
    EXPECT_THROW(RopeLatticeUtility::UpdateLattice(points, *model->transform(), *lattice,
                                                   AnimationCurve::Linear(0, 1, 1, 1), 1.0f),
                 ::Engine::InvalidOperationException);
    EXPECT_EQ(lattice->ControlPoints(), before);
    // With two columns the valid x values are 0 and 1, so 2 is the first one out of range.
    EXPECT_THROW(lattice->SetControlPoint(2, 0, 0, Vector3()), ::Engine::ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Ropes
