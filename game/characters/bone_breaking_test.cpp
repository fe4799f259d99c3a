// Bone components, breaking a bone off the rig with its chain, and the break limits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/physics/fixed_joint.h"
#include "game/characters/character_bone_mapping.h"
#include "game/characters/damagable_character.h"
#include "game/characters/ragdoll_test_rig.h"
#include "game/characters/rig_controller.h"
#include "game/characters/rig_dismembering_config.h"
#include "game/characters/team.h"
#include "game/rope-agents/rope_agent.h"

namespace Game::Scripts::Runtime::Characters {
namespace {

using ::Engine::HumanoidBone;
using ::Engine::Ref;
using Testing::RagdollCharacter;
// Serves both as the force reported for a bone that goes down with its chain and as unlimited
// damage.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Records each break event of the physics rig as bone type and force, in the order raised, so
// tests can check order as well as number. The damage component is added while the character is
// being made, because bone components look it up once, when they are attached.
class BoneBreakingTest : public ::testing::Test {
protected:
    void SetUp() override {
        character = std::make_unique<RagdollCharacter>(
            [&](RagdollCharacter& c) { damagable = c.root->AddComponent<DamagableCharacter>(); });
        ::Engine::Step(0.02);
        rig = character->ragdoll->PhysicsRig();
        rig->BoneBreaked().Add([this](const Ref<BoneComponent>& b, float force) {
            events.emplace_back(b->Bone().BoneType, force);
        });
    }
    // Drops the lookup's success flag, so callers pass types the rig has. Unlike TryGetBone, this
    // also finds bones that have already been detached.
    Ref<BoneComponent> Component(HumanoidBone type) const {
        Ref<BoneComponent> component;
        rig->TryGetBoneComponent(type, component);
        return component;
    }

