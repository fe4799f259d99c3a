/*
 * Checks the counts, hook order and element lifetimes of ComponentPool and ComponentRecordPool on
 * real scene objects. Coin elements write their callbacks to the fixture's journal through a
 * global pointer, so a test can clear the journal, act on the pool and compare the exact sequence
 * of hooks. Most pools are built without a parent, which brings PoolParentProvider into play as
 * well. Where an element should be gone, the test runs one frame step first and then reads its
 * handle as a truth value.
 */
#include "studio/pooling/component_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/script_behaviour.h"
#include "studio/pooling/component_record_pool.h"
#include "studio/pooling/data_asset_pool.h"

namespace Tarnwick::Pooling::Runtime {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::testing::ElementsAre;

// Set by the fixture for the length of one test and null otherwise. Note checks it, so a callback
// outside a test writes nothing instead of reaching a journal that no longer exists.
std::vector<std::string>* gJournal = nullptr;

// An element that writes every pool callback to the journal.
class Coin final : public ::Engine::ScriptBehaviour, public IPoolElement {
    ENGINE_TYPE(Coin, ::Engine::ScriptBehaviour, "Tests.Pooling.Coin", "Tests")

public:
    PoolRef Pool() const override { return _pool; }
    void set_Pool(PoolRef pool) override { _pool = std::move(pool); }
    void OnCreateInPool() override { Note("create"); }
    void OnGetInPool() override { Note("get"); }
    void OnReleaseInPool() override { Note("release"); }
    void OnDestroyInPool() override { Note("destroy"); }

private:
    static void Note(const char* what) {
        if (gJournal) gJournal->push_back(what);
    }
    PoolRef _pool;
};
void Coin::Describe(::Engine::TypeBuilder<Coin>& t) {
    t.Implements<IPoolElement>();
}

// A component without pool callbacks.
class Gem final : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(Gem, ::Engine::ScriptBehaviour, "Tests.Pooling.Gem", "Tests")
};

class ComponentPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        gJournal = &journal;
        coin = GameObject::Create("Coin")->AddComponent<Coin>();
    }
    void TearDown() override { gJournal = nullptr; }

    static PoolConfig Config(int maxSize, bool abstraction = true) {
        PoolConfig c = PoolConfig::Default();
        c.maxSize = maxSize;
        c.abstractionSupport = abstraction;
        return c;
    }
    static std::vector<std::string> Names(const Ref<::Engine::Transform>& t) {
        std::vector<std::string> names;
        for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->name());
        return names;
    }

    std::vector<std::string> journal;
    Ref<Coin> coin;
};

TEST_F(ComponentPoolTest, FirstGetCreatesUnderTheHolderThenCallsCreateAndGet) {
    ComponentPool<Coin> pool(coin, nullptr);
    ASSERT_TRUE(pool.Parent());
    EXPECT_EQ(pool.Parent()->name(), "Coin_pool");
    EXPECT_EQ(pool.Parent()->parent(), PoolParentProvider::baseParent());

    Ref<Coin> first = pool.Get();
    ASSERT_TRUE(first);
    EXPECT_NE(first, coin);
    EXPECT_THAT(journal, ElementsAre("create", "get"));
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), pool.Parent());
    EXPECT_EQ(first->Pool(), &pool);
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountActive(), 1);
    EXPECT_EQ(pool.CountInactive(), 0);
}

TEST_F(ComponentPoolTest, ReleasedElementsAreReusedLastInFirstOut) {
    ComponentPool<Coin> pool(coin, nullptr);
    Ref<Coin> a = pool.Get(), b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.CountActive(), 0);
    // Inactive elements form a stack: it now holds a, b and Get takes from the back, so b comes
    // first. Clearing the journal shows that reuse runs the get callback alone.
    journal.clear();
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_THAT(journal, ElementsAre("get", "get"));
    EXPECT_EQ(pool.CountAll(), 2);
    EXPECT_TRUE(a->gameObject()->activeSelf());
}

TEST_F(ComponentPoolTest, ReleasesBeyondTheSizeCapDestroyTheElementAfterItsReleaseCallback) {
    ComponentPool<Coin> pool(coin, nullptr, Config(2));
    std::vector<Ref<Coin>> coins{pool.Get(), pool.Get(), pool.Get()};
    journal.clear();
    // With a cap of 2, the first two releases see 0 and 1 inactive and are kept. The third sees 2,
    // so the total drops from 3 to 2 and the element is destroyed.
    pool.Release(coins);
    EXPECT_THAT(journal, ElementsAre("release", "release", "release", "destroy"));
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.CountAll(), 2);
    ::Engine::Step(0.02);
    EXPECT_TRUE(coins[0]);
    EXPECT_TRUE(coins[1]);
    EXPECT_FALSE(coins[2]);
}

