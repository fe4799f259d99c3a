/*
 * Runs a boss on a simulated enemy rig and checks its timing by stepping frames of 0.02 s. SetUp
 * wakes the boss and steps past its taunt, so a test begins with a boss that is already walking.
 * Walking() reads the kinematic switch that taunt and ropes control, while Moving() reads the
 * animator flag that the stun controls; the two are checked separately.
 */
#include "game/enemies/boss.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "game/characters/damage.h"
#include "game/enemies/enemy_test_rig.h"
#include "game/rope/connection_point.h"
#include "game/rope/rope_test_util.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::GameObject;
using ::Engine::HumanoidBone;
using ::Engine::Ref;
using ::Engine::Vector3;

class BossTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Engine::Statics::ResetAll();
        ropes = std::make_unique<Ropes::Testing::RopeRig>(3);
        post = GameObject::Create("Post");
        post->transform()->set_position({0, 1, -3});
        bar = GameObject::Create("BossBar")->AddComponent<Testing::HealthBarProbe>();
        rig = std::make_unique<Testing::EnemyRig>(
            [&](Testing::RagdollCharacter& c) {
                // The durations and the bar are set here, while the rig is being built, so they
                // are in place before the boss is woken below.
                boss = c.root->AddComponent<Boss>();
                boss->set_Durations(1.0f, 2.0f, 2.0f);
                boss->set_HealthBar(bar);
            },
            true);
        boss->OnActorActivated();
        Seconds(1.1f);  // past the taunt
    }
    void TearDown() override {
        // The rig goes first, while the engine statics it was built on still stand.
        rig.reset();
        ::Engine::Statics::ResetAll();
    }

    // Seconds become a whole number of frames: 1.1 s / 0.02 s gives 55. Rounding matters, since a
    // float quotient just under 55 would be cut to 54.
    static void Seconds(float s) { ::Engine::StepFrames(static_cast<int>(std::lround(s / 0.02f)), 0.02); }
    Ropes::ConnectionPoint At(HumanoidBone bone) const {
        return Ropes::ConnectionPoint::FromObject(*rig->Bone(bone));
    }
    // Ties a bone to the post. With finite false the rope plays the part of one still coming from
    // the gun, which must not hold the boss.
    Ref<Ropes::Rope> Tie(HumanoidBone bone, bool finite) {
        Ref<Ropes::Rope> rope = ropes->pool->Get();
        rope->MakeConnection(Ropes::ConnectionPoint::Static(post->transform(), post->transform()->position(),
                                                            Vector3::forward()),
                             At(bone), finite);
        return rope;
    }
    bool Walking() const { return rig->kinematic->MoveInKinematicMode(); }
    bool Moving() const { return rig->animator->GetBool("IsMoving"); }
    void Hit() { (void)rig->damagable->TakeDamage(Damage(10.0f, true, Vector3::zero(), {}, false)); }

    std::unique_ptr<Ropes::Testing::RopeRig> ropes;
    Ref<GameObject> post;
    Ref<Testing::HealthBarProbe> bar;
    std::unique_ptr<Testing::EnemyRig> rig;
    Ref<Boss> boss;
};

TEST_F(BossTest, WakingLinksTheHealthBarAndTauntsBeforeWalking) {
    // Compares addresses: the bar must be linked to the character's own health value, not to a
    // copy.
    EXPECT_EQ(bar->linked, &rig->damagable->Health());
    EXPECT_EQ(bar->max, rig->damagable->MaxHealth());
    EXPECT_FALSE(rig->animator->GetBool("Taunt"));
    EXPECT_TRUE(Walking());

    boss->OnActorActivated();
    EXPECT_TRUE(rig->animator->GetBool("Taunt"));
    EXPECT_FALSE(Walking());
    // The taunt lasts 1 s: at 0.9 s it still blocks walking, and 0.2 s later, at 1.1 s, it is
    // over.
    Seconds(0.9f);
    EXPECT_FALSE(Walking());
    Seconds(0.2f);
    EXPECT_FALSE(rig->animator->GetBool("Taunt"));
    EXPECT_TRUE(Walking());

    boss->OnActorDeactivated();
    EXPECT_EQ(bar->linked, nullptr);
    EXPECT_TRUE(rig->kinematic->KinematicEnabled()) << "damage never ragdolls the boss";
}

