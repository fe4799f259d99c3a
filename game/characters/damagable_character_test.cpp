/*
 * Runs a DamagableCharacter on a ragdoll test rig and checks how hits, broken bones and registered
 * hits turn into lost health, death and events. A test calls Make, which builds and configures the
 * character, steps one frame and then subscribes the handlers that write to the shared log. The
 * test then drives TakeDamage, OnJointBreak or RegisterHit directly and reads back health, results
 * and event order. Time moves only through Engine::Step, so the invulnerability delay is measured
 * in exact steps.
 */
#include "game/characters/damagable_character.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/time.h"
#include "engine/physics/fixed_joint.h"
#include "engine/render/renderer.h"
#include "game/characters/ragdoll_test_rig.h"
#include "game/characters/rig_controller.h"
#include "game/characters/world_damage_source.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::GameObject;
using ::Engine::HumanoidBone;
using ::Engine::Ref;
using ::Engine::Vector3;
using Testing::RagdollCharacter;
using Strings = std::vector<std::string>;
constexpr float kInf = std::numeric_limits<float>::infinity();

// A dealer that only carries a team.
class TeamDealer : public ::Engine::ScriptBehaviour, public IDamagable {
    ENGINE_TYPE_PLAIN(TeamDealer, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Characters.Testing.TeamDealer", "Game.Scripts")

public:
    bool Dead() const override { return false; }
    Ref<Team> GetTeam() const override { return team; }
    Vector3 GetDamagablePosition() const override { return Vector3::zero(); }
    DamageResult TakeDamage(const Damage& damage) override { return DamageResult::Fail(damage); }
    Ref<IDamagable> GetDamagable() override { return this; }
    // Assigned by the test after creation; it decides which multipliers apply to the hits this
    // dealer is named in.
    Ref<Team> team;
};

// A ragdoll character with a damagable module, started by one frame.
class DamagableCharacterTest : public ::testing::Test {
protected:
    // configure runs while the rig is being built, before the first frame, so settings such as the
    // team or ignored bones are in place when the character starts. A test may call Make again:
    // the new rig is built first, then the old one is destroyed by the assignment, and damagable
    // already points at the new character.
    void Make(const std::function<void(DamagableCharacter&)>& configure = {}, Vector3 scale = {1, 1, 1}) {
        rig = std::make_unique<RagdollCharacter>(
            [&](RagdollCharacter& c) {
                damagable = c.root->AddComponent<DamagableCharacter>();
                if (configure) configure(*damagable);
            },
            scale);
        ::Engine::Step(0.02);
        // Subscribing after the step keeps whatever is raised during start-up out of the log.
        damagable->Damaged.Add([this](const DamageResult&) { log.push_back("Damaged"); });
        // The text records whether Dead() already holds while Died is being raised, so a handler
        // that asks the character gets the final state.
        damagable->Died.Add(
            [this](const DamageResult&) { log.push_back(damagable->Dead() ? "Died dead" : "Died"); });
        DamagableCharacter::sDamaged().Add([this](const DamageResult&) { log.push_back("sDamaged"); });
        // The static event also passes the character; comparing addresses shows that it is the one
        // under test.
        DamagableCharacter::sDied().Add([this](DamagableCharacter& c, const DamageResult&) {
            log.push_back(&c == damagable.Get() ? "sDied" : "sDied other");
        });
    }

    // The hit sits at the origin and is not critical. Without a dealer there is no attacking team,
    // so the amount is not scaled.
    static Damage Hit(float amount, bool bypass = false, Ref<IDamagable> dealer = {}) {
        return Damage(amount, bypass, Vector3::zero(), dealer, false);
    }

    // Finds the first active bone of the type by linear search. The result is empty when the rig
    // has no such bone, so callers assert on it before use.
    Ref<BoneComponent> BoneOf(HumanoidBone bone) const {
        for (const auto& c : damagable->Ragdoll()->PhysicsRig()->ActiveBoneComponents())
            if (c && c->Bone().BoneType == bone) return c;
        return {};
    }

