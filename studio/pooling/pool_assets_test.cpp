/*
 * Follows pools that are configured as assets, from the project settings through containers and
 * pool objects down to the ComponentPool that each pool object builds in Init. Some tests write
 * JSON content into a temporary directory and load it through the asset database; others create
 * the assets in memory and call Init themselves. Until Init has succeeded a pool object has a null
 * Pool, which is how the tests tell how far a walk got. Faults surface as exceptions, whose
 * messages ErrorOf turns into strings, or as captured log messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/assets/project_settings_loader.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/run_on_load.h"
#include "engine/core/scene.h"
#include "engine/core/text/format.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/test_temp_dir.h"
#include "studio/pooling/pool_element_behaviour.h"
#include "studio/pooling/pool_object_reference.h"
#include "studio/pooling/pooling_messages.h"
#include "studio/pooling/pooling_project_settings.h"
#include "studio/pooling/pooling_startup.h"

namespace Tarnwick::Pooling::Runtime {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Adds a counter to PoolElementBehaviour, so a test can tell how often one particular element was
// handed out.
class Shard final : public PoolElementBehaviour {
    ENGINE_TYPE(Shard, PoolElementBehaviour, "Tests.Pooling.Shard", "Tests")

public:
    void OnGetInPool() override { ++gets; }
    // Goes up on reuse as well as on the first hand-out, because OnGetInPool runs in both cases.
    int gets = 0;
};
void Shard::Describe(::Engine::TypeBuilder<Shard>&) {}

// Gives the pool of Shards a concrete asset type with a name of its own, which the JSON below uses
// as its "$type".
class ShardPoolObject final : public PoolObject<Shard> {
    ENGINE_TYPE_PLAIN(ShardPoolObject, PoolObject<Shard>, "Tests.Pooling.ShardPoolObject", "Tests")
};

// Message of the ::Engine::Exception that f throws ("" when none).
template <class F>
std::string ErrorOf(F f) {
    // Only engine exceptions become text; any other exception passes through to the test
    // framework. Comparing with a real message also fails when nothing is thrown, since the result
    // is then empty.
    try {
        f();
    } catch (const ::Engine::Exception& e) {
        return e.Message();
    }
    return "";
}

class PoolAssetsTest : public ::testing::Test {
protected:
    // The content root must point at this test's directory before anything is loaded, and captured
    // messages are cleared so that log checks see only this test's output.
    void SetUp() override {
        RegisterStartup();
        (void)::Engine::TypeOf<ShardPoolObject>();
        ::Engine::AssetDatabase::SetContentRoot(dir.path());
        ::Engine::Debug::ClearCaptured();
    }
    void Write(const std::string& file, const std::string& text) {
        ::Engine::Testing::WriteFile(dir / file, text);
    }
    // Settings listing the given container entries (asset paths, or "null").
    void WriteSettings(const std::vector<std::string>& containers) {
        // Builds the array body: a path becomes an object with an "asset" key, while "null" is
        // written bare and so becomes a JSON null. The list containers/A, null yields one object
        // followed by null, and the entry keeps its index.
        std::string list;
        for (const auto& c : containers)
            list += (list.empty() ? "" : ", ") + (c == "null" ? c : R"({"asset": ")" + c + R"("})");
        Write("project-settings.json", R"({"assets": ["settings/Pooling"]})");
        Write(
            "settings/Pooling.asset.json",
            R"({"$type": "Tarnwick.Pooling.Runtime.PoolingProjectSettings", "_containers": [)" + list + "]}");
    }
    // The prefab argument is inserted as raw JSON, so callers pass a complete object and not a
    // plain path. The name becomes the file under pools, which WriteContainer refers to.
    void WriteShardPool(const std::string& name, const std::string& prefab, int maxSize = 10000) {
        Write("pools/" + name + ".asset.json",
              R"({"$type": "Tests.Pooling.ShardPoolObject", "_elementPrefab": )" + prefab +
                  R"(, "_config": {"defaultCapacity": 2, "maxSize": )" + std::to_string(maxSize) +
                  R"(, "collectionCheck": true, "abstractionSupport": true}})");
    }
    // Makes a container with a single entry; pool is the bare name given to WriteShardPool,
    // without the folder.
    void WriteContainer(const std::string& name, const std::string& pool) {
        Write(
            "containers/" + name + ".asset.json",
            R"({"$type": "Tarnwick.Pooling.Runtime.PoolObjectsContainer", "_poolObjects": [{"asset": "pools/)" +
                pool + R"("}]})");
    }
    template <class T>
    Ref<T> Load(const std::string& path) {
        return ::Engine::RefCast<T>(::Engine::AssetDatabase::Load(path));
    }

    ::Engine::Testing::TempDir dir;
};

TEST_F(PoolAssetsTest, StartUpBuildsListedPoolsBeforeTheFirstSceneAndStopsAtAnEmptyContainer) {
    Write("prefabs/Shard.prefab.json",
          R"({"name": "Shard", "components": [{"$type": "Tests.Pooling.Shard"}]})");
    WriteShardPool("A", R"({"asset": "prefabs/Shard"})");
    WriteShardPool("B", R"({"asset": "prefabs/Shard"})");
    WriteContainer("A", "A");
    WriteContainer("B", "B");
    // The empty entry has index 1, between two usable containers, so A must be built and B must
    // not.
    WriteSettings({"containers/A", "null", "containers/B"});
    ::Engine::ProjectSettingsLoader::LoadAll(dir.path());

    EXPECT_THAT(::Engine::RunOnLoad::Names(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad),
                testing::Contains("PoolingProjectSettings.Init"));
    // Called directly instead of through the start-up phase, because the phase logs the exception
    // and the message could not be compared here.
    EXPECT_EQ(ErrorOf(&PoolingProjectSettings::Init), ::Engine::Format(PoolingText::ContainerNull, 1));

    // These checks rely on Load giving back the same asset objects that Init has worked on, since
    // the pool lives in the asset object and not in its file.
    auto a = Load<ShardPoolObject>("pools/A");
    auto b = Load<ShardPoolObject>("pools/B");
    ASSERT_TRUE(a && b);
    ASSERT_NE(a->Pool(), nullptr);
    EXPECT_EQ(b->Pool(), nullptr);
    EXPECT_EQ(a->config().defaultCapacity, 2);
    EXPECT_EQ(a->GetTargetType(), ::Engine::TypeOf<Shard>());
    EXPECT_EQ(a->Pool()->Parent()->name(), "Shard_pool");
    EXPECT_EQ(a->Pool()->Parent()->parent(), PoolParentProvider::baseParent());
    // B was never reached, so asking it for an element reports the missing initialization.
    EXPECT_THAT(ErrorOf([&] { b->Get(); }), HasSubstr("has not been initialized"));
}

TEST_F(PoolAssetsTest, ThePhaseLogsTheStartUpErrorAndTheOtherEntriesStillRun) {
    WriteSettings({"null"});
    ::Engine::ProjectSettingsLoader::LoadAll(dir.path());
    // Set by an entry registered alongside the failing one, to show that the phase carries on
    // after an exception.
    bool otherRan = false;
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad, "other",
                                  [&] { otherRan = true; });
    ::Engine::RunOnLoad::RunPhase(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad);
    EXPECT_TRUE(otherRan);
    EXPECT_THAT(::Engine::Debug::CapturedMessages(::Engine::LogType::Exception),
                testing::Contains(HasSubstr(::Engine::Format(PoolingText::ContainerNull, 0))));
}

TEST_F(PoolAssetsTest, PooledElementsReturnThemselvesAndSurviveSceneChanges) {
    ::Engine::Scene level = ::Engine::SceneRegistry::Create("Level");
    ::Engine::SceneRegistry::SetActiveScene(level);
    auto asset = ::Engine::ConfigAsset::CreateInstance<ShardPoolObject>();
    asset->set_elementPrefab(GameObject::Create("Shard")->AddComponent<Shard>());
    asset->Init();

    Ref<Shard> shard = asset->Get();
    ASSERT_TRUE(shard);
    EXPECT_EQ(shard->gets, 1);
    // Moves the element into the level that is about to be removed. Returning it puts it back
    // under the pool's holder in the persistent scene, and that move is what keeps it alive.
    shard->transform()->SetParent(GameObject::Create("in level")->transform());
    shard->ReturnToPool();
    EXPECT_FALSE(shard->gameObject()->activeSelf());
    EXPECT_EQ(asset->Pool()->CountInactive(), 1);

    ::Engine::SceneRegistry::Remove(level);
    ASSERT_TRUE(shard);
    // Served from the inactive list, so this is the same object and its counter goes from 1 to 2.
    EXPECT_EQ(asset->Get(), shard);
    EXPECT_EQ(shard->gets, 2);

    // An element that no pool made has nowhere to go.
    Ref<Shard> loose = GameObject::Create("loose")->AddComponent<Shard>();
    EXPECT_NO_THROW(loose->ReturnToPool());
    EXPECT_TRUE(loose->gameObject()->activeSelf());
}

// An asset listed twice is built twice: the later pool serves Get, elements of the first go back to it.
TEST_F(PoolAssetsTest, ASecondInitKeepsTheFirstPoolForItsElements) {
    auto asset = ::Engine::ConfigAsset::CreateInstance<ShardPoolObject>();
    asset->set_elementPrefab(GameObject::Create("Shard")->AddComponent<Shard>());
    asset->Init();
    // This plain pointer is used again after the second Init, so the asset has to keep its earlier
    // pool alive instead of replacing it.
    ComponentPool<Shard>* first = asset->Pool();
    Ref<Shard> early = asset->Get();
    asset->Init();
    ASSERT_NE(asset->Pool(), first);
    // The element finds its way back by the handle it was given on creation, not by asking the
    // asset for its current pool.
    early->ReturnToPool();
    EXPECT_EQ(first->CountInactive(), 1);
    EXPECT_EQ(asset->Pool()->CountInactive(), 0);
    // The second pool has nothing inactive and creates a new element, while early waits in the
    // first.
    EXPECT_NE(asset->Get(), early);
}

TEST_F(PoolAssetsTest, ConfigurationFaultsAreReportedAtInit) {
    auto shards = ::Engine::ConfigAsset::CreateInstance<ShardPoolObject>();
    EXPECT_EQ(ErrorOf([&] { shards->Init(); }), PoolingText::PrefabNull);
    // A failed Init leaves no half-built pool behind.
    EXPECT_EQ(shards->Pool(), nullptr);

    auto universal = ::Engine::ConfigAsset::CreateInstance<UniversalPoolObject>();
    EXPECT_EQ(ErrorOf([&] { universal->Init(); }), PoolingText::PrefabNull);
    // With a prefab in place, the target type that cannot be resolved becomes the reported fault.
    universal->set_elementPrefab(GameObject::Create("Box")->AddComponent<::Engine::Rigidbody>());
    ::Tarnwick::Core::Runtime::SerializableType unknown("Tests.Missing", "Tests");
    universal->set_serializedTargetType(unknown);
    EXPECT_EQ(ErrorOf([&] { universal->Init(); }),
              ::Engine::Format(PoolingText::TargetTypeNotFound, unknown.ToString()));
    EXPECT_EQ(universal->Pool(), nullptr);
}

TEST_F(PoolAssetsTest, UniversalPoolChecksTheRequestedTypeAgainstItsTarget) {
    auto universal = ::Engine::ConfigAsset::CreateInstance<UniversalPoolObject>();
    universal->set_elementPrefab(GameObject::Create("Box")->AddComponent<::Engine::Rigidbody>());
    universal->set_serializedTargetType(
        ::Tarnwick::Core::Runtime::SerializableType(::Engine::TypeOf<::Engine::Rigidbody>()));
    universal->Init();

    Ref<::Engine::Rigidbody> body = universal->Get<::Engine::Rigidbody>();
    ASSERT_TRUE(body);
    EXPECT_EQ(universal->Pool()->CountActive(), 1);
    // The requested type must be the target type or derive from it. Component is a base of
    // Rigidbody, so both Get and Release refuse it, even though body itself would fit the pool.
    const std::string wrong =
        ::Engine::Format(PoolingText::InvalidRequestedType, "Engine.Component", "Engine.Rigidbody");
    EXPECT_EQ(ErrorOf([&] { universal->Get<::Engine::Component>(); }), wrong);
    EXPECT_EQ(ErrorOf([&] { universal->Release<::Engine::Component>(body); }), wrong);
    EXPECT_EQ(universal->Pool()->CountActive(), 1);  // nothing taken, nothing released
    universal->Release(body);
    EXPECT_EQ(universal->Pool()->CountInactive(), 1);

    // References check the other way round: a component-typed reference to it is valid.
    PoolObjectReference<::Engine::Component> anyComponent(universal);
    EXPECT_TRUE(anyComponent.IsValidValue());
    EXPECT_FALSE(anyComponent.IsInvalid());
    PoolObjectReference<::Engine::Rigidbody> exact(universal);
    // The released body is the only inactive element, so getting it back shows that the reference
    // goes through the same pool.
    EXPECT_EQ(exact.Get(), body);
    Ref<::Engine::Rigidbody> prefab;
    EXPECT_TRUE(exact.TryGetReferencePrefab(prefab));
    EXPECT_EQ(prefab, universal->elementPrefab());
    PoolObjectReference<PoolElementBehaviour> narrower(universal);
    EXPECT_FALSE(narrower.IsValidValue());
    EXPECT_TRUE(narrower.IsInvalid());
    Ref<PoolElementBehaviour> none;
    EXPECT_FALSE(narrower.TryGetReferencePrefab(none));

    PoolObjectReference<::Engine::Rigidbody> empty;
    EXPECT_FALSE(empty.IsValidValue());
    empty.Validate();
    // An empty reference is neither valid nor invalid; IsInvalid stands for a pool that is set but
    // has the wrong type.
    EXPECT_FALSE(empty.IsInvalid());
}

// A request the target type allows but the prefab is not: the element goes back, and the miss is logged.
TEST_F(PoolAssetsTest, UniversalPoolReturnsAnElementThatIsNotTheRequestedType) {
    auto universal = ::Engine::ConfigAsset::CreateInstance<UniversalPoolObject>();
    universal->set_elementPrefab(GameObject::Create("Box")->AddComponent<::Engine::Rigidbody>());
    // Component is the wide target that lets the request for a PoolElementBehaviour pass the type
    // check, although the prefab holds a Rigidbody. The mismatch then shows only on the element
    // itself.
    universal->set_serializedTargetType(
        ::Tarnwick::Core::Runtime::SerializableType(::Engine::TypeOf<::Engine::Component>()));
    universal->Init();
    ::Engine::Debug::ClearCaptured();

    EXPECT_EQ(universal->Get<PoolElementBehaviour>(), nullptr);
    // One element was created for the request and released again, so it counts as inactive and not
    // as lost.
    EXPECT_EQ(universal->Pool()->CountActive(), 0);
    EXPECT_EQ(universal->Pool()->CountInactive(), 1);
    const auto errors = ::Engine::Debug::CapturedMessages(::Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Tarnwick.Pooling.Runtime.PoolElementBehaviour"), std::string::npos)
        << errors[0];
    // The same element serves the next, fitting request.
    Ref<::Engine::Rigidbody> body = universal->Get<::Engine::Rigidbody>();
    ASSERT_TRUE(body);
    // The waiting element was taken; a newly created one would have left the inactive count at 1.
    EXPECT_EQ(universal->Pool()->CountInactive(), 0);
}

TEST_F(PoolAssetsTest, UniversalPoolsAndReferencesLoadFromContent) {
    Write("prefabs/Box.prefab.json",
          R"({"name": "Box", "components": [{"$type": "Engine.Rigidbody", "id": "body"}]})");
    // The "sub" key picks the component by the id it has in the prefab. No configuration is given,
    // so the default cap of 10000 applies.
    Write("pools/Boxes.asset.json", R"({"$type": "Tarnwick.Pooling.Runtime.UniversalPoolObject",
        "_serializedTargetType": {"_type": "Engine.Rigidbody", "_assembly": "Engine"},
        "_elementPrefab": {"asset": "prefabs/Box", "sub": "body"}})");
    auto boxes = Load<UniversalPoolObject>("pools/Boxes");
    ASSERT_TRUE(boxes);
    EXPECT_EQ(boxes->TargetType(), ::Engine::TypeOf<::Engine::Rigidbody>());  // resolved on load
    EXPECT_EQ(boxes->config().maxSize, 10000);
    // The mismatch is known before Init, because the check needs the target type and not a built
    // pool.
    PoolObjectReference<PoolElementBehaviour> wrong(boxes);
    EXPECT_TRUE(wrong.IsInvalid());
    boxes->Init();
    EXPECT_EQ(boxes->Pool()->Parent()->name(), "Box_pool");
    EXPECT_TRUE(boxes->Get<::Engine::Rigidbody>());
}

TEST_F(PoolAssetsTest, AnEmptyEntryInAContainerStopsItsWalk) {
    auto first = ::Engine::ConfigAsset::CreateInstance<ShardPoolObject>();
    first->set_elementPrefab(GameObject::Create("Shard")->AddComponent<Shard>());
    auto last = ::Engine::ConfigAsset::CreateInstance<ShardPoolObject>();
    // Both pool objects share a usable prefab, so only the empty entry between them can explain
    // why last gets no pool.
    last->set_elementPrefab(first->elementPrefab());
    auto container = ::Engine::ConfigAsset::CreateInstance<PoolObjectsContainer>();
    container->set_name("Effects");
    container->set_PoolObjects({first, nullptr, last});
    // The message carries the index of the empty entry, 1, and the container's name, so the entry
    // can be found in the content.
    EXPECT_EQ(ErrorOf([&] { container->Init(); }),
              ::Engine::Format(PoolingText::PoolObjectNull, 1, "Effects"));
    EXPECT_NE(first->Pool(), nullptr);
    EXPECT_EQ(last->Pool(), nullptr);
}

}  // namespace
}  // namespace Tarnwick::Pooling::Runtime
