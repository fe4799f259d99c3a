/*
 * Checks how a drone keeps and drops its rope reference, calling RegisterRope and UnregisterRope
 * directly with a null connection. Such a rope is remembered but starts no flight, so the flight
 * in the first test comes from the revive alone.
 */
#include "game/level/drone.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "game/level/level_player.h"
#include "game/rope/rope.h"
#include "game/rope/rope_connection.h"

namespace Game::Scripts::Runtime::Level {
namespace {

TEST(Drone, ForgetsARopeOnceItIsUnregisteredSoAReusedRopeIsLeftAlone) {
    auto ropeObject = ::Engine::GameObject::Create("rope");
    ropeObject->SetActive(false);
    auto rope = ropeObject->AddComponent<Ropes::Rope>();
    auto drone = ::Engine::GameObject::Create("drone")->AddComponent<Drone>();
    // Lasts 0.1 s; at 50 per second squared the speed can just reach the cap of 5.
    drone->set_FlyValues(DroneFlyOutType::FlyUp, FlyValues{0.1f, 5.0f, 50.0f});
    // Subscribes the drone to the revive event; without this NotifyRevived would not reach it.
    drone->OnActorActivated();

    const Ropes::ConnectedPoint point;
    drone->RegisterRope(rope, nullptr, point, true);  // a rope from the gun: not set loose
    EXPECT_EQ(drone->CurrentRope(), rope);
    EXPECT_FALSE(drone->Activated());
    drone->UnregisterRope(rope, nullptr, point);
    EXPECT_FALSE(drone->CurrentRope());

    // Revived: the idle drone flies up; its flight's end must not touch the pooled rope.
    LevelPlayer::NotifyRevived();
    EXPECT_TRUE(drone->Activated());
    const float y0 = drone->transform()->position().y;
    // 0.4 s in all, well past the 0.1 s flight.
    for (int i = 0; i < 20; ++i) ::Engine::Step(0.02);
    EXPECT_FALSE(drone->Activated());
    EXPECT_GT(drone->transform()->position().y, y0);
    EXPECT_LE(drone->FlySpeed(), 5.0f);
    EXPECT_FALSE(drone->CurrentRope());
}

TEST(Drone, UnregisteringAnotherRopeKeepsItsOwn) {
    auto a = ::Engine::GameObject::Create("a")->AddComponent<Ropes::Rope>();
    auto b = ::Engine::GameObject::Create("b")->AddComponent<Ropes::Rope>();
    auto drone = ::Engine::GameObject::Create("drone")->AddComponent<Drone>();
    const Ropes::ConnectedPoint point;
    drone->RegisterRope(a, nullptr, point, true);
    drone->RegisterRope(b, nullptr, point, true);
    // The second registration replaced a with b, so removing a must find no match.
    drone->UnregisterRope(a, nullptr, point);
    EXPECT_EQ(drone->CurrentRope(), b);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Level
