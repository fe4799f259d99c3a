// A character's break limits follow the finite ropes on it; listed agents cut limbs off.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "game/characters/character_dismembering.h"
#include "game/characters/damagable_character.h"
#include "game/characters/ragdoll_test_rig.h"
#include "game/characters/rig_controller.h"
#include "game/rope/rope_test_util.h"

namespace Game::Scripts::Runtime::Ropes {
namespace {

using Characters::BoneComponent;
using Characters::CharacterDismembering;
using Characters::DamagableCharacter;
using ::Engine::HumanoidBone;
using ::Engine::Ref;
using ::Engine::Vector3;
// As a joint's break force this means that no load breaks it.
constexpr float kInf = std::numeric_limits<float>::infinity();

// An agent kind that cuts, and one derived from it that does not.
class Saw : public ::Engine::ScriptBehaviour {
    // A type of its own, so that it can be listed in the dismembering config.
    ENGINE_TYPE_PLAIN(Saw, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Ropes.Testing.Saw",
                      "Game.Scripts")
};
// Derived from the listed type to show that the list matches the exact type only.
class SmallSaw : public Saw {
    ENGINE_TYPE_PLAIN(SmallSaw, Saw, "Game.Scripts.Runtime.Ropes.Testing.SmallSaw", "Game.Scripts")
};

// Builds a ragdoll character at scale 2 with the damage and dismembering components, plus a wall
// to tie ropes to. The scale matters to the expected numbers, because the limits are multiplied by
// it.
class DismemberingByRopesTest : public ::testing::Test {
protected:
    void SetUp() override {
        character = std::make_unique<Characters::Testing::RagdollCharacter>(
            [&](Characters::Testing::RagdollCharacter& c) {
                damagable = c.root->AddComponent<DamagableCharacter>();
                // The first value is the head's break force: 77 x 2 for the scale gives the 154
                // expected below.
                damagable->set_HeadBoneForce({77.0f, 33.0f});
                dismembering = c.root->AddComponent<CharacterDismembering>();
                CharacterDismembering::AdditionalDismemberingConfig saws;
                saws._types.emplace_back(::Engine::TypeOf<Saw>());
                // Only this bone may be cut by a saw; the lower arm comes off as a result.
                saws._bonesWhiteList = {HumanoidBone::LeftUpperArm};
                dismembering->set_DismemberingOnDamageConfigs({saws});
            },
            Vector3(2, 2, 2));
        ::Engine::Step(0.02);
        wall = ::Engine::GameObject::Create("Wall");
    }
    Ref<BoneComponent> Bone(HumanoidBone type) const {
        Ref<BoneComponent> c;
        // The result stays empty if the rig lacks the bone, and the callers use it unchecked, so
        // ask only for bones the test rig has.
        character->ragdoll->PhysicsRig()->TryGetBoneComponent(type, c);
        return c;
    }
    // Ties a rope from the wall to the middle of a bone's body. The finite flag is what the tests
    // vary.
    void Attach(const Ref<Rope>& rope, HumanoidBone bone, bool finite) {
        const auto body = Bone(bone)->Bone().Rigidbody;
        rope->MakeConnection(ConnectionPoint::Static(wall->transform(), Vector3(0, 0, -5), Vector3::up()),
                             ConnectionPoint::Dynamic(body, body->position(), Vector3::up()), finite);
    }
    float Limit(HumanoidBone bone) const { return Bone(bone)->Bone().Joint->breakForce(); }

    // Declared before the character, so the ropes' rig is built first and destroyed last.
    Testing::RopeRig rig{2};
    std::unique_ptr<Characters::Testing::RagdollCharacter> character;
    Ref<DamagableCharacter> damagable;
    Ref<CharacterDismembering> dismembering;
    Ref<::Engine::GameObject> wall;
};

// Each change is followed by a step before the limits are read.
TEST_F(DismemberingByRopesTest, LimitsFollowTheFiniteRopesAndARopedHeadTakesItsOwn) {
    ::Engine::Step(0.02);
    EXPECT_EQ(Limit(HumanoidBone::LeftUpperArm), kInf) << "no rope, no break";

    Ref<Rope> half = rig.pool->Get();
    // This rope stays attached for the rest of the test, so the later count of 1 also proves that
    // it is still left out.
    Attach(half, HumanoidBone::Spine, false);
    ::Engine::Step(0.02);
    EXPECT_EQ(dismembering->FiniteRopesCount(), 0) << "a rope still on the gun does not count";
    EXPECT_EQ(Limit(HumanoidBone::LeftUpperArm), kInf);

    Ref<Rope> rope = rig.pool->Get();
    Attach(rope, HumanoidBone::Head, true);
    ::Engine::Step(0.02);
    EXPECT_EQ(dismembering->FiniteRopesCount(), 1);
    // The rope holds the head, yet the arm gets a limit too: one finite rope is enough to make
    // other joints breakable.
    EXPECT_FLOAT_EQ(Limit(HumanoidBone::LeftUpperArm), 1000.0f) << "500 at the character's scale 2";
    EXPECT_FLOAT_EQ(Bone(HumanoidBone::LeftUpperArm)->Bone().Joint->breakTorque(), 500.0f);
    EXPECT_FLOAT_EQ(Limit(HumanoidBone::Head), 154.0f) << "the roped head's own limits, scaled";

    // The rope is still on the head; without head shots the head takes the same 1000 as the arm
    // instead of its own 154.
    damagable->set_HeadShotEnabled(false);
    ::Engine::Step(0.02);
    EXPECT_FLOAT_EQ(Limit(HumanoidBone::Head), 1000.0f);
}

TEST_F(DismemberingByRopesTest, AListedAgentCutsAWhiteListedBoneAndASubclassDoesNot) {
    std::vector<HumanoidBone> broken;
    // Records the bones in the order they are reported, which the comparison below relies on.
    character->ragdoll->PhysicsRig()->BoneBreaked().Add(
        [&](const Ref<BoneComponent>& b, float) { broken.push_back(b->Bone().BoneType); });
    auto small = ::Engine::GameObject::Create("SmallSaw")->AddComponent<SmallSaw>();
    Characters::Damage hit(1, true, {}, nullptr, false);
    // The two hits differ only in their agent, so the damage itself can't explain the different
    // results.
    hit.Agent = small;
    damagable->TakeDamage(hit);
    EXPECT_TRUE(broken.empty());

    auto saw = ::Engine::GameObject::Create("Saw")->AddComponent<Saw>();
    hit.Agent = saw;
    damagable->TakeDamage(hit);
    // Cutting the upper arm also reports the lower arm that hangs from it, the cut bone first.
    EXPECT_EQ(broken, (std::vector<HumanoidBone>{HumanoidBone::LeftUpperArm, HumanoidBone::LeftLowerArm}));
    EXPECT_TRUE(Bone(HumanoidBone::LeftUpperArm)->Breaked());

    broken.clear();
    // The same hit again must not report a bone twice.
    damagable->TakeDamage(hit);  // every white-listed bone is off already
    EXPECT_TRUE(broken.empty());
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Ropes
