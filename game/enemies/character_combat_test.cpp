/*
 * Checks follower and combat together on a simulated rig, with a probe as target that records the
 * hits it takes. Build assembles the fighter, a frame step lets the follower measure, and Strike
 * then stands in for the animation clip's event. Because the distance is stored by the follower's
 * Update, a test that moves the target steps a frame before striking.
 */
#include "game/enemies/character_combat.h"

#include <gtest/gtest.h>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "game/characters/damage.h"
#include "game/enemies/enemy_test_rig.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::GameObject;
using ::Engine::HumanoidBone;
using ::Engine::Ref;
using ::Engine::Vector3;

class CharacterCombatTest : public ::testing::Test {
protected:
    void SetUp() override { ::Engine::Statics::ResetAll(); }
    void TearDown() override { ::Engine::Statics::ResetAll(); }

    // A fighter at the origin whose follower tracks a probe at `targetAt`.
    void Build(CharacterCombat::HandConfig left, CharacterCombat::HandConfig right, Vector3 targetAt,
               const Testing::EnemyRig::Configure& extra = {}) {
        auto targetObject = GameObject::Create("Target");
        targetObject->transform()->set_position(targetAt);
        target = targetObject->AddComponent<Testing::TargetProbe>();
        // Targets, hand configs and radius are set while the rig is being built, since
        // CharacterCombat::Init copies the configs and spawns weapons from them. The extra step
        // runs last, so it can still add bones that Init will look up.
        rig = std::make_unique<Testing::EnemyRig>([&](Testing::RagdollCharacter& c) {
            follower = c.root->AddComponent<CharacterFollower>();
            follower->set_Target(targetObject->transform());
            combat = c.root->AddComponent<CharacterCombat>();
            combat->set_HandConfigs(left, right);
            combat->set_AttackRadius(1.0f);
            if (extra) extra(c);
        });
    }
    // Fires the receiver directly, so a strike lands at a chosen moment and not when a clip
    // reaches it.
    void Strike() { rig->animator->GetComponent<CharacterCombatReciever>()->OnAttack(); }

    std::unique_ptr<Testing::EnemyRig> rig;
    Ref<Testing::TargetProbe> target;
    Ref<CharacterFollower> follower;
    Ref<CharacterCombat> combat;
};

TEST_F(CharacterCombatTest, EveryEligibleHandAttacksLeftThenRight) {
    struct Case {
        bool leftBare, rightBare, attacks, leftArmAtEnd;
    };
    // LeftArm shows the last hand that asked. With both hands bare the left sets it and the right
    // clears it; with only the left it stays set; with neither no attack is made and it stays
    // false.
    for (const Case c :
         {Case{true, true, true, false}, Case{true, false, true, true}, Case{false, false, false, false}}) {
        // The target stands 5 away with a radius of 1, which does not matter here: TryAttack
        // itself does not look at range.
        Build({false, {}, c.leftBare}, {false, {}, c.rightBare}, {0, 0, 5});
        EXPECT_EQ(combat->TryAttack(), c.attacks);
        EXPECT_EQ(rig->animator->GetBool("Attack"), c.attacks);
        EXPECT_EQ(rig->animator->GetBool("LeftArm"), c.leftArmAtEnd) << "the right hand asks last";
        ::Engine::Statics::ResetAll();
    }
}

TEST_F(CharacterCombatTest, TheFollowerMeasuresTheTargetAndTurnsTheBodyTowardsIt) {
    // The offset (3, 0, 4) has length 5, so the facing should be (3/5, 0, 4/5) = (0.6, 0, 0.8).
    Build({}, {}, {3, 0, 4});
    ::Engine::Step(0.02);
    EXPECT_NEAR(follower->DistanceToTarget(), 5.0f, 1e-3f);
    const Vector3 facing = follower->Ragdoll()->TargetRotation() * Vector3::forward();
    EXPECT_NEAR(facing.x, 0.6f, 1e-3f);
    EXPECT_NEAR(facing.z, 0.8f, 1e-3f);
    // No frame is stepped after this: the distance must turn infinite at once, although a measured
    // 5 is still stored.
    follower->set_Target(nullptr);
    EXPECT_EQ(follower->DistanceToTarget(), std::numeric_limits<float>::infinity());
}

