// Which assets UnloadUnused keeps: those reached from outside the registry's assets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "engine/assets/assets_test_fixture.h"

namespace AssetsTest {

// A record held by reference that points at a scene object.
struct Pin : Shape {
    // Shape is the base type that AllKinds holds by reference, so a Pin gives the tests a handle
    // stored inside a record rather than directly in a component or an asset.
    ENGINE_RECORD_POLY(Pin, Shape, "AssetsTest.Pin", "Game.Scripts")
    Engine::Ref<Engine::GameObject> at;
};
inline void Pin::Describe(Engine::TypeBuilder<Pin>& t) {
    // The prefab text below fills this field by the name "at", so the name here and the key there
    // must stay the same.
    t.Field("at", &Pin::at).Public();
}

namespace {

using Engine::AssetDatabase;
using Engine::GameObject;
using Engine::Object;
using Engine::ObjectLife;
using Engine::Ref;
using Engine::RefCast;

// These are strong handles: while a Loaded is filled, everything in it counts as held by code.
// Both tests therefore assign an empty Loaded before they unload.
struct Loaded {
    Ref<GameObject> pair;
    Ref<AllKinds> a, b, holder;
};

class UnloadUnused : public ContentTest {
protected:
    void SetUp() override {
        // The base set-up runs first, before the first Write.
        ContentTest::SetUp();
        (void)Engine::TypeOf<Pin>();
        // Components pointing at each other, at their objects and transforms, through fields, lists,
        // records by value and values held by reference.
        Write("prefabs/Pair.prefab.json", R"({"id": "root",
            "components": [{"$type": "AssetsTest.Mover", "id": 1, "partner": {"ref": 2}, "target": {"ref": "root"},
                            "list": [{"ref": "arm"}, {"ref": "root"}]}],
            "children": [{"name": "Arm", "id": "arm", "transform": {"id": "armTransform"},
                "components": [{"$type": "AssetsTest.Mover", "id": 2, "partner": {"ref": 1},
                                "anchor": {"ref": "armTransform"}, "inner": {"target": {"ref": "root"}},
                                "shape": {"$type": "AssetsTest.Pin", "at": {"ref": "arm"}}}]}]})");
        // Two assets holding each other, and one that holds the prefab and the pair.
        Write("loop/A.asset.json", R"({"$type": "AssetsTest.AllKinds", "other": {"asset": "loop/B"}})");
        // B also points at itself through a boxed value, so neither the loop with A nor its own
        // handle may keep it alive.
        Write("loop/B.asset.json", R"({"$type": "AssetsTest.AllKinds", "other": {"asset": "loop/A"},
            "anything": {"asset": "loop/B"}})");
        // Holder reaches Pair and A directly but B only through A, which makes the expected set
        // for a held Holder depend on following more than one step.
        Write("Holder.asset.json", R"({"$type": "AssetsTest.AllKinds", "prefab": {"asset": "prefabs/Pair"},
            "other": {"asset": "loop/A"}})");
    }

    // Called at the start of each case, since the case before it ended with all four freed.
    Loaded LoadAll() {
        Loaded l;
        l.pair = RefCast<GameObject>(AssetDatabase::Load("prefabs/Pair"));
        l.a = RefCast<AllKinds>(AssetDatabase::Load("loop/A"));
        l.b = RefCast<AllKinds>(AssetDatabase::Load("loop/B"));
        l.holder = RefCast<AllKinds>(AssetDatabase::Load("Holder"));
        return l;
    }

    // Watches without holding: a weak life adds no handle.
    static std::map<std::string, std::weak_ptr<ObjectLife>> Watch(const Loaded& l) {
        return {{"Pair", l.pair->LifeState()},
                {"A", l.a->LifeState()},
                {"B", l.b->LifeState()},
                {"Holder", l.holder->LifeState()}};
    }
    // An object counts as gone in two ways: its life record has expired, or the record is still
    // there but marked destroyed. Checking only the lock would report a destroyed object as alive
    // whenever something still kept its record.
    static std::set<std::string> Alive(const std::map<std::string, std::weak_ptr<ObjectLife>>& watched) {
        std::set<std::string> alive;
        for (const auto& [name, weak] : watched)
            if (auto life = weak.lock(); life && !life->destroyed) alive.insert(name);
        return alive;
    }
};

