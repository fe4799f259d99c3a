/*
 * Exercises the scene registry together with real game objects: where new objects land, how
 * lookups and the active scene behave, what removal destroys, and how root order follows sibling
 * order. The tests expect to start with just the initial scene, without roots. Removal is observed
 * through a behaviour that counts its OnDestroy calls.
 */
#include "engine/core/scene.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {

// Global because the behaviour instances are made by AddComponent; a test that reads it sets it to
// zero first.
int gDestroyed = 0;
class Counted : public ScriptBehaviour {
public:
    void OnDestroy() override { ++gDestroyed; }
};

TEST(SceneTest, InitialSceneIsActiveAndNewObjectsLandThere) {
    Scene active = SceneRegistry::GetActiveScene();
    EXPECT_TRUE(active.IsValid());
    EXPECT_TRUE(active.isLoaded());
    EXPECT_EQ(active.buildIndex(), -1);
    Ref<GameObject> go = GameObject::Create("x");
    EXPECT_EQ(go->scene(), active);
    EXPECT_EQ(active.rootCount(), 1);
    EXPECT_FALSE(Scene{}.IsValid());
    EXPECT_EQ(Scene{}.name(), "");
}

TEST(SceneTest, LoadOrderActiveSceneAndLookups) {
    Scene first = SceneRegistry::GetActiveScene();
    Scene level = SceneRegistry::Create("Level", "Scenes/Level.scene", 3);
    // Comparing the whole list also shows that the persistent scene is not in it.
    EXPECT_EQ(SceneRegistry::LoadedScenes(), (std::vector<Scene>{first, level}));
    EXPECT_EQ(SceneRegistry::GetSceneAt(1), level);
    EXPECT_EQ(SceneRegistry::GetSceneByName("Level"), level);
    EXPECT_EQ(SceneRegistry::GetSceneByBuildIndex(3), level);
    EXPECT_EQ(level.path(), "Scenes/Level.scene");

    EXPECT_TRUE(SceneRegistry::SetActiveScene(level));
    EXPECT_EQ(GameObject::Create("x")->scene(), level);
    // Both refusals must leave level active, which the last check confirms.
    EXPECT_FALSE(SceneRegistry::SetActiveScene(SceneRegistry::PersistentScene()));
    EXPECT_FALSE(SceneRegistry::SetActiveScene(Scene{}));
    EXPECT_EQ(SceneRegistry::GetActiveScene(), level);
}

TEST(SceneTest, RemovingASceneDestroysItsRootsAndPicksAnotherActiveScene) {
    gDestroyed = 0;
    Scene first = SceneRegistry::GetActiveScene();
    Scene level = SceneRegistry::Create("Level");
    SceneRegistry::SetActiveScene(level);
    Ref<GameObject> root = GameObject::Create("root");
    // One counter sits on the child and one on the root, so the expected total of 2 shows that
    // removal reaches the whole subtree.
    GameObject::Create("child", root->transform().Get())->AddComponent<Counted>();
    root->AddComponent<Counted>();
    Ref<GameObject> kept = GameObject::Create("kept");
    // Takes kept out of level before the removal; otherwise it would be destroyed with the other
    // roots.
    Object::DontDestroyOnLoad(kept);

    SceneRegistry::Remove(level);
    EXPECT_FALSE(level.IsValid());
    EXPECT_FALSE(root);
    EXPECT_EQ(gDestroyed, 2);
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneRegistry::GetActiveScene(), first);

    SceneRegistry::Remove(SceneRegistry::PersistentScene());
    EXPECT_TRUE(kept) << "the persistent scene stays";
    // first is now the only loaded scene, so removing it forces a replacement. Handles are not
    // reused, hence the replacement differs from first.
    SceneRegistry::Remove(first);
    Scene fresh = SceneRegistry::GetActiveScene();
    EXPECT_TRUE(fresh.IsValid()) << "there is always an active scene";
    EXPECT_NE(fresh, first);
}

TEST(SceneTest, RootListsFollowSiblingOrder) {
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b");
    // Creation order gives [a, b]; this call must turn the registry's root list into [b, a].
    b->transform()->SetAsFirstSibling();
    auto roots = SceneRegistry::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_TRUE(roots[0] == b);
    EXPECT_TRUE(roots[1] == a);
}

}  // namespace
}  // namespace Engine
