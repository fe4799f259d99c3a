/*
 * Runs both controllers on a full enemy rig with the engine stepping, so the modules, colliders
 * and events they rely on are real. Each fixture builds the equipment and adds the controller
 * through the rig's configure callback, before the rig's first frame. The shield tests end the
 * shielded state by rope and by death; the glider tests cover the seated attack, a double drop and
 * getting up. Expected values are read from the neighbouring modules more than from the
 * controllers.
 */
#include "game/enemies/rider_controllers.h"

#include <gtest/gtest.h>

#include "engine/testing/event_access.h"

#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/member_info.h"
#include "engine/core/type_of.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_test_util.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/damage.h"
#include "game/characters/rig_controller.h"
#include "game/enemies/enemy_test_rig.h"
#include "game/rope/connection_point.h"
#include "game/rope/rope_test_util.h"
#include "game/weapons/player_test_rig.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Vector3;

// A kinematic enemy holding a shield that comes off only with a rope joining two shot points.
class ShieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Engine::Statics::ResetAll();
        rig = std::make_unique<Testing::EnemyRig>(
            [&](Testing::RagdollCharacter& c) {
                // A child of the character's root, so a null parent later shows that the shield
                // has come off.
                shieldObject = GameObject::Create("Shield", c.root->transform().Get());
                shieldObject->transform()->set_localPosition({0, 1, 0.5f});
                shieldObject->AddComponent<::Engine::BoxCollider>()->set_size({0.8f, 1.2f, 0.1f});
                shieldObject->AddComponent<::Engine::Rigidbody>();
                // Added before ShieldEquipment, so it is already on the object when the shield is
                // set up.
                equipment = shieldObject->AddComponent<Weapons::DetachableEquipment>();
                equipment->set_DetachOnFiniteConnection(true);
                shield = shieldObject->AddComponent<Weapons::ShieldEquipment>();
                controller = c.root->AddComponent<ShieldCharacterController>();
                // Init reads the shield once to find its equipment, so it has to be set before the
                // rig takes its first step.
                controller->set_Shield(shield);
            },
            true);
        ::Engine::Step(0.02);
    }
    void TearDown() override {
        // The rig is destroyed before the engine's statics are reset.
        rig.reset();
        ::Engine::Statics::ResetAll();
    }
    // A false result proves that all body colliders are off, a true one only that at least one is
    // on.
    bool AnyBodyColliderOn() const {
        for (const auto& collider : rig->body->ragdoll->PhysicsRig()->Colliders())
            if (collider->enabled()) return true;
        return false;
    }

    std::unique_ptr<Testing::EnemyRig> rig;
    Ref<GameObject> shieldObject;
    Ref<Weapons::DetachableEquipment> equipment;
    Ref<Weapons::ShieldEquipment> shield;
    Ref<ShieldCharacterController> controller;
};

TEST_F(ShieldTest, WhileShieldedOnlyTheShieldTakesRopesAndDamageDoesNotRagdollTheBearer) {
    EXPECT_FALSE(AnyBodyColliderOn());
    EXPECT_TRUE(shieldObject->GetComponent<::Engine::BoxCollider>()->enabled());
    EXPECT_FALSE(rig->kinematic->ActivateOnDamage());
    (void)rig->damagable->TakeDamage(Damage(10.0f, true, Vector3::zero(), {}, false));
    // The hit lands, but with ActivateOnDamage off it leaves the bearer kinematic.
    EXPECT_TRUE(rig->kinematic->KinematicEnabled());

    Ropes::Testing::RopeRig ropes(3);
    auto post = GameObject::Create("Post");
    int detached = 0;
    Weapons::DetachableEquipment::sDetached().Add(
        [&](Weapons::DetachableEquipment&, const Ropes::ConnectedPoint&) { ++detached; });
    auto rope = ropes.pool->Get();
    // The two connections differ only in the last argument: false leaves the shield on, true takes
    // it off.
    rope->MakeConnection(
        Ropes::ConnectionPoint::Static(post->transform(), Vector3(0, 1, -3), Vector3::forward()),
        Ropes::ConnectionPoint::FromObject(*shieldObject), false);
    EXPECT_TRUE(controller->ShieldActive()) << "a rope still hanging from the gun";
    rope->MakeConnection(
        Ropes::ConnectionPoint::Static(post->transform(), Vector3(0, 1, -3), Vector3::forward()),
        Ropes::ConnectionPoint::FromObject(*shieldObject), true);
    EXPECT_FALSE(controller->ShieldActive());
    EXPECT_EQ(detached, 1);
    EXPECT_TRUE(AnyBodyColliderOn());
    EXPECT_TRUE(rig->kinematic->ActivateOnDamage());
    EXPECT_EQ(shieldObject->transform()->parent(), nullptr);
    // The detach path resets poses and plays a hit but does not touch the kinematic mode; only the
    // death path turns that off.
    EXPECT_TRUE(rig->kinematic->KinematicEnabled()) << "alive, it keeps standing";

    // A fresh rope on the loose shield must not raise the detach event again.
    ropes.pool->Get()->MakeConnection(
        Ropes::ConnectionPoint::Static(post->transform(), Vector3(0, 1, -3), Vector3::forward()),
        Ropes::ConnectionPoint::FromObject(*shieldObject), true);
    EXPECT_EQ(detached, 1) << "off once";
}