// Without abstraction support Callbacks returns null, so set_Pool is skipped along with the
// callbacks. The cap of 1 brings in the destroy path too: a is kept, b is not.
TEST_F(ComponentPoolTest, WithoutAbstractionSupportNoElementCallbackRunsAndPoolStaysUnset) {
    ComponentPool<Coin> pool(coin, nullptr, Config(1, false));
    Ref<Coin> a = pool.Get(), b = pool.Get();
    pool.Release(a);
    pool.Release(b);  // over the cap: destroyed
    pool.Get();
    pool.Clear();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(a->Pool());
}

TEST_F(ComponentPoolTest, ClearDestroysOnlyTheInactiveElements) {
    ComponentPool<Coin> pool(coin, nullptr);
    Ref<Coin> out = pool.Get(), in = pool.Get();
    pool.Release(in);
    journal.clear();
    pool.Clear();
    EXPECT_THAT(journal, ElementsAre("destroy"));
    // Clear sets the total to zero outright, so out leaves the count although it still exists.
    EXPECT_EQ(pool.CountAll(), 0);
    EXPECT_EQ(pool.CountInactive(), 0);
    ::Engine::Step(0.02);
    EXPECT_FALSE(in);
    EXPECT_TRUE(out);
}

TEST_F(ComponentPoolTest, HoldersAreNewPerPoolAndTheRootSurvivesSceneChanges) {
    ::Engine::Scene level = ::Engine::SceneRegistry::Create("Level");
    ::Engine::SceneRegistry::SetActiveScene(level);
    ComponentPool<Coin> first(coin, nullptr);
    ComponentPool<Coin> second(coin, nullptr);
    Ref<::Engine::Transform> root = PoolParentProvider::baseParent();
    EXPECT_EQ(root->name(), "pools_v2");
    EXPECT_EQ(root->gameObject()->scene(), ::Engine::SceneRegistry::PersistentScene());
    // The holders share a name because both come from the same source, but a holder is not looked
    // up by name and reused.
    EXPECT_NE(first.Parent(), second.Parent());
    EXPECT_THAT(Names(root), ElementsAre("Coin_pool", "Coin_pool"));

    Ref<Coin> kept = first.Get();
    // The released element sits under first's holder, below the root in the persistent scene, so
    // removing the level does not take it along.
    first.Release(kept);
    ::Engine::SceneRegistry::Remove(level);
    EXPECT_TRUE(kept);
    EXPECT_EQ(first.Get(), kept);
    EXPECT_EQ(PoolParentProvider::baseParent(), root);
}

TEST_F(ComponentPoolTest, ReleaseMovesBackUnderTheParentUnlessTurnedOff) {
    Ref<::Engine::Transform> elsewhere = GameObject::Create("Elsewhere")->transform();
    // Both settings deactivate the element; only with the setting on does OnReleaseObject also
    // move it away from elsewhere.
    for (bool setParent : {true, false}) {
        SCOPED_TRACE(setParent);
        ComponentPool<Coin> pool(coin, nullptr);
        pool.set_SetParentOnRelease(setParent);
        Ref<Coin> c = pool.Get();
        c->transform()->SetParent(elsewhere);
        pool.Release(c);
        EXPECT_FALSE(c->gameObject()->activeSelf());
        EXPECT_EQ(c->transform()->parent(), setParent ? pool.Parent() : elsewhere);
    }
}

TEST_F(ComponentPoolTest, AnExplicitParentIsUsedAndAdoptedElementsAreNotCounted) {
    Ref<::Engine::Transform> panel = GameObject::Create("Panel")->transform();
    ComponentPool<Coin> pool(coin, panel);
    EXPECT_EQ(pool.Parent(), panel);
    Ref<Coin> placed = GameObject::Create("Placed", panel.Get())->AddComponent<Coin>();
    // Only creation raises the total, so an element the pool did not make joins the inactive list
    // uncounted. The release also stores the pool's handle in it, as creation does for a copy.
    pool.Release(placed);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.CountAll(), 0);
    EXPECT_EQ(placed->Pool(), &pool);
    EXPECT_EQ(pool.Get(), placed);
}

TEST_F(ComponentPoolTest, FaultsAreRefused) {
    ComponentPool<Coin> pool(coin, nullptr);
    Ref<Coin> c = pool.Get();
    pool.Release(c);
    EXPECT_THROW(pool.Release(c), ::Engine::InvalidOperationException);  // already inactive
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_THROW(pool.Release(Ref<Coin>()), ::Engine::ArgumentNullException);
    // The base constructor rejects the cap before a holder is requested. In the next case the
    // missing source is noticed when the holder needs a name.
    EXPECT_THROW(ComponentPool<Coin>(coin, nullptr, Config(0)), ::Engine::ArgumentException);
    EXPECT_THROW(ComponentPool<Coin>(nullptr, nullptr), ::Engine::ArgumentNullException);

    // Through IPool, an element of another type is a cast error.
    ComponentPool<Gem> gems(GameObject::Create("Gem")->AddComponent<Gem>(), nullptr);
    // The IPool overload accepts any IPoolElement and casts it to the pool's T. A Coin is an
    // element but not a Gem, so it fails before anything is stored.
    IPool& asPool = gems;
    Ref<Coin> stranger = pool.Get();
    EXPECT_THROW(asPool.Release(*stranger), ::Engine::InvalidCastException);
    EXPECT_EQ(gems.CountInactive(), 0);
}