// Each case builds its outside handles, drops the loaded ones, unloads and compares the exact set
// of survivors, so both a missing and an extra survivor fail. A second unload without the handles
// then has to free the rest.
TEST_F(UnloadUnused, KeepsOnlyWhatIsReachedFromOutsideTheAssets) {
    using Hold = std::function<std::vector<Ref<Object>>(const Loaded&)>;
    struct Case {
        const char* what;
        Hold hold;  // the handles held outside the assets while unused ones are freed
        std::set<std::string> kept;
    };
    const Case cases[] = {
        {"nothing holds them", [](const Loaded&) { return std::vector<Ref<Object>>{}; }, {}},
        {"code holds a component deep in the prefab",
         [](const Loaded& l) {
             // The only handle is to the Mover on the child Arm, yet the watched object is the
             // prefab's root: holding one part has to keep the whole prefab.
             return std::vector<Ref<Object>>{
                 l.pair->transform()->GetChild(0)->gameObject()->GetComponent<Mover>()};
         },
         {"Pair"}},
        {"a scene object's field points at the prefab",
         [](const Loaded& l) {
             Ref<GameObject> spawner = GameObject::Create("Spawner");
             // Only the spawner is returned, so after the loaded handles are dropped Pair is
             // reached through this field alone.
             spawner->AddComponent<Mover>()->target = l.pair;
             return std::vector<Ref<Object>>{spawner};
         },
         {"Pair"}},
        {"code holds one asset of a pair holding each other",
         [](const Loaded& l) { return std::vector<Ref<Object>>{l.b}; },
         {"A", "B"}},
        {"a kept asset keeps what its fields reach",
         [](const Loaded& l) { return std::vector<Ref<Object>>{l.holder}; },
         {"Holder", "Pair", "A", "B"}},
        {"a held run-time asset reaches the prefab through a record by value",
         [](const Loaded& l) {
             // This asset is created in code and has no content file, so it is held by its handle
             // and is not among the watched names.
             Ref<AllKinds> made = Engine::ConfigAsset::CreateInstance<AllKinds>();
             made->inner.target = l.pair;
             return std::vector<Ref<Object>>{made};
         },
         {"Pair"}},
        {"a held run-time asset reaches B through a boxed value",
         [](const Loaded& l) {
             Ref<AllKinds> made = Engine::ConfigAsset::CreateInstance<AllKinds>();
             // The box holds B, and B's "other" field leads on to A, which is why both are
             // expected.
             made->anything = Engine::Boxed::From(Ref<Object>(l.b));
             return std::vector<Ref<Object>>{made};
         },
         {"A", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Loaded l = LoadAll();
        auto watched = Watch(l);
        {
            std::vector<Ref<Object>> held = c.hold(l);
            // This has to come after the case has taken its handles and before the unload. Left
            // out, the handles in l would keep all four assets in every case.
            l = Loaded{};
            AssetDatabase::UnloadUnused();
            EXPECT_EQ(Alive(watched), c.kept);
            // A scene object made by a case is destroyed here, so that its field cannot still hold
            // Pair in the second unload. The IsAsset check leaves game objects that belong to an
            // asset to UnloadUnused.
            for (auto& h : held)
                if (auto go = RefCast<GameObject>(h); go && !AssetDatabase::IsAsset(go.Get()))
                    Object::DestroyImmediate(go);
        }
        // Once nothing holds them, all go.
        AssetDatabase::UnloadUnused();
        EXPECT_THAT(Alive(watched), ::testing::IsEmpty());
    }
}

// A stored handle reached through several slots is one handle: it must not hide one held elsewhere.
TEST_F(UnloadUnused, ValuesSharedBetweenSlotsCountOnce) {
    // The share function stores one value in several slots of x and y, and heldFromCode names the
    // asset that code keeps holding meanwhile.
    struct Case {
        const char* what;
        std::function<void(AllKinds&, AllKinds&, const Loaded&)> share;
        const char* heldFromCode;
    };
    const Case cases[] = {
        {"one boxed handle in two assets",
         [](AllKinds& x, AllKinds& y, const Loaded& l) {
             // Both slots receive the same box, made from a single handle to A.
             Engine::Boxed box = Engine::Boxed::From(Ref<Object>(l.a));
             x.anything = box;
             y.anything = box;
         },
         "A"},
        {"one record held by reference in two assets and twice in one",
         [](AllKinds& x, AllKinds& y, const Loaded& l) {
             // Four slots lead to this one pin: two in x and two in the list of y. Pair gains one
             // stored handle from it, not four.
             auto pin = std::make_shared<Pin>();
             pin->at = l.pair;
             x.shape = pin;
             x.sameShape = pin;
             y.shapes = {pin, pin};
         },
         "Pair"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Loaded l = LoadAll();
        auto watched = Watch(l);
        {
            // The handles to x and y end with this block, so by the time of the unload nothing
            // outside holds these two, and the values in them are reached only from unused assets.
            Ref<AllKinds> x = Engine::ConfigAsset::CreateInstance<AllKinds>();
            Ref<AllKinds> y = Engine::ConfigAsset::CreateInstance<AllKinds>();
            c.share(*x, *y, l);
        }
        // Taken before l is emptied, so the asset is held without a gap. This is the one outside
        // handle that the sweep has to notice.
        Ref<Object> held = std::string(c.heldFromCode) == "A" ? Ref<Object>(l.a) : Ref<Object>(l.pair);
        l = Loaded{};
        AssetDatabase::UnloadUnused();
        // Only the held asset is checked. What it keeps in turn, such as B through A, is covered
        // by the test above.
        EXPECT_TRUE(Alive(watched).contains(c.heldFromCode));
        held.Reset();
        AssetDatabase::UnloadUnused();
        EXPECT_THAT(Alive(watched), ::testing::IsEmpty());
    }
}

}  // namespace
}  // namespace AssetsTest
