/*
 * Drives the controller through a test rig that spawns the player, shoots at world positions and
 * runs frames. Shots work in pairs: the first leaves a half-made rope on the gun, the second
 * finishes it and clears the gun's reference, so the number of ShootAt calls sets the state a case
 * starts from. Several cases then end a rope early, by the rope limit, by direct destruction or by
 * a change of equipment, and check what the controller and the gun still hold.
 */
#include "game/weapons/player_weapon_controller.h"

#include <gtest/gtest.h>

#include "engine/haptics/haptics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/weapons/player_test_rig.h"
#include "studio/tweening/tween_engines.h"

namespace Game::Scripts::Runtime::Weapons {
namespace {

using ::Engine::Ref;
using ::Engine::Vector3;
using Ropes::Rope;
using Testing::PlayerRig;

// GoogleTest builds a new fixture for each case, so ropes, bodies and inventory changes made
// through these members start afresh. The three bodies lie in different directions from the
// origin, which lets a case pick its target by position alone.
class PlayerWeaponControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        a = Ropes::Testing::FreeBody("A", Vector3(-2, 0, 0));
        b = Ropes::Testing::FreeBody("B", Vector3(2, 0, 0));
        c = Ropes::Testing::FreeBody("C", Vector3(0, 2, 0));
    }

    // Declared before the bodies, so it is constructed before SetUp creates them and destroyed
    // after their references are released.
    PlayerRig rig;
    Ref<::Engine::Rigidbody> a, b, c;
};

TEST_F(PlayerWeaponControllerTest, EquippedHandAndGunAreMountedFromTheInventory) {
    rig.SpawnPlayer();
    auto hand = rig.controller->CurrentHand();
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->ItemSource().Get(), rig.hand.Get());
    ASSERT_TRUE(rig.controller->CurrentGun());
    EXPECT_EQ(rig.controller->CurrentGun()->ItemComponent()->WeaponSource().Get(), rig.gun.Get());
    EXPECT_EQ(rig.controller->CurrentGun()->transform()->parent(),
              hand->GetGunHolder(::Engine::HumanoidBone::RightHand));
}

// The first body hit becomes end B of the connection and the second becomes end A. Both shots work
// on one rope, so the active count stays at 1 while the request count and the haptics reach 2.
TEST_F(PlayerWeaponControllerTest, FirstReleaseAnchorsSecondCompletesAndTheRopePullsTheBodiesTogether) {
    rig.SpawnPlayer();
    int requested = 0;
    PlayerWeaponController::ShootRequested().Add([&] { ++requested; });
    Ref<GunComponent> gun = rig.controller->CurrentGun();

    rig.ShootAt(a->position());
    ASSERT_TRUE(gun->CurrentRope());
    // Kept here because the second shot clears the gun's reference, and the finished rope is
    // inspected after that.
    Ref<Rope> rope = gun->CurrentRope();
    EXPECT_FALSE(rope->IsFiniteConnection());
    EXPECT_FALSE(rope->AttractionEnabled());
    EXPECT_EQ(rope->CurrentConnection()->B().OriginalPoint.Rigidbody, a);
    EXPECT_EQ(rig.controller->ActiveRopeCount(), 1);

    rig.ShootAt(b->position());
    EXPECT_FALSE(gun->CurrentRope());
    EXPECT_TRUE(rope->IsFiniteConnection());
    EXPECT_TRUE(rope->AttractionEnabled());
    EXPECT_EQ(rope->CurrentConnection()->A().OriginalPoint.Rigidbody, b);
    EXPECT_EQ(rope->CurrentConnection()->B().OriginalPoint.Rigidbody, a);
    EXPECT_EQ(rig.controller->ActiveRopeCount(), 1);
    EXPECT_EQ(requested, 2);
    EXPECT_EQ(::Engine::Haptics::Played(),
              (std::vector<::Engine::HapticTypes>{::Engine::HapticTypes::LightImpact,
                                                  ::Engine::HapticTypes::LightImpact}));

    // The bodies were created 4 units apart. Requiring a loss of more than 0.5 shows a real pull,
    // not a small drift.
    const float before = (b->position() - a->position()).magnitude();
    PlayerRig::Frames(150);
    EXPECT_LT((b->position() - a->position()).magnitude(), before - 0.5f);
}

// With a limit of 2, shots at a and b finish the first rope, and shots at b and c finish the
// second. The fifth shot starts a third rope, so the first is dropped and the count stays at 2.
// The half-made rope counts towards the limit and sits at the back of the queue.
TEST_F(PlayerWeaponControllerTest, TooManyRopesEvictTheOneWhoseLatestShotIsOldest) {
    rig.SpawnPlayer(2);
    rig.ShootAt(a->position());
    rig.ShootAt(b->position());
    Ref<Rope> first = rig.controller->RopesOldestFirst().front();
    rig.ShootAt(b->position());
    rig.ShootAt(c->position());
    EXPECT_EQ(rig.controller->ActiveRopeCount(), 2);
    rig.ShootAt(c->position());  // a third rope: the first one goes
    EXPECT_EQ(rig.controller->ActiveRopeCount(), 2);
    EXPECT_FALSE(first->CurrentConnection());
    EXPECT_EQ(rig.controller->RopesOldestFirst().back(), rig.controller->CurrentGun()->CurrentRope());
}