    std::unique_ptr<RagdollCharacter> character;
    Ref<DamagableCharacter> damagable;
    Ref<RigController> rig;
    std::vector<std::pair<HumanoidBone, float>> events;
};

TEST_F(BoneBreakingTest, AnEngineBreakDetachesTheBoneAndItsChainParentFirst) {
    const Ref<BoneComponent> upper = Component(HumanoidBone::LeftUpperArm);
    const Ref<BoneComponent> lower = Component(HumanoidBone::LeftLowerArm);
    const auto activeBefore = rig->ActiveBoneComponents().size();
    // Calls the engine's callback directly, so no physics force is needed to start the break.
    upper->OnJointBreak(640.0f);

    using Events = std::vector<std::pair<HumanoidBone, float>>;
    // Only the bone whose joint gave way carries the measured force of 640; the lower arm follows
    // it with infinity.
    EXPECT_EQ(events, (Events{{HumanoidBone::LeftUpperArm, 640.0f}, {HumanoidBone::LeftLowerArm, kInf}}));
    Bone bone;
    EXPECT_FALSE(rig->TryGetBone(HumanoidBone::LeftUpperArm, bone));
    EXPECT_FALSE(rig->TryGetBone(HumanoidBone::LeftLowerArm, bone));
    EXPECT_TRUE(rig->TryGetBone(HumanoidBone::RightLowerArm, bone));
    EXPECT_EQ(Component(HumanoidBone::LeftLowerArm), lower);
    // The upper and lower arm both leave the active set, though their components can still be
    // looked up by type.
    EXPECT_EQ(rig->ActiveBoneComponents().size(), activeBefore - 2);

    // The broken bone no longer leads hits to the character; the rest of its chain still does.
    EXPECT_TRUE(upper->Breaked());
    EXPECT_TRUE(upper->IsChanBroken());
    EXPECT_FALSE(lower->Breaked());
    EXPECT_TRUE(lower->IsChanBroken());
    EXPECT_FALSE(upper->GetDamagable());
    EXPECT_EQ(lower->GetDamagable(), Ref<IDamagable>(damagable.Get()));
    EXPECT_TRUE(lower->Bone().Joint) << "the detached limb stays articulated";

    const Ref<::Engine::Transform> detached = RigController::DetachedBonesRoot();
    ASSERT_TRUE(detached);
    EXPECT_EQ(detached->name(), RigController::DetachedBonesRootName);
    EXPECT_EQ(upper->transform()->parent(), detached);
    // The lower arm hangs directly under the holder, not under the upper arm; its remaining joint
    // is what links the two.
    EXPECT_EQ(lower->transform()->parent(), detached);

    // A second report for a detached bone changes nothing.
    upper->OnJointBreak(1.0f);
    // Tries both routes, the component's own event and the rig's handler. The count stays at the
    // two events of the first break.
    rig->OnBoneBreaked(lower, 1.0f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(BoneBreakingTest, ForceBreakDestroysTheJointOnceAndADestroyedHolderIsMadeAgain) {
    const Ref<BoneComponent> head = Component(HumanoidBone::Head);
    const Ref<::Engine::ConfigurableJoint> joint = head->Bone().Joint;
    head->ForceBreak(0.0f);
    // The second call returns at the _breaked check, so only one event is expected below.
    head->ForceBreak(0.0f);
    ::Engine::Step(0.02);
    EXPECT_EQ(events.size(), 1u);
    // The joint's destruction is deferred to the end of the frame, which is why a step runs before
    // this check.
    EXPECT_FALSE(joint);

    ::Engine::Object::DestroyImmediate(RigController::DetachedBonesRoot()->gameObject().Get());
    Component(HumanoidBone::RightUpperLeg)->ForceBreak(0.0f);
    ASSERT_TRUE(RigController::DetachedBonesRoot());
    EXPECT_EQ(Component(HumanoidBone::RightUpperLeg)->transform()->parent(),
              RigController::DetachedBonesRoot());
}

TEST_F(BoneBreakingTest, DetachRandomBoneNeverTakesHipsOrHeadAndRaisesNothing) {
    // The choice is random, so a single call would prove little; twenty give a wrongly included
    // hips or head many chances to be picked.
    for (int i = 0; i < 20; ++i) rig->DetachRandomBone_Button();
    ::Engine::Step(0.02);
    // Random detaching does not go through the break event, so listeners hear nothing.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Component(HumanoidBone::Head)->Bone().Joint);
    EXPECT_TRUE(Component(HumanoidBone::Hips)->Bone().Joint);
}

TEST_F(BoneBreakingTest, ABoneIsTheRopeAgentOfItsCharacter) {
    const Ref<BoneComponent> head = Component(HumanoidBone::Head);
    Ropes::IRopeAgent& agent = *head->GetRopetAgent();
    const Ropes::ConnectionConfig config = agent.ConnectionConfig();
    EXPECT_FALSE(config.ShowAnchorPoint);
    EXPECT_FLOAT_EQ(config.Width, 0.25f);
    // The flag tells a chosen depth of 0 apart from no depth being given.
    EXPECT_TRUE(config.OverrideConnectionDepth);
    EXPECT_FLOAT_EQ(config.ConnectionDepth, 0.0f);
    EXPECT_EQ(head->GetRopeCharacter(), character->character);
}

TEST_F(BoneBreakingTest, ABrokenHipsIsNoLongerDrivenOrTurned) {
    const Ref<BoneComponent> hips = Component(HumanoidBone::Hips);
    const Ref<::Engine::ConfigurableJoint> joint = hips->Bone().Joint;
    const ::Engine::Quaternion before = joint->targetRotation();
    hips->OnJointBreak(900.0f);  // the engine destroys the joint after the report, at the frame's end
    character->ragdoll->set_TargetRotation(::Engine::Quaternion::Euler(0, 90, 0));
    // The joint must still exist here, or the comparison would say nothing about whether the
    // broken hips were left alone.
    ASSERT_TRUE(joint);
    const ::Engine::Quaternion after = joint->targetRotation();
    // Compared exactly, component by component: an untouched rotation has to be identical, not
    // just close.
    EXPECT_TRUE(after.x == before.x && after.y == before.y && after.z == before.z && after.w == before.w);
    ::Engine::Step(0.02);
    EXPECT_FALSE(rig->Hips().Joint);
}

TEST(BoneBreakConfigTest, LerpClampsAndNeverMakesNaNTowardsInfinity) {
    const BoneBreakConfig a = BoneBreakConfig::Default();
    const BoneBreakConfig b{1000.0f, 500.0f};
    struct Case {
        BoneBreakConfig from, to;
        float t;
        BoneBreakConfig expected;
    };
    // The default limits are 500 and 250, so halfway to b gives (500 + 1000) / 2 = 750 and (250 +
    // 500) / 2 = 375. Factors of -1 and 2 clamp to the ends, and a NaN factor gives the start.
    // With an infinite end, a plain a + (b - a) * t at t = 0 would compute infinity * 0, which is
    // NaN; the start is expected instead.
    const Case cases[] = {
        {a, BoneBreakConfig::Infinity(), 0.0f, a},
        {a, BoneBreakConfig::Infinity(), -1.0f, a},
        {a, BoneBreakConfig::Infinity(), 0.5f, BoneBreakConfig::Infinity()},
        {a, b, 0.5f, {750.0f, 375.0f}},
        {a, b, 2.0f, b},
        {a, b, std::nanf(""), a},
    };
    for (const Case& c : cases) {
        const BoneBreakConfig got = BoneBreakConfig::Lerp(c.from, c.to, c.t);
        EXPECT_EQ(got, c.expected) << "t=" << c.t;
    }
}

TEST(RigDismemberingConfigTest, LimitsScaleWithTheMultiplierAndInfinityStaysInfinite) {
    RigDismemberingConfig config(BoneBreakConfig::Default(),
                                 {RigDismemberingConfig::Override({HumanoidBone::Head}, {10.0f, 5.0f})});
    config.multiplier = 2.0f;
    // The multiplier scales an override (10 and 5 become 20 and 10) as well as the default limits
    // used for bones without one (500 and 250 become 1000 and 500).
    EXPECT_EQ(config.GetConfigForBone(HumanoidBone::Head), (BoneBreakConfig{20.0f, 10.0f}));
    EXPECT_EQ(config.GetConfigForBone(HumanoidBone::Hips), (BoneBreakConfig{1000.0f, 500.0f}));
    RigDismemberingConfig infinite = RigDismemberingConfig::Infinity();
    infinite.multiplier = 3.0f;
    EXPECT_EQ(infinite.GetConfigForBone(HumanoidBone::Spine), BoneBreakConfig::Infinity());
    EXPECT_EQ(RigDismemberingConfig::Default().GetConfigForBone(HumanoidBone::Neck),
              BoneBreakConfig::Default());
}

TEST(TeamMultiplierTest, AZeroMultiplierStopsInfiniteDamage) {
    auto attackers = ::Engine::ConfigAsset::CreateInstance<Team>();
    auto victims = ::Engine::ConfigAsset::CreateInstance<Team>();
    attackers->SetMultipliers({Team::DamageMultiplier{victims, 0.0f}});
    // In floating point, infinity * 0 is NaN, so a zero multiplier needs its own handling to give
    // 0.
    EXPECT_EQ(Team::ApplyMultipliers(attackers, victims, kInf), 0.0f);
    EXPECT_EQ(Team::ApplyMultipliers(attackers, victims, 50.0f), 0.0f);
}

TEST(CharacterBoneMappingTest, ListedChildrenMakePairsAndTipsAndTheMapsKeepThem) {
    auto a = ::Engine::GameObject::Create("A");
    auto b = ::Engine::GameObject::Create("B", a->transform().Get());
    auto c = ::Engine::GameObject::Create("C", a->transform().Get());
    ::Engine::GameObject::Create("Unlisted", a->transform().Get());
    auto mapping = ::Engine::GameObject::Create("Mapping")->AddComponent<CharacterBoneMapping>();
    // The list holds an empty entry and leaves out the third child, and neither may show up in the
    // results. The pairs are A-B and A-C; B and C are tips because they have no listed children.
    mapping->set_Transforms({a->transform(), b->transform(), c->transform(), nullptr});
    mapping->BuildBonesMap();
    ASSERT_EQ(mapping->Bones().size(), 2u);
    EXPECT_EQ(mapping->Bones()[0].First, a->transform());
    EXPECT_EQ(mapping->Bones()[0].Second, b->transform());
    EXPECT_EQ(mapping->Bones()[1].Second, c->transform());
    EXPECT_EQ(mapping->Tips(), (std::vector<Ref<::Engine::Transform>>{b->transform(), c->transform()}));
    EXPECT_EQ(mapping->ChildrenOf(a->transform()),
              (std::vector<Ref<::Engine::Transform>>{b->transform(), c->transform()}));
    EXPECT_EQ(mapping->ParentOf(c->transform()), a->transform());

    mapping->set_Transforms({});
    // Building again from an empty list must clear the earlier pairs and tips, not add to them.
    mapping->BuildBonesMap();
    EXPECT_TRUE(mapping->Bones().empty());
    EXPECT_TRUE(mapping->Tips().empty());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Characters
