/*
 * Checks the camera on a spawned player: tilting by panel events, the binder's hand-over of
 * targets, and the adaptive pivot. Activation is called directly on the actors, and frames are
 * stepped where a turn has to ease in.
 */
#include "game/weapons/player_camera.h"

#include <gtest/gtest.h>

#include "game/section-actors/section_actor.h"
#include "game/weapons/player_camera_binder.h"
#include "game/weapons/player_test_rig.h"

namespace Game::Scripts::Runtime::Weapons {
namespace {

using ::Engine::Vector2;
using ::Engine::Vector3;

TEST(PlayerCameraTest, DragsTiltOnlyWhileTheActorIsActiveAndStopAtTheRange) {
    Testing::PlayerRig rig;
    rig.SpawnPlayer();
    auto panel = UI::AimInputPanel::sInstance();
    const float dt = ::Engine::Time::deltaTime();
    panel->OnPointerDown({{500, 500}, {}});
    // With the actor inactive this delta of 100 must add nothing.
    panel->OnPointerMove({{600, 500}, {100, 0}});
    EXPECT_EQ(rig.view->YAxis().currentAngle, 0.0f) << "inactive actor";
    rig.view->OnActorActivated();
    panel->OnPointerMove({{501, 500}, {1, 0}});
    // Delta 1 times the default sensitivity 5 times one frame's time.
    EXPECT_NEAR(rig.view->YAxis().currentAngle, 5.0f * dt, 1e-5f);
    // A large upward drag gives a negative angle, so the clamp stops it at the lower end, -25.
    panel->OnPointerMove({{500, 0}, {0, 100000}});
    EXPECT_EQ(rig.view->XAxis().currentAngle, -25.0f);
    rig.view->OnActorDeactivated();
    EXPECT_EQ(rig.view->XAxis().currentAngle, 0.0f);
    panel->OnPointerUp({{500, 0}, {}});
}

TEST(PlayerCameraTest, BinderPointsTheVirtualCameraAtTheCurrentPlayer) {
    auto holder = ::Engine::GameObject::Create("LevelCamera");
    auto virtualCamera = holder->AddComponent<::Engine::VirtualCamera>();
    holder->AddComponent<PlayerCameraBinder>();  // enabled while no player exists
    EXPECT_FALSE(virtualCamera->Follow());
    Testing::PlayerRig rig;
    // SpawnPlayer sets the pivot before it activates the player, so the binder finds the targets
    // in place when the instance changes.
    rig.SpawnPlayer();
    ASSERT_TRUE(rig.view->Follow());
    EXPECT_EQ(virtualCamera->Follow(), rig.view->Follow());
    EXPECT_EQ(virtualCamera->LookAt(), rig.view->LookAt());
}

TEST(PlayerCameraTest, AnActiveAdaptiveCameraTurnsThePivotTowardsTheSectionEnemies) {
    Testing::PlayerRig rig;
    rig.SpawnPlayer();
    rig.view->set_UseAdaptiveCamera(true);
    auto& bounds = Level::SectionEnemies::CurrentBounds();
    // The pivot stands at (0, 0, -9), so the direction to this centre is (20, 0, 0), pure +x.
    bounds = ::Engine::Bounds(Vector3(20, 0, -9), Vector3(2, 2, 2));  // to the player's right
    const auto forward = [&] { return rig.view->Follow()->forward(); };
    Testing::PlayerRig::Frames(30);
    EXPECT_NEAR(forward().z, 1.0f, 1e-4f) << "an inactive actor keeps the player's heading";
    std::vector<::Engine::Ref<Level::ISectionActor>> actors;
    rig.view->Follow()->GetComponentsInParent<Level::ISectionActor>(false, actors);
    ASSERT_EQ(actors.size(), 2u) << "the player and its camera both hear their section";
    for (const auto& actor : actors) actor->OnActorActivated();
    Testing::PlayerRig::Frames(200);
    EXPECT_GT(forward().x, 0.99f);
    rig.view->OnActorDeactivated();
    Testing::PlayerRig::Frames(200);
    EXPECT_GT(forward().z, 0.99f) << "back to the player's heading";
    // CurrentBounds is shared state reached by reference, so it is emptied again for other tests.
    bounds = ::Engine::Bounds();
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Weapons
