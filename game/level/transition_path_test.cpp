/*
 * Checks PathTransition from its generated points through to the finished TransitionPath, using a
 * two-knot container on a moved object and a player standing elsewhere.
 */
#include "game/level/transition_path.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace Game::Scripts::Runtime::Level {
namespace {

using ::Engine::GameObject;
using ::Engine::TangentMode;
using ::Engine::Vector3;

TEST(PathTransition, GoesFromTheTargetToTheDrawnSplineAndThroughItsKnotsInWorldSpace) {
    auto drawn = GameObject::Create("drawn path");
    drawn->transform()->set_position(Vector3(10, 0, 0));
    auto container = drawn->AddComponent<::Engine::SplineContainer>();
    // The knots are local to the object at (10, 0, 0), so the second one, (0, 2, 4), is expected
    // at (10, 2, 4) in the world. Their Broken mode must not carry over: the generator gives its
    // own mode to the points.
    container->set_Knots({{Vector3(0, 0, 0), {}, {}, static_cast<int>(TangentMode::Broken)},
                          {Vector3(0, 2, 4), {}, {}, static_cast<int>(TangentMode::Broken)}});
    PathTransition generator;
    EXPECT_FALSE(generator.Valid());
    generator.set_Path(container);
    EXPECT_TRUE(generator.Valid());

    auto player = GameObject::Create("player");
    player->transform()->set_position(Vector3(1, 0, -3));
    std::vector<PathPointData> points;
    std::vector<PositionEventDefinition> events;
    generator.FillPathData(*player->transform(), points, events);
    // Four points: the player's position, the spline's start, and the two knots, the first of
    // which equals the start.
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].Position, Vector3(1, 0, -3));
    EXPECT_EQ(points[0].Mode, TangentMode::Broken);
    const Vector3 expected[] = {{10, 0, 0}, {10, 0, 0}, {10, 2, 4}};
    for (int i = 1; i < 4; ++i) {
        EXPECT_LT((points[i].Position - expected[i - 1]).magnitude(), 1e-4f) << i;
        EXPECT_EQ(points[i].Mode, TangentMode::AutoSmooth);
    }
    EXPECT_TRUE(events.empty());
    // The highest knot sets the top of the bounds.
    EXPECT_NEAR(generator.Bounds().max().y, 2.0f, 1e-4f);

    // Without jump events the path is one a jumping player cannot accept.
    auto path = CreatePathFromTransition(generator, *player->transform());
    TimeEventDefinition e;
    EXPECT_FALSE(path->TryGetEvent(TransitionEventType::JumpStarted, e));
    // Time 1 is the end of the path, so it must land on the last drawn knot.
    EXPECT_LT((path->Path().EvaluatePosition(1.0f) - Vector3(10, 2, 4)).magnitude(), 1e-4f);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
