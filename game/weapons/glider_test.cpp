/*
 * Runs the glider through physics steps, first along its path and then as a free body that ropes
 * are shot at. GliderRig lays a level path of 8 units, from A at x = -4 to B at x = 4, both at
 * height 5, and takes one step so that each test begins with the glider already placed.
 */
#include "game/weapons/glider.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics_test_util.h"
#include "game/weapons/player_test_rig.h"

namespace Game::Scripts::Runtime::Weapons {
namespace {

using ::Engine::Ref;
using ::Engine::Vector3;

struct GliderRig {
    GliderRig() {
        auto a = ::Engine::GameObject::Create("A");
        a->transform()->set_position(Vector3(-4, 5, 0));
        auto b = ::Engine::GameObject::Create("B");
        b->transform()->set_position(Vector3(4, 5, 0));
        auto object = ::Engine::Testing::MakeBox("Glider", Vector3::zero(), Vector3(1, 0.2f, 1), true);
        // Kept inactive until the path is set, so that Start finds both points.
        object->SetActive(false);
        glider = object->AddComponent<Glider>();
        glider->set_Path(a->transform(), b->transform());
        object->SetActive(true);
        ::Engine::Testing::Steps(1);
    }
    Ref<Glider> glider;
};

TEST(GliderTest, SwingsOnItsSineFromBSpeedsUpWhileActiveAndStopsWhenPaused) {
    GliderRig rig;
    // Half the path length on the sine is B: the first physics step puts the glider there.
    EXPECT_NEAR(rig.glider->transform()->position().x, 4.0f, 1e-3f);
    rig.glider->OnActorActivated();
    ::Engine::Testing::Steps(static_cast<int>(1.2f / ::Engine::Time::fixedDeltaTime()));
    // 1.2 s at 5 per second would give 6; the limit holds it at 5.
    EXPECT_FLOAT_EQ(rig.glider->Speed(), 5.0f);
    EXPECT_LT(rig.glider->transform()->position().x, 3.5f) << "back from B towards the middle";
    EXPECT_NEAR(rig.glider->transform()->position().y, 5.0f, 1e-3f);
    rig.glider->OnActorDeactivated();
    ::Engine::Testing::Steps(static_cast<int>(0.6f / ::Engine::Time::fixedDeltaTime()));
    // 0.6 s at 10 per second is more than the 0.5 s needed to stop from 5.
    EXPECT_EQ(rig.glider->Speed(), 0.0f);
}

TEST(GliderTest, OnlyARopeJoiningTwoShotPointsReportsItself) {
    Testing::PlayerRig players;
    players.SpawnPlayer();
    GliderRig rig;
    auto other = Ropes::Testing::FreeBody("Other", Vector3(2, 0, 0));
    int connected = 0;
    rig.glider->RopeConntected.Add([&](const std::shared_ptr<Ropes::RopeConnection>&) { ++connected; });
    // Ends the path motion, so that the glider stays where the test puts it.
    rig.glider->BecameNonKinematic();
    rig.glider->GetComponent<::Engine::Rigidbody>()->set_useGravity(false);
    rig.glider->transform()->set_position(Vector3(-2, 0, 0));
    ::Engine::Physics::SyncTransforms();
    players.ShootAt(Vector3(-2, 0, 0));
    EXPECT_EQ(connected, 0) << "the rope still hangs from the gun";
    players.ShootAt(other->position());
    EXPECT_EQ(connected, 1);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Weapons