TEST_F(ComponentPoolTest, AnElementDestroyedWhileInactiveIsSkippedByGet) {
    ComponentPool<Coin> pool(coin, nullptr);
    Ref<Coin> a = pool.Get();
    pool.Release(a);
    ::Engine::Object::DestroyImmediate(a->gameObject());
    // The inactive list still holds the dead handle. Get pops it, lowers the total from 1 to 0,
    // then creates b, which brings it back to 1.
    Ref<Coin> b = pool.Get();
    ASSERT_TRUE(b);
    EXPECT_EQ(pool.CountAll(), 1);
}

TEST_F(ComponentPoolTest, ScopedHandleReleasesOnceAndNotIntoAGonePool) {
    ComponentPool<Coin> pool(coin, nullptr);
    Ref<Coin> c;
    {
        auto handle = pool.Get(c);
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->gameObject()->activeSelf());
        // Both handles end with this block, but only one may release: a second release of c would
        // fail the collection check.
        auto moved = std::move(handle);
    }
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_FALSE(c->gameObject()->activeSelf());

    Ref<Coin> d;
    // Declared outside the block to outlive its pool. The pool's destructor clears its link, so d
    // is not deactivated and its Pool reads as empty.
    PooledObject<Coin> outliving;
    {
        ComponentPool<Coin> shortLived(coin, nullptr);
        outliving = shortLived.Get(d);
    }
    outliving.Dispose();  // its pool is gone: nothing happens
    EXPECT_TRUE(d->gameObject()->activeSelf());
    EXPECT_FALSE(d->Pool());
}

TEST_F(ComponentPoolTest, RecordPoolReleaseAllReturnsEveryElementForReuse) {
    ComponentRecordPool<Coin> pool(coin, nullptr, Config(1));
    Ref<Coin> a = pool.Get(), b = pool.Get();
    EXPECT_THAT(pool.ActiveElements(), ElementsAre(a, b));
    pool.Release(a);
    EXPECT_THAT(pool.ActiveElements(), ElementsAre(b));
    // Reuse appends a to the record again, which gives the order b, a. ReleaseAll walks a copy of
    // that list, since each release removes its element from the original.
    EXPECT_EQ(pool.Get(), a);
    EXPECT_THAT(pool.ActiveElements(), ElementsAre(b, a));
    journal.clear();
    pool.ReleaseAll();  // in list order: b is kept, a goes over the cap
    EXPECT_TRUE(pool.ActiveElements().empty());
    EXPECT_THAT(journal, ElementsAre("release", "release", "destroy"));
    journal.clear();
    Ref<Coin> again = pool.Get();
    EXPECT_THAT(journal, ElementsAre("get"));
    EXPECT_EQ(again, b);
}

TEST_F(ComponentPoolTest, RecordPoolClearDestroysHandedOutElementsWithoutCallbacks) {
    ::Engine::Debug::ClearCaptured();
    {
        ComponentRecordPool<Coin> pool(coin, nullptr);
        Ref<Coin> out = pool.Get(), in = pool.Get();
        pool.Release(in);
        journal.clear();
        // Destroys out directly, then lets the base Clear destroy in with its callback. With
        // nothing listed any more, the destructor at the end of the block logs no error.
        pool.Clear();
        EXPECT_THAT(journal, ElementsAre("destroy"));  // only the inactive one
        EXPECT_TRUE(pool.ActiveElements().empty());
        ::Engine::Step(0.02);
        EXPECT_FALSE(out);
        EXPECT_FALSE(in);
    }
    EXPECT_TRUE(::Engine::Debug::CapturedMessages(::Engine::LogType::Error).empty());
}

TEST_F(ComponentPoolTest, RecordPoolGoingAwayWithElementsOutLogsTheError) {
    ::Engine::Debug::ClearCaptured();
    { ComponentRecordPool<Coin>(coin, nullptr).Get(); }
    // The temporary pool died at the end of its statement with its one element alive and still
    // listed. The name in brackets is the one Coin was declared with.
    EXPECT_THAT(
        ::Engine::Debug::CapturedMessages(::Engine::LogType::Error),
        ElementsAre("Active elements in Tarnwick.Pooling.Runtime.ComponentRecordPool`1[Tests.Pooling.Coin] "
                    "were not released!"));
}

TEST_F(ComponentPoolTest, TheClosedFormServesAnyComponent) {
    // T is the base component type here. Callbacks still run because the pool finds IPoolElement
    // by dynamic_cast on the element itself.
    ComponentPool<> pool(Ref<::Engine::Component>(coin), nullptr);
    Ref<::Engine::Component> c = pool.Get();
    EXPECT_TRUE(::Engine::RefCast<Coin>(c));
    EXPECT_THAT(journal, ElementsAre("create", "get"));
}

}  // namespace
}  // namespace Tarnwick::Pooling::Runtime
