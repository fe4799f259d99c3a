// The bundled enemy prefab in a scene from content, run through the engine's frames and physics.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <algorithm>
#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/scene_file.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/haptics/haptics.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scenes/scene_manager.h"
#include "game/app/game_libraries.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/character_kinematic_ragdoll.h"
#include "game/characters/colliders_ignore_group.h"
#include "game/characters/damagable_character.h"
#include "game/characters/rig_controller.h"
#include "game/rope/connection_point.h"
#include "game/rope/rope_test_util.h"
#include "studio/audio/audio_event.h"

namespace Game::Scripts::Runtime {
namespace {

using Characters::BoneComponent;
using Characters::DamagableCharacter;
using ::Engine::GameObject;
using ::Engine::HumanoidBone;
using ::Engine::Ref;
using ::Engine::Vector3;

// Seconds per step, so 100 steps make two seconds of game time.
constexpr double kDt = 0.02;

// Gives each test a fresh engine with the CharacterRange scene loaded and one step already run.
// Tests then Spawn an enemy and Shoot ropes at it, advancing time themselves with Step or
// StepFrames; nothing moves between those calls.
class CharacterSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Engine::Statics::ResetAll();
        // Must come before the scene is instantiated, because the content refers to the game's
        // types by name.
        RegisterGameLibraries();
        const char* dir = std::getenv("TW_SOURCE_DIR");
        ::Engine::AssetDatabase::SetContentRoot(std::string(dir ? dir : ".") + "/content");
        ::Engine::SceneFile::Instantiate("scenes/CharacterRange", ::Engine::SceneManager::GetActiveScene());
        ::Engine::Step(kDt);
    }
    // Turns each captured message that is not a plain log into a test failure, so a warning or
    // error fails a test whose own checks all passed. The messages are read before the statics are
    // reset.
    void TearDown() override {
        for (const auto& entry : ::Engine::Debug::Captured())
            if (entry.type != ::Engine::LogType::Log) ADD_FAILURE() << entry.message;
        ::Engine::Statics::ResetAll();
    }

    // Returns the enemy after one further step, so a test's first look at it comes after a frame
    // has passed over the new object.
    Ref<GameObject> Spawn(Vector3 at) {
        auto prefab =
            ::Engine::RefCast<GameObject>(::Engine::AssetDatabase::Load("prefabs/characters/Enemy"));
        auto enemy = ::Engine::RefCast<GameObject>(
            ::Engine::Instantiate(prefab.Get(), at, ::Engine::Quaternion::identity()));
        ::Engine::Step(kDt);
        return enemy;
    }

    // Casts along the ray through the engine's physics and joins the post to what it hits.
    std::shared_ptr<Ropes::RopeConnection> Shoot(const Ref<Ropes::Rope>& rope, Vector3 from,
                                                 Vector3 direction) {
        ::Engine::RaycastHit hit;
        // EXPECT and not ASSERT, since ASSERT needs a function that returns void. The ray reaches
        // 50 units, and a miss is reported while the code below still runs.
        EXPECT_TRUE(::Engine::Physics::Raycast(from, direction, hit, 50.0f));
        // The scene must hold a root object named "Post", as its transform is used without a
        // check. With several of that name, the last one found is taken.
        Ref<GameObject> post;
        for (const auto& root : ::Engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->name() == "Post") post = root;
        const auto start = Ropes::ConnectionPoint::Static(post->transform(), post->transform()->position(),
                                                          Vector3::forward());
        return rope->MakeConnection(start, Ropes::ConnectionPoint::FromHit(hit, 0.0f), true);
    }
};

// Two seconds of simulation separate the bone count from the height check, so the hips must still
// be above 0.6 once gravity has had time to pull the body down.
TEST_F(CharacterSceneTest, TheEnemyPrefabStandsWithItsWholeRig) {
    auto enemy = Spawn({0, 0, 0});
    auto damagable = enemy->GetComponent<DamagableCharacter>();
    ASSERT_TRUE(damagable);
    const auto rig = damagable->Ragdoll()->PhysicsRig();
    EXPECT_EQ(rig->ActiveBoneComponents().size(), 11u);
    ::Engine::StepFrames(100, kDt);
    EXPECT_GT(rig->Hips().Transform->position().y, 0.6f) << "the drives hold the body up";
    EXPECT_TRUE(damagable->Ragdoll()->Grounded());
    Characters::Bone foot;
    ASSERT_TRUE(rig->TryGetBone(HumanoidBone::LeftFoot, foot));
    Characters::Bone lowerLeg;
    ASSERT_TRUE(rig->TryGetBone(HumanoidBone::LeftLowerLeg, lowerLeg));
    EXPECT_EQ(lowerLeg.Colliders.size(), 2u) << "the lower leg owns its foot's collider";
}