TEST_F(ShieldTest, ABearerThatDiesShieldedFallsAsARagdollWithItsBodyHittableAndTheShieldInPlace) {
    (void)rig->damagable->TakeDamage(Damage::Infinity());
    // The infinite damage kills at once, and the Died handler ends the setup with dead set to
    // true.
    EXPECT_FALSE(controller->ShieldActive());
    EXPECT_FALSE(rig->kinematic->KinematicEnabled());
    EXPECT_TRUE(AnyBodyColliderOn());
    // Death opens up the body but leaves the equipment alone, so the shield stays a child of the
    // root.
    EXPECT_FALSE(equipment->IsDetached());
    EXPECT_EQ(shieldObject->transform()->parent(), rig->body->root->transform());
}

// A rider with a grenade launcher on a glider swinging between two points, and a player with a
// shoot spot to throw at.
class GliderRiderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Engine::Statics::ResetAll();
        // The player and its shoot spot come before the rider, whose LateInit throws if either is
        // missing. The spot is written into the player's _shootSpot field by name.
        players = std::make_unique<Weapons::Testing::PlayerRig>();
        players->SpawnPlayer();
        auto spot = GameObject::Create("ShootSpot", players->playerObject->transform().Get());
        ::Engine::TypeOf<Weapons::Player>()
            ->FindField("_shootSpot")
            ->Set(::Engine::Instance(*players->player.Get()), ::Engine::Boxed::From(spot->transform()));
        auto a = GameObject::Create("A");
        a->transform()->set_position({-4, 4, 0});
        auto b = GameObject::Create("B");
        b->transform()->set_position({4, 4, 0});
        auto gliderObject = ::Engine::Testing::MakeBox("Glider", Vector3(0, 4, 0), Vector3(1, 0.2f, 1), true);
        // Kept inactive until set_Path has given it both end points.
        gliderObject->SetActive(false);
        glider = gliderObject->AddComponent<Weapons::Glider>();
        glider->set_Path(a->transform(), b->transform());
        gliderObject->SetActive(true);

        auto launcher = GameObject::Create("Launcher");
        launcher->SetActive(false);
        auto weapon = launcher->AddComponent<Weapons::WeaponItemComponent>();
        // Sits on the same object as the weapon, where LateInit looks for it with GetComponent.
        launcher->AddComponent<Weapons::GrenadeThrower>();
        rig = std::make_unique<Testing::EnemyRig>(
            [&](Testing::RagdollCharacter& c) {
                c.root->AddComponent<CharacterFollower>();
                auto combat = c.root->AddComponent<CharacterCombat>();
                combat->set_HandConfigs({}, {true, weapon, false});
                // Added after the combat module, which it looks up as a sibling in Init.
                rider = c.root->AddComponent<GliderCharacterController>();
                rider->set_Glider(glider);
                rider->set_FallTime(1.0f);
            },
            true);
        combat = rig->body->root->GetComponent<CharacterCombat>();
    }
    void TearDown() override {
        // The rider goes first because its grenade thrower holds the player's shoot spot as
        // target.
        rig.reset();
        players.reset();
        ::Engine::Statics::ResetAll();
    }
    // Rounds to whole frames: 0.9 s gives 45 and 2.1 s gives 105. The added 0.5 keeps a quotient
    // just under a whole number from losing a frame.
    static void Seconds(float s) { ::Engine::StepFrames(static_cast<int>(s / 0.02f + 0.5f), 0.02); }

    std::unique_ptr<Weapons::Testing::PlayerRig> players;
    Ref<Weapons::Glider> glider;
    std::unique_ptr<Testing::EnemyRig> rig;
    Ref<GliderCharacterController> rider;
    Ref<CharacterCombat> combat;
};

