#include "game/enemies/rider_controllers.h"

#include <gtest/gtest.h>

#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/damage.h"
#include "game/characters/rig_controller.h"
#include "game/enemies/enemy_test_rig.h"
#include "game/rope/connection_point.h"
#include "game/rope/rope_test_util.h"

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
                shieldObject = GameObject::Create("Shield", c.root->transform().Get());
                shieldObject->transform()->set_localPosition({0, 1, 0.5f});
                shieldObject->AddComponent<::Engine::BoxCollider>()->set_size({0.8f, 1.2f, 0.1f});
                shieldObject->AddComponent<::Engine::Rigidbody>();
                equipment = shieldObject->AddComponent<Weapons::DetachableEquipment>();
                equipment->set_DetachOnFiniteConnection(true);
                shield = shieldObject->AddComponent<Weapons::ShieldEquipment>();
                controller = c.root->AddComponent<ShieldCharacterController>();
                controller->set_Shield(shield);
            },
            true);
        ::Engine::Step(0.02);
    }
    void TearDown() override {
        rig.reset();
        ::Engine::Statics::ResetAll();
    }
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
    EXPECT_TRUE(rig->kinematic->KinematicEnabled());

    Ropes::Testing::RopeRig ropes(3);
    auto post = GameObject::Create("Post");
    int detached = 0;
    Weapons::DetachableEquipment::sDetached().Add(
        [&](Weapons::DetachableEquipment&, const Ropes::ConnectedPoint&) { ++detached; });
    auto rope = ropes.pool->Get();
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
    EXPECT_TRUE(rig->kinematic->KinematicEnabled()) << "alive, it keeps standing";

    ropes.pool->Get()->MakeConnection(
        Ropes::ConnectionPoint::Static(post->transform(), Vector3(0, 1, -3), Vector3::forward()),
        Ropes::ConnectionPoint::FromObject(*shieldObject), true);
    EXPECT_EQ(detached, 1) << "off once";
}

TEST_F(ShieldTest, ABearerThatDiesShieldedFallsAsARagdollWithItsBodyHittableAndTheShieldInPlace) {
    (void)rig->damagable->TakeDamage(Damage::Infinity());
    EXPECT_FALSE(controller->ShieldActive());
    EXPECT_FALSE(rig->kinematic->KinematicEnabled());
    EXPECT_TRUE(AnyBodyColliderOn());
    EXPECT_FALSE(equipment->IsDetached());
    EXPECT_EQ(shieldObject->transform()->parent(), rig->body->root->transform());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
