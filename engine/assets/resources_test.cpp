/*
 * Checks loading, listing and freeing of assets below resources/. SetUp writes one small content
 * tree, and every test loads from it except the last, which creates its assets in memory. The
 * unload tests tell a fresh object from a kept one by its instance id, or by a changed field that
 * goes back to the value in its file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets_test_fixture.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/base/main_thread.h"
#include "engine/core/main_thread_queue.h"

namespace AssetsTest {
namespace {

using Engine::AssetDatabase;
using Engine::GameObject;
using Engine::Ref;
using Engine::RefCast;
using Engine::Resources;
using Engine::TextAsset;
using ::testing::ElementsAre;

class ResourcesTest : public ContentTest {
protected:
    // The counts 1 to 4 differ, so a list of counts tells which files were loaded. levels/b is
    // written before levels/a, which keeps path order apart from the order of writing.
    void SetUp() override {
        ContentTest::SetUp();
        Write("resources/GameSettings.asset.json", R"({"$type": "AssetsTest.AllKinds", "count": 1})");
        Write("resources/levels/b.asset.json", R"({"$type": "AssetsTest.AllKinds", "count": 3})");
        Write("resources/levels/a.asset.json", R"({"$type": "AssetsTest.AllKinds", "count": 2})");
        Write("resources/levels/deep/c.asset.json", R"({"$type": "AssetsTest.AllKinds", "count": 4})");
        Write("resources/levels/notes.txt", "n\u00e9");
        Write("resources/levels/Ship.prefab.json", R"({"components": [{"$type": "AssetsTest.Mover"}]})");
        Write("resources/promo_data.json", R"({"raw": true})");
    }
    static std::vector<int> Counts(const std::vector<Ref<AllKinds>>& list) {
        std::vector<int> out;
        for (auto& a : list) out.push_back(a->count);
        return out;
    }
};

TEST_F(ResourcesTest, LoadFindsByPathOnceAndByType) {
    Ref<AllKinds> s = Resources::Load<AllKinds>("GameSettings");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->count, 1);
    EXPECT_EQ(s->name(), "GameSettings");
    EXPECT_EQ(Resources::Load<AllKinds>("GameSettings"), s);  // same object every time
    EXPECT_EQ(s->enables, 1);
    // Without a type the asset itself comes back, so it equals the typed handle.
    EXPECT_EQ(Resources::Load("GameSettings"), Ref<Engine::Object>(s));
    EXPECT_FALSE(Resources::Load<TextAsset>("GameSettings"));  // wrong type: none
    EXPECT_FALSE(Resources::Load<AllKinds>("Missing"));
    // A prefab answers for its root or a component of it.
    Ref<GameObject> ship = Resources::Load<GameObject>("levels/Ship");
    ASSERT_TRUE(ship);
    EXPECT_EQ(Resources::Load<Mover>("levels/Ship"), ship->GetComponent<Mover>());
}

TEST_F(ResourcesTest, TextAssetsHoldTextAndBytes) {
    Ref<TextAsset> t = Resources::Load<TextAsset>("levels/notes");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(), "n\u00e9");
    // In UTF-8 the accented letter takes two bytes, so together with the n there are three.
    EXPECT_EQ(t->bytes().size(), 3u);
    EXPECT_EQ(t->name(), "notes");
    // A plain .json file is text, not parsed.
    EXPECT_EQ(Resources::Load<TextAsset>("promo_data")->text(), R"({"raw": true})");
}

TEST_F(ResourcesTest, LoadAllInPathOrderAndExistsCreatesNothing) {
    // The counts 2, 3 and 4 belong to a, b and deep/c, so the search goes into sub-folders. The
    // untyped call below finds five assets, because notes.txt and the Ship prefab join these
    // three.
    EXPECT_THAT(Counts(Resources::LoadAll<AllKinds>("levels")), ElementsAre(2, 3, 4));
    EXPECT_EQ(Resources::LoadAll("levels").size(), 5u);
    EXPECT_TRUE(Resources::LoadAll<AllKinds>("nowhere").empty());

    EXPECT_TRUE(Resources::Exists("GameSettings"));
    EXPECT_TRUE(Resources::Exists("levels/notes"));
    // A folder does not count as an asset, even when it holds some.
    EXPECT_FALSE(Resources::Exists("levels"));
    EXPECT_FALSE(Resources::Exists("Missing"));
    EXPECT_EQ(AssetDatabase::PathOf(Resources::Load("promo_data").Get()), "resources/promo_data.json");
}

TEST_F(ResourcesTest, UnloadAssetForgetsItAndTheNextLoadReadsTheFileAgain) {
    Ref<AllKinds> s = Resources::Load<AllKinds>("GameSettings");
    // The change is made in memory only, so the count of 1 after the next load proves that the
    // file was read again.
    s->count = 50;
    Resources::UnloadAsset(s);
    // Nothing has reset s itself; a Ref tests false once its object has been unloaded.
    EXPECT_FALSE(s);
    Ref<AllKinds> again = Resources::Load<AllKinds>("GameSettings");
    EXPECT_EQ(again->count, 1);
    // Destroying an asset has the same effect once it is processed.
    Engine::Object::DestroyImmediate(again);
    EXPECT_EQ(Resources::Load<AllKinds>("GameSettings")->count, 1);
    // Prefab objects are refused.
    Ref<GameObject> ship = Resources::Load<GameObject>("levels/Ship");
    // The refusal is only logged and not thrown, so the handle must still be valid afterwards.
    Resources::UnloadAsset(ship);
    EXPECT_TRUE(ship);
    EXPECT_THAT(Engine::Debug::CapturedMessages(Engine::LogType::Error),
                ElementsAre(::testing::HasSubstr("UnloadAsset")));
}

TEST_F(ResourcesTest, UnloadUnusedAssetsFreesWhatNothingHoldsAfterOneFrame) {
    Ref<AllKinds> kept = Resources::Load<AllKinds>("levels/a");
    // The ids are kept as plain numbers, because a Ref kept here would hold the asset and spare it
    // from the sweep.
    int droppedId = Resources::Load<AllKinds>("levels/b")->GetInstanceID();  // no handle kept
    int shipId = Resources::Load<GameObject>("levels/Ship")->GetInstanceID();
    // This asset has no content file and survives the sweep because the local handle points to it.
    Ref<AllKinds> runtime = Engine::ConfigAsset::CreateInstance<AllKinds>();
    kept->other = RefCast<AllKinds>(Resources::Load("levels/deep/c"));  // held by a kept asset

    // The call only queues the sweep. Until RunPending runs the queue, the future is open and
    // levels/b is still the same object.
    Engine::Future<void> done = Resources::UnloadUnusedAssets();
    EXPECT_FALSE(done.IsDone());
    EXPECT_EQ(Resources::Load("levels/b")->GetInstanceID(), droppedId);  // not before the frame
    Engine::MainThread::RunPending();                                    // the next frame begin
    EXPECT_TRUE(done.IsDone());
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept->other);
    EXPECT_TRUE(runtime);
    EXPECT_NE(Resources::Load("levels/b")->GetInstanceID(), droppedId);  // freed: loads afresh
    EXPECT_NE(Resources::Load("levels/Ship")->GetInstanceID(), shipId);
}

TEST_F(ResourcesTest, CreateInstanceMakesAnEnabledRegistryAsset) {
    Ref<AllKinds> a = Engine::ConfigAsset::CreateInstance<AllKinds>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->enables, 1);
    // No file was read, so 7 is the value a newly made object starts with.
    EXPECT_EQ(a->count, 7);
    EXPECT_TRUE(AssetDatabase::IsAsset(a.Get()));
    Ref<Engine::ConfigAsset> byType = Engine::ConfigAsset::CreateInstance(Engine::TypeOf<AllKinds>());
    EXPECT_TRUE(RefCast<AllKinds>(byType));
    // Mover is a component type and not a configuration asset, so the result is null.
    EXPECT_FALSE(Engine::ConfigAsset::CreateInstance(Engine::TypeOf<Mover>()));
}

}  // namespace
}  // namespace AssetsTest
