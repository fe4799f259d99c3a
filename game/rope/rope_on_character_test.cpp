// Ropes hanging on the bones of a damagable character.
#include <gtest/gtest.h>

#include "engine/testing/event_access.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/frame_loop.h"
#include "game/characters/damagable_character.h"
#include "game/characters/ragdoll_test_rig.h"
#include "game/characters/rig_controller.h"
#include "game/rope/rope_test_util.h"

namespace Game::Scripts::Runtime::Ropes {
namespace {

using Characters::BoneComponent;
using Characters::DamagableCharacter;
using ::Engine::HumanoidBone;
using ::Engine::Ref;
using Strings = std::vector<std::string>;

// Each test gets a new ragdoll character with a DamagableCharacter on its root and two ropes from
// one pool. Events are written to log as text, so one comparison checks which events came, for
// which rope and bone, and in what order.
class RopeOnCharacterTest : public ::testing::Test {
protected:
    void SetUp() override {
        character = std::make_unique<Characters::Testing::RagdollCharacter>(
            [&](Characters::Testing::RagdollCharacter& c) {
                damagable = c.root->AddComponent<DamagableCharacter>();
                // Three counted hits kill. The kill test below relies on this number.
                damagable->set_KillHitsCount(::Tarnwick::MVVM::Runtime::ValueProvider<int>(3));
            });
        ::Engine::Step(0.02);
        first = rig.pool->Get();
        second = rig.pool->Get();
        damagable->RopeConnected.Add(
            [this](const Ref<Rope>& r, const Ref<BoneComponent>& b, const ConnectedPoint&) {
                log.push_back(std::string("connected ") + Name(*r) + " " + b->gameObject()->name());
            });
        damagable->RopeDisconnected.Add(
            [this](const Ref<Rope>& r, const Ref<BoneComponent>& b, const ConnectedPoint&) {
                log.push_back(std::string("disconnected ") + Name(*r) + " " + b->gameObject()->name());
            });
    }

    // A rope that is not first is reported as "second", so the log is only meaningful for these
    // two ropes.
    const char* Name(const Rope& r) const { return &r == first.Get() ? "first" : "second"; }

    // Gives an empty reference when no active bone has the type. The tests use the result
    // directly, so the bones they name must exist in the test rig.
    Ref<BoneComponent> Bone(HumanoidBone type) const {
        for (const auto& c : damagable->Ragdoll()->PhysicsRig()->ActiveBoneComponents())
            if (c && c->Bone().BoneType == type) return c;
        return {};
    }

