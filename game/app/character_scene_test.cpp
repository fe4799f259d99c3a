// The bundled enemy prefab in a scene from content, run through the engine's frames and physics.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/scene_file.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scenes/scene_manager.h"
#include "game/app/game_libraries.h"
#include "game/characters/active_ragdoll.h"
#include "game/characters/damagable_character.h"
#include "game/characters/rig_controller.h"
#include "game/rope/connection_point.h"
#include "game/rope/rope_test_util.h"

namespace Game::Scripts::Runtime {
namespace {

using Characters::BoneComponent;
using Characters::DamagableCharacter;
using ::Engine::GameObject;
using ::Engine::HumanoidBone;
using ::Engine::Ref;
using ::Engine::Vector3;

constexpr double kDt = 0.02;

class CharacterSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Engine::Statics::ResetAll();
        RegisterGameLibraries();
        const char* dir = std::getenv("TW_SOURCE_DIR");
        ::Engine::AssetDatabase::SetContentRoot(std::string(dir ? dir : ".") + "/content");
        ::Engine::SceneFile::Instantiate("scenes/CharacterRange", ::Engine::SceneManager::GetActiveScene());
        ::Engine::Step(kDt);
    }
    void TearDown() override {
        for (const auto& entry : ::Engine::Debug::Captured())
            if (entry.type != ::Engine::LogType::Log) ADD_FAILURE() << entry.message;
        ::Engine::Statics::ResetAll();
    }

    Ref<GameObject> Spawn(Vector3 at) {
        auto prefab = ::Engine::RefCast<GameObject>(::Engine::AssetDatabase::Load("prefabs/characters/Enemy"));
        auto enemy = ::Engine::RefCast<GameObject>(
            ::Engine::Instantiate(prefab.Get(), at, ::Engine::Quaternion::identity()));
        ::Engine::Step(kDt);
        return enemy;
    }

    // Casts along the ray through the engine's physics and joins the post to what it hits.
    std::shared_ptr<Ropes::RopeConnection> Shoot(const Ref<Ropes::Rope>& rope, Vector3 from, Vector3 direction) {
        ::Engine::RaycastHit hit;
        EXPECT_TRUE(::Engine::Physics::Raycast(from, direction, hit, 50.0f));
        Ref<GameObject> post;
        for (const auto& root : ::Engine::SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->name() == "Post") post = root;
        const auto start = Ropes::ConnectionPoint::Static(post->transform(), post->transform()->position(),
                                                          Vector3::forward());
        return rope->MakeConnection(start, Ropes::ConnectionPoint::FromHit(hit, 0.0f), true);
    }
};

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

TEST_F(CharacterSceneTest, RopesShotOntoABoneCountAsHitsAndTheThirdKills) {
    auto enemy = Spawn({0, 0, 0});
    auto damagable = enemy->GetComponent<DamagableCharacter>();
    Ropes::Testing::RopeRig ropes(3);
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

}  // namespace
}  // namespace Game::Scripts::Runtime