TEST_F(GliderRiderTest, TheRiderSitsOnItsGliderThrowsAtTheShootSpotAndDoesNotFightCloseWhileThere) {
    EXPECT_TRUE(rider->OnGlider());
    // MountCharacter is handed the root's transform in LateInit, and the glider has become its
    // parent.
    EXPECT_EQ(rig->body->root->transform()->parent(), glider->transform());
    EXPECT_FALSE(combat->AttackCloseToTarget());
    EXPECT_FALSE(rig->kinematic->MoveInKinematicMode());
    EXPECT_TRUE(rig->kinematic->Rigidbody()->isKinematic());
    ASSERT_TRUE(rider->GrenadeThrower());

    rider->OnActorActivated();
    // One attack at most falls into this time, since the next wait lasts at least 5 s.
    Seconds(2.1f);  // past the first attack's delay, 1 to 2 s
    EXPECT_TRUE(rig->animator->GetBool("Attack"));
    EXPECT_TRUE(glider->Paused) << "the glider holds still for the throw";
    // The rig's clips carry nothing but a name, so the test raises the attack event itself; the
    // rider's handler then releases the glider.
    rig->animator->GetComponent<CharacterCombatReciever>()->OnAttack();
    EXPECT_FALSE(glider->Paused);
}

TEST_F(GliderRiderTest, TwoDropCausesInOneFrameDropOnceAndARiderKilledWhileFallingDoesNotGetUp) {
    int modeChanges = 0;
    rig->kinematic->KinematicModeChanged.Add([&](bool) { ++modeChanges; });
    rider->TryDisableGliderSetup();
    // The first drop switches the mode on and off itself, so the count is taken after it and only
    // further changes would show.
    const int changes = modeChanges;
    ::Engine::Testing::RaiseAsOwner(rig->kinematic->RagdollActivatedFromDamage);
    EXPECT_EQ(modeChanges, changes) << "the second cause finds the rider already off";
    EXPECT_FALSE(rider->OnGlider());
    EXPECT_TRUE(combat->AttackCloseToTarget());
    EXPECT_EQ(rig->body->root->transform()->parent(), nullptr);
    // The dropped glider is now moved by physics and falls too.
    EXPECT_FALSE(glider->GetComponent<::Engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(rig->body->ragdoll->BalanceEnabled());

    (void)rig->damagable->TakeDamage(Damage::Infinity());
    // Runs past the 1 s fall time, so GetUp has been called and has returned at its check for
    // death.
    Seconds(1.2f);
    EXPECT_FALSE(rig->body->ragdoll->BalanceEnabled()) << "dead riders stay down";
    EXPECT_FALSE(rig->kinematic->MoveInKinematicMode());
}

TEST_F(GliderRiderTest, AFallenRiderGetsUpAfterItsFallTime) {
    rider->TryDisableGliderSetup();
    // 45 frames, short of the 50 that make up the fall time.
    Seconds(0.9f);
    EXPECT_FALSE(rig->body->ragdoll->BalanceEnabled());
    // At 55 frames in total GetUp has run and turned balance and kinematic movement back on.
    Seconds(0.2f);
    EXPECT_TRUE(rig->body->ragdoll->BalanceEnabled());
    EXPECT_TRUE(rig->kinematic->MoveInKinematicMode());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