    // Declared first and therefore destroyed last, after the character and the rope references
    // below.
    Testing::RopeRig rig{3};
    std::unique_ptr<Characters::Testing::RagdollCharacter> character;
    Ref<DamagableCharacter> damagable;
    Ref<Rope> first, second;
    ConnectedPoint point;
    Strings log;
};

TEST_F(RopeOnCharacterTest, ARopeCountsOncePerBoneAndOnlyNewConnectionsAreHits) {
    const Ref<BoneComponent> head = Bone(HumanoidBone::Head);
    const Ref<BoneComponent> arm = Bone(HumanoidBone::LeftUpperArm);
    const std::string headName = head->gameObject()->name();
    const std::string armName = arm->gameObject()->name();
    damagable->RegisterRope(first, head, point, true);
    damagable->RegisterRope(first, head, point, true);  // already there: nothing happens
    // The last argument decides whether the connection counts as a hit. With false the rope is
    // still connected and reported, which is why there are two connections but one hit.
    damagable->RegisterRope(first, arm, point, false);
    EXPECT_EQ(log, Strings({"connected first " + headName, "connected first " + armName}));
    EXPECT_EQ(damagable->ConnectedRopesCount(), 2);
    EXPECT_EQ(damagable->HitsCount(), 1);
    EXPECT_TRUE(damagable->IsRopeConnectedToBone(HumanoidBone::Head));
    EXPECT_FALSE(damagable->IsRopeConnectedToBone(HumanoidBone::RightUpperArm));
    const std::vector<Ref<Rope>> ropes = damagable->EnumerateConnectedRopes();
    // The list has one entry for each rope and bone pair, so a rope on two bones appears twice.
    EXPECT_EQ(std::count(ropes.begin(), ropes.end(), first), 2);

    log.clear();
    damagable->UnregisterRope(second, head, point);  // not there: nothing happens
    damagable->UnregisterRope(first, head, point);
    EXPECT_EQ(log, Strings({"disconnected first " + headName}));
    EXPECT_EQ(damagable->ConnectedRopesCount(), 1);
    EXPECT_FALSE(damagable->IsRopeConnectedToBone(HumanoidBone::Head));

    // A rope that is not connected is ignored, but an empty bone is an error in both directions.
    EXPECT_THROW(damagable->RegisterRope(first, {}, point, true), ::Engine::ArgumentNullException);
    EXPECT_THROW(damagable->UnregisterRope(first, {}, point), ::Engine::ArgumentNullException);
}

TEST_F(RopeOnCharacterTest, TheThirdNewConnectionKillsInsideTheDelay) {
    // This damage does not bring the kill any closer: two new connections still leave the
    // character alive, and the third reaches the limit of 3. No frame passes between the calls.
    damagable->TakeDamage(Characters::Damage(1, false, {}, {}, false));
    damagable->RegisterRope(first, Bone(HumanoidBone::Head), point, true);
    damagable->RegisterRope(second, Bone(HumanoidBone::Head), point, true);
    EXPECT_FALSE(damagable->Dead());
    damagable->RegisterRope(first, Bone(HumanoidBone::Spine), point, true);
    EXPECT_TRUE(damagable->Dead());
}

TEST_F(RopeOnCharacterTest, ABrokenBoneDropsItsRopesSilently) {
    const Ref<BoneComponent> arm = Bone(HumanoidBone::LeftLowerArm);
    damagable->RegisterRope(first, arm, point, false);
    // Removes the "connected" entry, so whatever is in the log afterwards comes from the break.
    log.clear();
    ::Engine::Testing::RaiseAsOwner(arm->BoneBreaked(), arm, 500.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(damagable->EnumerateConnectedRopes().empty());
    // After a break the counter and the list disagree: the list is empty while the counter still
    // holds 1. Code that needs the ropes really attached has to use the list.
    EXPECT_EQ(damagable->ConnectedRopesCount(), 1);  // not changed by a break
}

TEST_F(RopeOnCharacterTest, ABoneTellsTheCharacterUntilItBreaksAndDropsItsEntryAfterTheLastHandler) {
    const Ref<BoneComponent> head = Bone(HumanoidBone::Head);
    IRopeAgent& agent = *head->GetRopetAgent();
    // Going through the bone's own agent raises two counters, the bone's and the character's.
    // Calling the character directly skips the bone's agent.
    agent.RegisterRope(first, nullptr, point, true);
    EXPECT_EQ(head->ConnectedRopes(), 1);
    EXPECT_EQ(damagable->ConnectedRopesCount(), 1);
    // A handler that hangs another rope on the bone keeps the bone's entry alive.
    bool moved = false;
    damagable->RopeDisconnected.Add(
        [&](const Ref<Rope>&, const Ref<BoneComponent>& bone, const ConnectedPoint&) {
            // Unregistering second further down raises the event again. Without this flag the
            // handler would hang second on the bone once more and the final list would not be
            // empty.
            if (!moved) {
                moved = true;
                damagable->RegisterRope(second, bone, point, false);
            }
        });
    agent.UnregisterRope(first, nullptr, point);
    EXPECT_TRUE(damagable->IsRopeConnectedToBone(HumanoidBone::Head));
    EXPECT_EQ(damagable->EnumerateConnectedRopes(), std::vector<Ref<Rope>>{second});
    damagable->UnregisterRope(second, head, point);
    EXPECT_TRUE(damagable->EnumerateConnectedRopes().empty());

    damagable->set_HeadShotEnabled(false);
    head->ForceBreak(0.0f);
    log.clear();
    // The broken bone still counts the rope for itself, giving 1, but no longer passes it on. The
    // character's counter stays at 0, where the earlier pairs of register and unregister left it,
    // and no event is logged.
    agent.RegisterRope(second, nullptr, point, true);
    EXPECT_EQ(head->ConnectedRopes(), 1);
    EXPECT_EQ(damagable->ConnectedRopesCount(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(RopeOnCharacterTest, RopesAreListedBoneByBoneAndADestroyedRopeIsLeftOut) {
    damagable->RegisterRope(first, Bone(HumanoidBone::Head), point, false);
    damagable->RegisterRope(second, Bone(HumanoidBone::Hips), point, false);
    damagable->RegisterRope(first, Bone(HumanoidBone::Spine), point, false);
    // The order comes from the bones and not from the calls: the rope on the hips was registered
    // second but is listed first.
    EXPECT_EQ(damagable->EnumerateConnectedRopes(), (std::vector<Ref<Rope>>{second, first, first}));
    ::Engine::Object::DestroyImmediate(second->gameObject().Get());
    // The destroyed rope was never unregistered. Its entry is skipped as soon as the object is
    // gone, without a frame step.
    EXPECT_EQ(damagable->EnumerateConnectedRopes(), (std::vector<Ref<Rope>>{first, first}));
}

}  // namespace
}  // namespace Game::Scripts::Runtime::Ropes
