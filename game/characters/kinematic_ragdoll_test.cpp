// The kinematic ragdoll's modes, push and speed cap, and collider ignore groups.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_test_util.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/character_kinematic_ragdoll.h"
#include "game/characters/colliders_ignore_group.h"
#include "game/characters/damagable_character.h"
#include "game/characters/ragdoll_test_rig.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::Ref;
using ::Engine::Vector3;

// Fixture around one ragdoll character with a body, a capsule and animator parameters. Tests call
// Make themselves because the damage option has to be set before the character wakes; raised
// events are recorded in modes and activations.
class KinematicRagdollTest : public ::testing::Test {
protected:
    void Make(bool activateOnDamage = true) {
        ::Engine::Statics::ResetAll();
        // The callback runs while the root is inactive, so the collider and the option are in
        // place when the components wake.
        character = std::make_unique<Testing::RagdollCharacter>([&](Testing::RagdollCharacter& c) {
            body = c.root->AddComponent<::Engine::Rigidbody>();
            collider = c.root->AddComponent<::Engine::CapsuleCollider>();
            damagable = c.root->AddComponent<DamagableCharacter>();
            auto controller = ::Engine::ConfigAsset::CreateInstance<::Engine::RuntimeAnimatorController>();
            controller->parameters.push_back(
                {"IsMoving", ::Engine::AnimatorControllerParameterType::Bool, 0, 0, false});
            controller->parameters.push_back(
                {"Speed", ::Engine::AnimatorControllerParameterType::Float, 0, 0, false});
            c.root->AddComponent<AnimationsController>()->set_Controller(controller);
            kinematic = c.root->AddComponent<CharacterKinematicRagdoll>();
            kinematic->set_KinematicCollider(collider);
            kinematic->set_ActivateOnDamage(activateOnDamage);
        });
        ::Engine::Step(0.02);
        // Subscribed after the first step, so events raised while the character starts up are not
        // recorded.
        kinematic->KinematicModeChanged.Add([this](bool v) { modes.push_back(v); });
        kinematic->RagdollActivatedFromDamage.Add([this] { ++activations; });
    }

    std::unique_ptr<Testing::RagdollCharacter> character;
    Ref<::Engine::Rigidbody> body;
    Ref<::Engine::CapsuleCollider> collider;
    Ref<DamagableCharacter> damagable;
    Ref<CharacterKinematicRagdoll> kinematic;
    std::vector<bool> modes;
    int activations = 0;
};

// Checks both sides of the handover: gravity, the collider and the X and Z rotation locks belong
// to the kinematic mode, and all of them are off once the ragdoll's physics runs.
TEST_F(KinematicRagdollTest, StartsKinematicAndTheFirstHitHandsOverToPhysics) {
    Make();
    EXPECT_TRUE(kinematic->KinematicEnabled());
    EXPECT_FALSE(character->ragdoll->PhysicsEnabled());
    EXPECT_TRUE(body->useGravity());
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(static_cast<int>(body->constraints()),
              static_cast<int>(::Engine::RigidbodyConstraints::FreezeRotationX) |
                  static_cast<int>(::Engine::RigidbodyConstraints::FreezeRotationZ));
    kinematic->set_KinematicEnabled(true);
    EXPECT_TRUE(modes.empty()) << "no change, no event";

    // The first hit switches the mode and the second finds it already switched, so modes holds a
    // single false while activations reaches 2.
    damagable->TakeDamage(Damage(1, true, {}, nullptr, false));
    damagable->TakeDamage(Damage(1, true, {}, nullptr, false));
    EXPECT_EQ(modes, std::vector<bool>{false});
    EXPECT_EQ(activations, 2) << "raised for every hit, the mode changes once";
    EXPECT_TRUE(character->ragdoll->PhysicsEnabled());
    EXPECT_TRUE(character->ragdoll->RootJoint());
    EXPECT_FALSE(body->useGravity());
    EXPECT_FALSE(collider->enabled());
    EXPECT_EQ(body->constraints(), ::Engine::RigidbodyConstraints::None);
}