    std::unique_ptr<RagdollCharacter> rig;
    Ref<DamagableCharacter> damagable;
    Strings log;
};

TEST_F(DamagableCharacterTest, HitsInsideTheDelayAreRefusedUnlessTheyBypassIt) {
    Make();
    EXPECT_TRUE(damagable->TakeDamage(Hit(10)));
    ::Engine::Step(0.1);
    EXPECT_FALSE(damagable->TakeDamage(Hit(10)));
    EXPECT_FLOAT_EQ(damagable->Health().GetValue(), 90.0f);
    EXPECT_TRUE(damagable->TakeDamage(Hit(10, true)));  // lands and restarts the delay
    ::Engine::Step(0.15);
    // This is 0.25 s after the first hit but only 0.15 s after the bypassing one, so the refusal
    // shows that a bypassing hit restarts the delay.
    EXPECT_FALSE(damagable->TakeDamage(Hit(10)));
    ::Engine::Step(0.1);
    // Now 0.25 s have passed since the last hit that landed, which is long enough.
    EXPECT_TRUE(damagable->TakeDamage(Hit(10)));
    // Three hits of 10 landed, 100 - 30 = 70; the refused ones cost nothing.
    EXPECT_FLOAT_EQ(damagable->Health().GetValue(), 70.0f);

    // In slow motion the delay lasts longer in real time.
    ::Engine::Time::set_timeScale(0.25f);
    ::Engine::Step(0.5);  // 0.125 s of scaled time
    // Measured in real time, 0.5 s would be past the delay; the refusal shows that scaled time
    // counts.
    EXPECT_FALSE(damagable->TakeDamage(Hit(10)));
    ::Engine::Time::set_timeScale(1.0f);
}

TEST_F(DamagableCharacterTest, AKillingHitEmptiesHealthAndRaisesEventsInOrder) {
    Ref<::Engine::Material> dead = ::Engine::ConfigAsset::CreateInstance<::Engine::Material>();
    Ref<::Engine::MeshRenderer> body;
    Make([&](DamagableCharacter& d) {
        body = d.gameObject()->AddComponent<::Engine::MeshRenderer>();
        d.set_BodyRenderer(body);
        d.set_DeadMaterials({dead});
    });
    // An extra joint on the character's own object, there to show that death removes it; it is
    // looked up again one frame later.
    damagable->gameObject()->AddComponent<::Engine::FixedJoint>();
    std::vector<float> healthSeen;
    damagable->Health().ValueChanged().Add([&](float, float now) {
        healthSeen.push_back(now);
        log.push_back("Health");
    });

    // 250 against 100 health: health stops at 0 and changes once, while the dealt amount stays 250
    // and is not cut to the 100 actually lost.
    const DamageResult result = damagable->TakeDamage(Hit(250));
    EXPECT_TRUE(result.Successful);
    EXPECT_TRUE(result.CauseOfDeath);
    EXPECT_EQ(result.DealtDamageAmount, 250.0f);
    EXPECT_EQ(result.Victum, Ref<IDamagable>(damagable.Get()));
    EXPECT_EQ(healthSeen, std::vector<float>{0.0f});
    // Health changes before any damage event, the instance event comes before its static twin, and
    // both damage events come before the death events.
    EXPECT_EQ(log, Strings({"Health", "Damaged", "sDamaged", "Died dead", "sDied"}));
    EXPECT_TRUE(damagable->Dead());
    EXPECT_FALSE(damagable->Ragdoll()->BalanceEnabled());
    EXPECT_EQ(body->sharedMaterials(), std::vector<Ref<::Engine::Material>>{dead});
    // Equipment takes the dead material too, so it matches the body.
    EXPECT_EQ(damagable->GetEquipmentMaterial(), dead);
    ::Engine::Step(0.02);
    EXPECT_FALSE(damagable->GetComponent<::Engine::FixedJoint>());

    // A dead character refuses everything, infinite and bypassing included.
    log.clear();
    const DamageResult after = damagable->TakeDamage(Damage::Infinity());
    EXPECT_FALSE(after);
    // A refused hit names no victim, so callers must check Successful before using Victum.
    EXPECT_FALSE(after.Victum);
    EXPECT_TRUE(log.empty());
}

// Infinity times zero is NaN in floating point, and a NaN health would fail every later
// comparison. The dealt amount must come out as 0 instead.
TEST_F(DamagableCharacterTest, InfiniteDamageThroughAZeroMultiplierLeavesHealthWhole) {
    Ref<Team> enemies = ::Engine::ConfigAsset::CreateInstance<Team>();
    enemies->SetMultipliers({{enemies, 0.0f}});
    Make([&](DamagableCharacter& d) { d.set_Team(enemies); });
    // The character is its own dealer, so attacker and victim share the team whose multiplier
    // against itself is 0.
    const DamageResult result = damagable->TakeDamage(Damage::Infinity(damagable.Get()));
    EXPECT_TRUE(result.Successful);
    EXPECT_EQ(result.DealtDamageAmount, 0.0f);
    EXPECT_FLOAT_EQ(damagable->Health().GetValue(), 100.0f);
    EXPECT_FALSE(damagable->Dead());
    // A NaN amount given directly must leave health untouched as well; the bypass flag keeps the
    // delay from refusing it first.
    damagable->TakeDamage(Hit(std::nanf(""), true));
    EXPECT_FALSE(std::isnan(damagable->Health().GetValue()));
    EXPECT_FLOAT_EQ(damagable->Health().GetValue(), 100.0f);
}

TEST_F(DamagableCharacterTest, DeathLetsGoOfTheRagdollsRootJointForGood) {
    Make();
    const Ref<ActiveRagdoll> ragdoll = damagable->Ragdoll();
    // Switching physics off and on leaves the ragdoll with a root joint, which the assertion
    // confirms before the kill.
    ragdoll->set_PhysicsEnabled(false);
    ragdoll->set_PhysicsEnabled(true);
    ASSERT_TRUE(ragdoll->RootJoint());
    const Ref<::Engine::FixedJoint> joint = ragdoll->RootJoint();
    damagable->TakeDamage(Damage::Infinity());
    EXPECT_FALSE(joint) << "removed at once, not at the end of the frame";
    EXPECT_FALSE(ragdoll->RootJoint());
    // The same switch that made a joint available before must not bring one back once the
    // character is dead.
    ragdoll->set_PhysicsEnabled(false);
    ragdoll->set_PhysicsEnabled(true);
    EXPECT_FALSE(ragdoll->RootJoint());
    EXPECT_FALSE(ragdoll->gameObject()->GetComponent<::Engine::FixedJoint>());
}

TEST_F(DamagableCharacterTest, TeamMultipliersScaleTheDealtAmountAndNegativeDamageHealsToTheMaximum) {
    Ref<Team> enemies = ::Engine::ConfigAsset::CreateInstance<Team>();
    Ref<Team> players = ::Engine::ConfigAsset::CreateInstance<Team>();
    players->SetMultipliers({{enemies, 0.5f}});
    Make([&](DamagableCharacter& d) { d.set_Team(enemies); });
    Ref<TeamDealer> dealer = GameObject::Create("dealer")->AddComponent<TeamDealer>();
    dealer->team = players;

    // The attacker's team holds the multiplier for the victim's team: 40 * 0.5 = 20, so health
    // goes from 100 to 80.
    const DamageResult result = damagable->TakeDamage(Hit(40, true, dealer.Get()));
    EXPECT_EQ(result.DealtDamageAmount, 20.0f);
    EXPECT_FLOAT_EQ(damagable->Health().GetValue(), 80.0f);
    EXPECT_FLOAT_EQ(damagable->HealthNormalized(), 0.8f);

    // Healing by 500 would give 580, but health is capped at the maximum of 100. The bypass flag
    // is needed because no time has passed since the last hit.
    damagable->TakeDamage(Hit(-500, true));
    EXPECT_FLOAT_EQ(damagable->Health().GetValue(), 100.0f);
}

TEST_F(DamagableCharacterTest, MaximumHealthFollowsTheWorldScale) {
    Make({}, {2, 2, 2});
    // The base maximum of 100 times a scale of 2; health starts full at the scaled value.
    EXPECT_FLOAT_EQ(damagable->MaxHealth(), 200.0f);
    EXPECT_FLOAT_EQ(damagable->Health().GetValue(), 200.0f);
}

TEST_F(DamagableCharacterTest, BrokenBonesCostAShareOfHealthAndTheHeadKillsWhenHeadShotsAreOn) {
    struct Case {
        const char* name;
        bool headShots;
        HumanoidBone bone;
        bool critical, dead;
        std::size_t detached;  // the bone and the chain below it
    };
    const Case cases[] = {
        {"arm", true, HumanoidBone::LeftUpperArm, false, false, 2},
        {"head, head shots on", true, HumanoidBone::Head, true, true, 1},
        {"head, head shots off", false, HumanoidBone::Head, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Make([&](DamagableCharacter& d) { d.set_HeadShotEnabled(c.headShots); });
        const int bones = static_cast<int>(damagable->Ragdoll()->PhysicsRig()->ActiveBoneComponents().size());
        // The share splits 100 health over half the bones, rounded down. With 11 bones that is
        // trunc(5.5) = 5, so each broken bone costs 20.
        const float share = 100.0f / std::trunc(0.5f * static_cast<float>(bones));
        EXPECT_FLOAT_EQ(damagable->BoneBreakDamage(), share);

        std::vector<DamageResult> hits;
        damagable->Damaged.Add([&](const DamageResult& r) { hits.push_back(r); });
        Ref<BoneComponent> dismembered;
        // Only the first reported bone is kept, so a later report for the chain below cannot
        // replace the one that broke.
        damagable->BoneDismembered.Add([&](const Ref<BoneComponent>& b) {
            if (!dismembered) dismembered = b;
        });
        damagable->TakeDamage(Hit(1));  // the delay does not block bone damage
        Ref<BoneComponent> bone = BoneOf(c.bone);
        ASSERT_TRUE(bone);
        // Calling the handler directly stands for a joint breaking under load, so no physics has
        // to be simulated.
        bone->OnJointBreak(1000.0f);
        EXPECT_EQ(dismembered, bone);
        // One hit from the call above plus one for each detached bone; hits[1] is therefore the
        // first bone hit.
        ASSERT_EQ(hits.size(), 1u + c.detached);
        EXPECT_EQ(hits[1].Damage.IsCritical, c.critical);
        EXPECT_TRUE(hits[1].Damage.BaypassInvulnerabilityDelay);
        EXPECT_EQ(hits[1].Damage.Dealer, Ref<IDamagable>(WorldDamageSource::Instance().Get()));
        EXPECT_EQ(damagable->Dead(), c.dead);
        if (!c.dead) {
            // With a share of 20, the arm takes two bones along: 99 - 40 = 59. The head without
            // head shots costs one share: 79.
            EXPECT_FLOAT_EQ(damagable->Health().GetValue(), 99.0f - share * static_cast<float>(c.detached));
        }
    }
}

TEST_F(DamagableCharacterTest, BoneShareHonoursIgnoredBonesAndAllBonesIgnore) {
    Make([](DamagableCharacter& d) { d.set_AllBonesIgnore(true); });
    // With all bones ignored a break costs nothing, the opposite end from the infinite share
    // below.
    EXPECT_EQ(damagable->BoneBreakDamage(), 0.0f);

    // Ignoring all but one bone leaves a whole part of 0: any break kills.
    Make([](DamagableCharacter& d) {
        d.set_IgnoredBones(
            {HumanoidBone::Hips, HumanoidBone::Spine, HumanoidBone::Head, HumanoidBone::LeftUpperArm,
             HumanoidBone::RightUpperArm, HumanoidBone::LeftLowerArm, HumanoidBone::RightLowerArm,
             HumanoidBone::LeftUpperLeg, HumanoidBone::RightUpperLeg, HumanoidBone::LeftLowerLeg});
    });
    // trunc(0.5 * 1) = 0, and 100 divided by 0 is positive infinity in floating point.
    EXPECT_EQ(damagable->BoneBreakDamage(), kInf);
}

TEST_F(DamagableCharacterTest, TheKillHitThresholdKillsEvenInsideTheDelayAndZeroSwitchesItOff) {
    Make(
        [](DamagableCharacter& d) { d.set_KillHitsCount(::Tarnwick::MVVM::Runtime::ValueProvider<int>(3)); });
    // This hit starts the delay but does not count towards the threshold: two registered hits
    // later the character still lives, and the third kills.
    damagable->TakeDamage(Hit(1));
    damagable->RegisterHit();
    damagable->RegisterHit();
    EXPECT_FALSE(damagable->Dead());
    damagable->RegisterHit();
    EXPECT_TRUE(damagable->Dead());
    damagable->RegisterHit();
    EXPECT_EQ(damagable->HitsCount(), 3);  // no counting once dead

    Make();
    // With no threshold configured, hits are still counted but never kill.
    for (int i = 0; i < 5; ++i) damagable->RegisterHit();
    EXPECT_EQ(damagable->HitsCount(), 5);
    EXPECT_FALSE(damagable->Dead());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