// Each pass fires one rope and steps twice before reading the counters. HitsCount must go 1, 2, 3
// while Dead goes false, false, true.
TEST_F(CharacterSceneTest, RopesShotOntoABoneCountAsHitsAndTheThirdKills) {
    auto enemy = Spawn({0, 0, 0});
    auto damagable = enemy->GetComponent<DamagableCharacter>();
    Ropes::Testing::RopeRig ropes(3);
    // Holds a reference to each rope until the test ends, as the last check still expects all
    // three to be connected after the death.
    std::vector<Ref<Ropes::Rope>> shot;
    for (int i = 0; i < 3; ++i) {
        shot.push_back(ropes.pool->Get());
        Shoot(shot.back(), {0, 1.45f, -3}, Vector3::forward());  // at the head
        ::Engine::StepFrames(2, kDt);
        EXPECT_EQ(damagable->HitsCount(), i + 1);
        EXPECT_EQ(damagable->Dead(), i == 2);
    }
    EXPECT_TRUE(damagable->IsRopeConnectedToBone(HumanoidBone::Head) || damagable->Dead());
    EXPECT_EQ(damagable->ConnectedRopesCount(), 3);
}

// Follows one overload through its effects: the dismember events, the sounds, the rig's lookup
// tables, the detached transform, the health and the animator flag.
TEST_F(CharacterSceneTest, APullOverloadsAJointThatBreaksCostsHealthAndDetachesTheLimb) {
    auto enemy = Spawn({0, 0, 0});
    auto damagable = enemy->GetComponent<DamagableCharacter>();
    const auto rig = damagable->Ragdoll()->PhysicsRig();
    std::vector<std::string> order;
    // Subscribed before the rope is attached, so that no event is missed. The vector keeps the
    // order in which the bones came off.
    damagable->BoneDismembered.Add(
        [&](const Ref<BoneComponent>& b) { order.push_back(b->gameObject()->name()); });
    // Counting works because loading the path gives the same AudioEvent object that the enemy
    // raises, so a handler added here hears the enemy's own calls.
    auto sound = ::Engine::RefCast<::Tarnwick::Core::Runtime::Audio::AudioEvent>(
        ::Engine::AssetDatabase::Load("audio/EnemyDismember"));
    int sounds = 0;
    sound->Invoked().Add([&] { ++sounds; });

    Ropes::Testing::RopeRig ropes(2);
    // Both configs get the same values, so the pull is equally strong whichever of the two the
    // rope uses. They are set on the template before a rope is taken from the pool.
    const Ropes::ForcesConfig strong{20000.0f, 50.0f, 1.0f, 1.0f, 1.0f};
    ropes.ropeTemplate->set_AttractionConfig(strong);
    ropes.ropeTemplate->set_NoAttractionConfig(strong);
    Ref<Ropes::Rope> rope = ropes.pool->Get();
    Shoot(rope, {-0.24f, 1.14f, -3}, Vector3::forward());  // the left upper arm
    // Waits at most 300 steps, or six seconds, and stops after the step that brings the first
    // event.
    for (int i = 0; i < 300 && order.empty(); ++i) ::Engine::Step(kDt);

    // As the loop ends with the first event's step, both names must arrive within that one step,
    // the upper arm before the lower arm that hangs from it. The sound count of 2 is one for each
    // bone.
    EXPECT_EQ(order, (std::vector<std::string>{"LeftUpperArm", "LeftLowerArm"}));
    EXPECT_EQ(sounds, 2);
    Characters::Bone arm;
    // After the loss the two lookups differ: TryGetBone no longer finds the arm, while
    // TryGetBoneComponent still returns its component, now under the root for detached bones.
    EXPECT_FALSE(rig->TryGetBone(HumanoidBone::LeftUpperArm, arm));
    Ref<BoneComponent> upper;
    ASSERT_TRUE(rig->TryGetBoneComponent(HumanoidBone::LeftUpperArm, upper));
    EXPECT_EQ(upper->transform()->parent(), Characters::RigController::DetachedBonesRoot());
    EXPECT_FALSE(upper->Bone().Joint) << "the physics engine removed the broken joint";
    EXPECT_LT(damagable->Health().GetValue(), 100.0f);
    // The spine must still be found, which shows that the loss stays within the arm.
    EXPECT_TRUE(rig->TryGetBone(HumanoidBone::Spine, arm));
    EXPECT_TRUE(damagable->Ragdoll()->AnimationRig()->Animator()->GetBool("LeftArmLost"));
}