// With the option off, a hit must neither change the mode nor raise the activation event.
TEST_F(KinematicRagdollTest, WithoutActivationOnDamageItStaysKinematic) {
    Make(false);
    damagable->TakeDamage(Damage(1, true, {}, nullptr, false));
    EXPECT_TRUE(kinematic->KinematicEnabled());
    EXPECT_EQ(activations, 0);
}

TEST_F(KinematicRagdollTest, OnlyAMovingKinematicCharacterIsPushedTowardsItsFacing) {
    Make();
    // With gravity off and the velocity zeroed, the speed measured later comes from the push.
    body->set_useGravity(false);
    body->set_velocity(Vector3::zero());
    ::Engine::StepFrames(5, 0.02);
    EXPECT_LT(body->velocity().magnitude(), 1e-3f) << "standing still";
    // From here the character counts as moving; five steps of 0.02 s, a tenth of a second, must
    // give more than 1 along z.
    kinematic->OnActorActivated();
    ::Engine::StepFrames(5, 0.02);
    EXPECT_GT(body->velocity().z, 1.0f) << "a TargetRotation never set faces the identity";
    kinematic->OnActorDeactivated();
    // Once deactivated the body may coast or slow down, but three more steps must not add speed
    // beyond the small tolerance.
    const Vector3 before = body->velocity();
    ::Engine::StepFrames(3, 0.02);
    EXPECT_LE(body->velocity().magnitude(), before.magnitude() + 1e-3f);
}

// The length of the whole vector decides whether the cap applies, yet y is left alone so that a
// fall keeps its speed. The result can therefore still be longer than the cap.
TEST(KinematicSpeedCapTest, OnlyTheHorizontalPartIsScaled) {
    struct Case {
        Vector3 in, out;
    };
    // Chosen so that (0, 4, z) has length sqrt(16 + 20) = 6. Against a cap of 5 the factor is 5/6,
    // which takes z from about 4.47 to 3.73. (3, 0, 4) is exactly 5 long and stays; (0, -9, 0) is
    // over the cap but has no horizontal part to scale.
    const float z = std::sqrt(20.0f);
    const Case cases[] = {
        {{0, 4, z}, {0, 4, z * 5.0f / 6.0f}},
        {{3, 0, 4}, {3, 0, 4}},
        {{0, -9, 0}, {0, -9, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 got = CharacterKinematicRagdoll::CapVelocity(c.in, 5.0f);
        EXPECT_NEAR(got.x, c.out.x, 1e-4f);
        EXPECT_NEAR(got.y, c.out.y, 1e-4f);
        EXPECT_NEAR(got.z, c.out.z, 1e-4f);
    }
}

// The bool says whether the earlier list is dropped first: false adds to it, true restores the old
// pairs before taking the new ones.
TEST(CollidersIgnoreGroupTest, ListsAddUpUntilAResetBringsTheOldOnesBack) {
    auto holder = ::Engine::Testing::MakeBox("Weapon", Vector3::zero(), Vector3::one(), true);
    auto group = holder->AddComponent<CollidersIgnoreGroup>();
    group->Awake();
    const Ref<::Engine::Collider> own = holder->GetComponent<::Engine::Collider>();
    auto a = ::Engine::Testing::MakeBox("A", Vector3::zero(), Vector3::one(), false)
                 ->GetComponent<::Engine::Collider>();
    auto b = ::Engine::Testing::MakeBox("B", Vector3::zero(), Vector3::one(), false)
                 ->GetComponent<::Engine::Collider>();
    group->SetCollidersIgnoreMatrix({a}, false);
    group->SetCollidersIgnoreMatrix({b}, false);
    EXPECT_TRUE(::Engine::Physics::GetIgnoreCollision(own, a));
    EXPECT_TRUE(::Engine::Physics::GetIgnoreCollision(own, b));
    group->SetCollidersIgnoreMatrix({b}, true);
    EXPECT_FALSE(::Engine::Physics::GetIgnoreCollision(own, a));
    EXPECT_TRUE(::Engine::Physics::GetIgnoreCollision(own, b));
    EXPECT_EQ(group->IgnoredColliders().size(), 1u);
    ::Engine::Object::DestroyImmediate(b->gameObject().Get());
    group->ResetIgnoreMatrixAndClearColliders();  // a destroyed collider is skipped
    EXPECT_TRUE(group->IgnoredColliders().empty());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