TEST_F(BossTest, EachFiniteRopeIsTornOffAfterTheDelayAndWalkingResumesWhenBothAreGone) {
    Ref<Ropes::Rope> first = Tie(HumanoidBone::Spine, true);
    EXPECT_FALSE(Walking());
    Seconds(1.0f);
    Ref<Ropes::Rope> second = Tie(HumanoidBone::LeftUpperLeg, true);
    // The first rope was tied at 0 s and the second at 1 s, so at 2.06 s only the first has passed
    // its 2 s delay. The second is due at 3 s and is checked at 3.06 s.
    Seconds(1.06f);
    EXPECT_FALSE(first->CurrentConnection()) << "torn off 2 s after it was attached";
    EXPECT_TRUE(second->CurrentConnection());
    EXPECT_FALSE(Walking());
    EXPECT_TRUE(rig->animator->GetBool("TearRope"));
    Seconds(1.0f);
    EXPECT_FALSE(second->CurrentConnection());
    EXPECT_TRUE(Walking());
    EXPECT_TRUE(rig->kinematic->KinematicEnabled()) << "ropes never ragdoll the boss";
}

TEST_F(BossTest, ARopeFromTheGunNeitherHoldsNorIsTornAndOneTyingTheBossToItselfIsTornButDoesNotHold) {
    Ref<Ropes::Rope> gunRope = Tie(HumanoidBone::Head, false);
    EXPECT_TRUE(Walking());
    Ref<Ropes::Rope> self = ropes->pool->Get();
    self->MakeConnection(At(HumanoidBone::LeftLowerArm), At(HumanoidBone::RightLowerArm), true);
    EXPECT_TRUE(Walking());
    EXPECT_FALSE(boss->HoldsRope(self));
    Seconds(2.1f);
    EXPECT_FALSE(self->CurrentConnection());
    EXPECT_TRUE(gunRope->CurrentConnection());
    EXPECT_TRUE(boss->HoldsRope(gunRope));
    EXPECT_FALSE(boss->TearOffPending(gunRope));
}

TEST_F(BossTest, DamageKnocksBackAndStunsEachHitRestartingTheStunAndDeathCancelsIt) {
    // Facing +z makes backwards mean a negative z velocity in the check below.
    boss->transform()->set_rotation(::Engine::Quaternion::identity());
    Hit();
    EXPECT_FALSE(Moving());
    const Vector3 v = rig->kinematic->Rigidbody()->velocity();
    EXPECT_GT(v.y, 0.0f);
    EXPECT_LT(v.z, 0.0f) << "pushed backwards";
    EXPECT_TRUE(rig->kinematic->KinematicEnabled());

    Seconds(1.5f);
    Hit();
    // The hits come at 0 s and 1.5 s. At 3 s the first stun alone would have ended (2 s), but the
    // second runs to 3.5 s; the next check is at 3.6 s.
    Seconds(1.5f);
    EXPECT_FALSE(Moving()) << "the second hit restarted the stun";
    Seconds(0.6f);
    EXPECT_TRUE(Moving());

    Hit();
    Seconds(0.5f);
    (void)rig->damagable->TakeDamage(Damage::Infinity());
    EXPECT_FALSE(rig->kinematic->KinematicEnabled()) << "dead, it falls as a ragdoll";
    // Takes the time to 2.5 s after the last hit, past the point where its 2 s stun would have set
    // the boss moving.
    Seconds(2.0f);
    EXPECT_FALSE(Moving());
    EXPECT_FALSE(boss->Stunned());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