TEST_F(CharacterCombatTest, InRangeTheFighterAttacksEachFrameAndTheStrikeKillsOnlyWhileTheTargetIsNear) {
    // Only the left hand may strike bare-handed, and 0.5 lies within the radius of 1.
    Build({false, {}, true}, {}, {0, 0, 0.5f});
    combat->set_AttackCloseToTarget(true);
    ::Engine::Step(0.02);
    EXPECT_TRUE(rig->animator->GetBool("Attack"));
    Strike();
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_TRUE(std::isinf(target->hits[0].Amount));
    EXPECT_EQ(target->hits[0].Dealer, Ref<IDamagable>(rig->damagable));

    target->transform()->set_position({0, 0, 3});  // steps back before the blow lands
    ::Engine::Step(0.02);
    // The distance is now 3, beyond the radius of 1, so the strike of a swing already begun must
    // miss.
    Strike();
    EXPECT_EQ(target->hits.size(), 1u);

    // Back in range and measured again, so only the fighter's death can explain the missing hit
    // below.
    target->transform()->set_position({0, 0, 0.5f});
    ::Engine::Step(0.02);
    (void)rig->damagable->TakeDamage(Damage::Infinity());
    Strike();
    EXPECT_EQ(target->hits.size(), 1u) << "a dead fighter's clip still reaches its strike";
    EXPECT_FALSE(combat->TryAttack());
}

TEST_F(CharacterCombatTest, ATargetWithTwoProvidersIsStruckOncePerProvider) {
    Build({false, {}, true}, {}, {0, 0, 0.5f});
    // Both probes sit on the same object, so one strike should reach each of them once.
    target->gameObject()->AddComponent<Testing::TargetProbe>();
    combat->set_AttackCloseToTarget(true);
    ::Engine::Step(0.02);
    Strike();
    std::size_t total = 0;
    for (const auto& probe : target->GetComponents<Testing::TargetProbe>()) total += probe->hits.size();
    EXPECT_EQ(total, 2u);
}

TEST_F(CharacterCombatTest, ASpawnedWeaponSitsOnItsHandsHolderPointAndGoesWhenRemoved) {
    auto templateObject = GameObject::Create("Club");
    // An odd scale on the template shows that spawning resets it to one.
    templateObject->transform()->set_localScale({2, 2, 2});
    auto weapon = templateObject->AddComponent<Weapons::WeaponItemComponent>();
    Ref<GameObject> point;
    Build({}, {true, weapon, false}, {0, 0, 5}, [&](Testing::RagdollCharacter& c) {
        const auto lowerArm = c.physicsBones.at(HumanoidBone::RightLowerArm);
        auto hand = GameObject::Create("RightHand", lowerArm.Get());
        hand->transform()->set_localPosition({0, -0.25f, 0});
        // Registers the new object as the right hand bone, which is how FindHolder gets to it and
        // then to the grip below it.
        lowerArm->GetComponentInParent<::Engine::Animator>(true)->SetBoneTransform(HumanoidBone::RightHand,
                                                                                   hand->transform());
        point = GameObject::Create("Grip", hand->transform().Get());
        // The grip is moved off the hand, so a weapon placed on the bare bone would be at a
        // different spot.
        point->transform()->set_localPosition({0.1f, -0.05f, 0.05f});
        point->AddComponent<WeaponHolderPoint>();
    });
    auto held = combat->RightHand().Weapon;
    ASSERT_TRUE(held);
    EXPECT_FALSE(combat->LeftHand().Weapon);
    EXPECT_EQ(held->transform()->parent(), point->transform());
    EXPECT_EQ(held->transform()->localPosition(), Vector3::zero());
    EXPECT_EQ(held->transform()->localRotation(), ::Engine::Quaternion::identity());
    EXPECT_EQ(held->transform()->localScale(), Vector3::one());
    EXPECT_EQ(held->Damagable(), Ref<IDamagable>(rig->damagable));
    EXPECT_EQ(combat->EnumerateWeapons().size(), 1u);
    // Left is 0 and Right is 1, so 2 is the first value past the valid ones.
    EXPECT_THROW(combat->TypeToHand(static_cast<CharacterCombat::HandType>(2)),
                 ::Engine::ArgumentOutOfRangeException);

    // The frame stepped next lets the destruction take effect, after which the hand's ref reads as
    // empty.
    combat->RemoveWeapon(combat->RightHand());
    ::Engine::Step(0.02);
    EXPECT_FALSE(combat->RightHand().Weapon);
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