// The haptic record is cleared after the spawn and before the first shot, so the single
// MediumImpact expected below covers the three hits and the death together.
TEST_F(CharacterSceneTest, DeathSetsTheDeadFlagPlaysTheHapticAndTheSound) {
    auto enemy = Spawn({0, 0, 0});
    auto damagable = enemy->GetComponent<DamagableCharacter>();
    auto sound = ::Engine::RefCast<::Tarnwick::Core::Runtime::Audio::AudioEvent>(
        ::Engine::AssetDatabase::Load("audio/EnemyDeath"));
    int sounds = 0;
    sound->Invoked().Add([&] { ++sounds; });
    ::Engine::Haptics::ClearRecord();
    Ropes::Testing::RopeRig ropes(3);
    std::vector<Ref<Ropes::Rope>> shot;
    for (int i = 0; i < 3; ++i) {
        shot.push_back(ropes.pool->Get());
        Shoot(shot.back(), {0, 1.16f, -3}, Vector3::forward());  // the spine
        ::Engine::StepFrames(2, kDt);
    }
    // Stops here if the enemy lives, as the checks below mean nothing then. Three more steps let
    // the animator take up the flag and reach its "Dead" state.
    ASSERT_TRUE(damagable->Dead());
    ::Engine::StepFrames(3, kDt);
    const auto animator = damagable->Ragdoll()->AnimationRig()->Animator();
    EXPECT_TRUE(animator->GetBool("IsDead"));
    EXPECT_EQ(animator->CurrentStateName(), "Dead");
    EXPECT_EQ(::Engine::Haptics::Played(),
              std::vector<::Engine::HapticTypes>{::Engine::HapticTypes::MediumImpact});
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(damagable->Ragdoll()->RootJoint());
}

// The enemy starts at z = -4 and the wall fills z from -1.1 to -0.9, so ending beyond z = 0 within
// two seconds means that it passed through.
TEST_F(CharacterSceneTest, TheKinematicEnemyWalksAtItsCappedSpeedAndPassesItsIgnoredWall) {
    auto prefab =
        ::Engine::RefCast<GameObject>(::Engine::AssetDatabase::Load("prefabs/characters/KinematicEnemy"));
    auto enemy = ::Engine::RefCast<GameObject>(
        ::Engine::Instantiate(prefab.Get(), Vector3(0, 0, -4), ::Engine::Quaternion::identity()));
    auto wall = GameObject::Create("Wall");
    wall->transform()->set_position({0, 1, -1});
    wall->AddComponent<::Engine::BoxCollider>()->set_size({4, 2, 0.2f});
    auto group = wall->AddComponent<Characters::CollidersIgnoreGroup>();
    ::Engine::Step(kDt);
    auto kinematic = enemy->GetComponent<Characters::CharacterKinematicRagdoll>();
    ASSERT_TRUE(kinematic);
    EXPECT_TRUE(kinematic->KinematicEnabled());
    EXPECT_FALSE(kinematic->Ragdoll()->PhysicsEnabled());
    // The ignore list needs the ragdoll's colliders and also the capsule on the root object, since
    // either could be stopped by the wall.
    std::vector<Ref<::Engine::Collider>> body = kinematic->Ragdoll()->PhysicsRig()->Colliders();
    body.push_back(enemy->GetComponent<::Engine::CapsuleCollider>());
    group->SetCollidersIgnoreMatrix(body, false);

    // Called by hand, as this scene has no section to do it.
    kinematic->OnActorActivated();  // the section wakes its actors
    float top = 0.0f;
    for (int i = 0; i < 100; ++i) {
        ::Engine::Step(kDt);
        // Leaves out the vertical part, so falling or settling on the ground does not count as
        // walking speed.
        const Vector3 v = kinematic->Rigidbody()->velocity();
        top = std::max(top, std::sqrt(v.x * v.x + v.z * v.z));
    }
    // Horizontal speed, capped each step before that step's push (20 x 0.02) is applied.
    EXPECT_LE(top, 5.0f + 0.4f + 1e-3f);
    // The lower bound keeps the cap check from passing on an enemy that hardly moves.
    EXPECT_GT(top, 4.0f);
    EXPECT_GT(enemy->transform()->position().z, 0.0f) << "walked through the ignored wall";
    EXPECT_EQ(kinematic->Ragdoll()->AnimationRig()->Animator()->CurrentStateName(), "Walk");
}

}  // namespace
}  // namespace Game::Scripts::Runtime