TEST_F(PlayerWeaponControllerTest, ReleasesThatDoNotShoot) {
    rig.SpawnPlayer();
    int requested = 0;
    PlayerWeaponController::ShootRequested().Add([&] { ++requested; });
    rig.ShootAt(Vector3(0, -3, 0));  // empty space
    rig.controller->CanShoot = false;
    rig.ShootAt(a->position());
    // Shooting is allowed again before the lock is set, so the last release is stopped by
    // LockShoot alone.
    rig.controller->CanShoot = true;
    rig.controller->LockShoot = true;
    rig.ShootAt(a->position());
    EXPECT_EQ(requested, 0);
    EXPECT_TRUE(::Engine::Haptics::Played().empty());
    EXPECT_EQ(rig.controller->ActiveRopeCount(), 0);
    EXPECT_FALSE(rig.controller->CurrentGun()->CurrentRope());
}

// The second weight is read straight after the second shot, with no Frames call between. A value
// below the one reached after 20 frames therefore means that the animation went back instead of
// carrying on.
TEST_F(PlayerWeaponControllerTest, TheShotBlendShapeRestartsFromItsStartOnEveryShot) {
    ::Tarnwick::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
    rig.SpawnPlayer();
    auto renderer = ::Engine::GameObject::Create("GunMesh")->AddComponent<::Engine::SkinnedMeshRenderer>();
    ::Tarnwick::Tweening::Runtime::BaseTweenData timing;
    timing.duration = 1.0f;
    rig.controller->CurrentGun()->set_BlendShapeFeedback(renderer, 2, timing);
    rig.ShootAt(a->position());
    PlayerRig::Frames(20);
    const float grown = renderer->GetBlendShapeWeight(2);
    EXPECT_GT(grown, 20.0f);
    rig.ShootAt(b->position());
    EXPECT_LT(renderer->GetBlendShapeWeight(2), grown);
}

TEST_F(PlayerWeaponControllerTest, RopeDestroyedElsewhereFreesItsPlaceAtOnce) {
    rig.SpawnPlayer();
    rig.ShootAt(a->position());
    rig.ShootAt(b->position());
    // Taken from the controller's queue, as the gun no longer refers to a finished rope. No frames
    // run between the destruction and the checks, so the bookkeeping has to be updated within the
    // call itself.
    Ref<Rope> rope = rig.controller->RopesOldestFirst().front();
    rope->DestroyConnectionAndReturnToPool();
    EXPECT_EQ(rig.controller->ActiveRopeCount(), 0);
    EXPECT_TRUE(rig.controller->RopesOldestFirst().empty());
}

// The gun must drop its own reference too. If it kept the destroyed rope, the shot at b would
// count as a second shot; the unfinished connection at the end shows that a new rope was begun.
TEST_F(PlayerWeaponControllerTest, HalfMadeRopeDestroyedByAHazardMakesTheNextShotAFirstShot) {
    rig.SpawnPlayer();
    Ref<GunComponent> gun = rig.controller->CurrentGun();
    rig.ShootAt(a->position());
    gun->CurrentRope()->DestroyConnectionAndReturnToPool();
    EXPECT_FALSE(gun->CurrentRope());
    rig.ShootAt(b->position());
    ASSERT_TRUE(gun->CurrentRope());
    EXPECT_FALSE(gun->CurrentRope()->IsFiniteConnection());
}

TEST_F(PlayerWeaponControllerTest, ChangingHandOrWeaponMidRopeLeavesNoRopeOnADestroyedGun) {
    rig.SpawnPlayer();
    // The second pass goes on with the hand and gun that the first pass mounted, so the weapon
    // change is tested on the other hand.
    for (bool changeHand : {true, false}) {
        SCOPED_TRACE(changeHand ? "hand" : "weapon");
        Ref<GunComponent> oldGun = rig.controller->CurrentGun();
        rig.ShootAt(a->position());
        Ref<Rope> rope = oldGun->CurrentRope();
        ASSERT_TRUE(rope);
        if (changeHand) {
            Items::ItemExtensions::Equip(Ref<Items::Item>(rig.otherHand), *rig.inventory);
        } else {
            // The same gun item goes back in, so the slot is emptied first; the old component must
            // still be destroyed and a new one mounted.
            rig.inventory->Equipped().Weapon.set_Item({});
            rig.inventory->Equipped().Weapon.set_Item(rig.gun);
        }
        PlayerRig::Frames(2);
        // A reference to a destroyed object tests false. The rope differs: its object lives on,
        // inactive and without a connection, so it can still be read below.
        EXPECT_FALSE(oldGun);
        EXPECT_FALSE(rope->CurrentConnection());
        EXPECT_FALSE(rope->gameObject()->activeSelf());
        EXPECT_EQ(rig.controller->ActiveRopeCount(), 0);
        ASSERT_TRUE(rig.controller->CurrentGun());
        EXPECT_FALSE(rig.controller->CurrentGun()->CurrentRope());
        PlayerRig::Frames(10);
    }
}

TEST_F(PlayerWeaponControllerTest, EquippedHandSurvivesARestart) {
    rig.SpawnPlayer();
    Items::ItemExtensions::Equip(Ref<Items::Item>(rig.otherHand), *rig.inventory);
    // Both saves come before the player is destroyed and the rig boots again, since the second
    // spawn has to find the equipped hand in the saved state.
    rig.items->Save();
    rig.inventory->Save();
    ::Engine::Object::Destroy(rig.playerObject.Get());
    PlayerRig::Frames(1);
    rig.Boot();
    rig.SpawnPlayer();
    EXPECT_EQ(rig.controller->CurrentHand()->ItemSource().Get(), rig.otherHand.Get());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Weapons
