/*
 * Checks BezierSpline on small splines whose lengths and points can be worked out by hand. Knots
 * go in through Add with a tangent mode, and the tests then read back length, positions, bounds
 * and the nearest point. The parameter runs from 0 to 1 over the whole spline, and the first test
 * ties it to travelled length, not to knot index.
 */
#include "engine/core/math/bezier_spline.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(BezierSpline, BrokenKnotsMakeStraightPiecesTimedByLength) {
    BezierSpline s;
    s.Add({0, 0, 0}, TangentMode::Broken);
    s.Add({3, 0, 0}, TangentMode::Broken);
    s.Add({3, 1, 0}, TangentMode::Broken);
    // The pieces measure 3 and 1, so t = 0.75 is the corner at distance 3 and t = 0.5 lies at
    // distance 2.
    EXPECT_NEAR(s.GetLength(), 4.0f, 1e-3f);
    // Three quarters of the length lie on the first piece.
    const Vector3 p = s.EvaluatePosition(0.75f);
    EXPECT_NEAR(p.x, 3.0f, 1e-2f);
    EXPECT_NEAR(p.y, 0.0f, 1e-2f);
    EXPECT_NEAR(s.EvaluatePosition(0.5f).x, 2.0f, 1e-2f);
    // Parameters outside [0, 1] must land exactly on the end knots, hence no tolerance.
    EXPECT_EQ(s.EvaluatePosition(-1.0f), Vector3(0, 0, 0));
    EXPECT_EQ(s.EvaluatePosition(2.0f), Vector3(3, 1, 0));
    const Bounds b = s.GetBounds();
    EXPECT_NEAR(b.min().x, 0.0f, 1e-4f);
    EXPECT_NEAR(b.max().x, 3.0f, 1e-4f);
    EXPECT_NEAR(b.max().y, 1.0f, 1e-4f);
}

TEST(BezierSpline, AutoSmoothKnotsPassThroughTheirPositionsWithoutCorners) {
    BezierSpline s;
    s.Add({0, 0, 0}, TangentMode::AutoSmooth);
    s.Add({1, 1, 0}, TangentMode::AutoSmooth);
    s.Add({2, 0, 0}, TangentMode::AutoSmooth);
    const BezierKnot& mid = s.Knot(1);
    // The middle tangent is horizontal: along the line from the previous to the next knot.
    EXPECT_NEAR(mid.TangentOut.y, 0.0f, 1e-5f);
    EXPECT_GT(mid.TangentOut.x, 0.0f);
    EXPECT_NEAR(mid.TangentIn.x, -mid.TangentOut.x, 1e-5f);
    Vector3 nearest;
    float t = 0;
    const float d = s.GetNearestPoint({1, 1, 0}, nearest, t);
    EXPECT_LT(d, 0.02f);
    EXPECT_NEAR(t, 0.5f, 0.02f);
    // The two straight chords add up to 2 * sqrt(2), about 2.828, and no curve through the three
    // knots can be shorter.
    EXPECT_GT(s.GetLength(), 2.0f * 1.41f);
}

TEST(BezierSpline, EmptyAndSingleKnotSplines) {
    BezierSpline empty;
    EXPECT_EQ(empty.EvaluatePosition(0.5f), Vector3::zero());
    EXPECT_EQ(empty.GetLength(), 0.0f);
    BezierSpline one;
    one.Add({1, 2, 3}, TangentMode::AutoSmooth);
    EXPECT_EQ(one.EvaluatePosition(0.7f), Vector3(1, 2, 3));
    Vector3 n;
    // Starts at 1 so that the 0 expected below proves the call wrote t.
    float t = 1;
    EXPECT_NEAR(one.GetNearestPoint({1, 2, 4}, n, t), 1.0f, 1e-6f);
    EXPECT_EQ(t, 0.0f);
    // Coincident knots: zero length, still evaluable.
    BezierSpline same;
    same.Add({1, 0, 0}, TangentMode::Broken);
    same.Add({1, 0, 0}, TangentMode::Broken);
    EXPECT_EQ(same.GetLength(), 0.0f);
    EXPECT_EQ(same.EvaluatePosition(0.3f), Vector3(1, 0, 0));
}

}  // namespace
}  // namespace Engine
