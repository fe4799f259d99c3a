/*
 * Pins down how handles, destruction, scene membership and object lookup behave together. Tests
 * build objects with GameObject::Create, attach the small component types defined below, destroy
 * something, then ask the surviving handles what they see. Destroy only queues, so those tests
 * call Lifecycle::ProcessDestroys, directly or through EndFrame, before expecting a handle to go
 * null; DestroyImmediate needs no such pass. Root counts and search results are exact, so objects
 * left over from an earlier test in the same scenes would change them.
 */
#include "engine/core/object.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/core/config_asset.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {

// Has no Object base, which makes it the case where a handle's static type alone says nothing
// about object lifetime.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual int Hits() const = 0;
};

// IDamageable is the second base, so converting between the two base pointers can change the
// address; handle comparisons must still recognise one object.
class Target : public ScriptBehaviour, public IDamageable {
public:
    int Hits() const override { return 3; }
};

// Does not implement IDamageable, so casting a Target handle to it has to fail.
class Other : public ScriptBehaviour {};

void EndFrame() {
    Lifecycle::ProcessDestroys();
}

TEST(RefTest, NullAndDestroyedStatesAreNull) {
    Ref<GameObject> empty;
    Ref<GameObject> live = GameObject::Create("live");
    Ref<GameObject> dead = GameObject::Create("dead");
    Object::DestroyImmediate(dead);

    // Four ways of asking for null must agree in each row. The rows hold references to the handles
    // above, so those must outlive the table.
    struct Case {
        const char* what;
        const Ref<GameObject>& ref;
        bool alive;
    } cases[] = {{"empty", empty, false}, {"live", live, true}, {"destroyed", dead, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(static_cast<bool>(c.ref), c.alive);
        EXPECT_EQ(!c.ref, !c.alive);
        EXPECT_EQ(c.ref == nullptr, !c.alive);
        EXPECT_EQ(c.ref.Get() != nullptr, c.alive);
    }
    // Every dead handle equals every other, and none equals a live one.
    EXPECT_TRUE(empty == dead);
    EXPECT_FALSE(live == dead);
    EXPECT_TRUE(live == Ref<GameObject>(live.Get()));
}

TEST(RefTest, DereferencingADeadHandleThrowsWithTheTypeName) {
    Ref<GameObject> go = GameObject::Create("x");
    Ref<Target> t = go->AddComponent<Target>();
    Object::DestroyImmediate(go);
    try {
        (void)t->name();
        FAIL() << "no exception";
    } catch (const MissingReferenceException& e) {
        EXPECT_NE(std::string(e.what()).find("'Target'"), std::string::npos) << e.what();
    }
    // An empty handle never had an object, so it reports a different exception type from a
    // destroyed one.
    EXPECT_THROW((void)*Ref<GameObject>(), NullReferenceException);
}

TEST(RefTest, InterfaceHandleDiesWithItsObjectAndCastsBothWays) {
    Ref<GameObject> go = GameObject::Create("x");
    Ref<Target> target = go->AddComponent<Target>();
    Ref<IDamageable> asInterface = target;  // upcast to the interface
    ASSERT_TRUE(asInterface);
    EXPECT_EQ(asInterface->Hits(), 3);
    EXPECT_TRUE(asInterface == target);
    EXPECT_TRUE(RefCast<Target>(asInterface) == target);
    EXPECT_FALSE(RefCast<Other>(asInterface));
    Ref<IDamageable> direct(static_cast<IDamageable*>(target.Get()));  // from an interface pointer
    EXPECT_TRUE(direct == target);

    Object::DestroyImmediate(target);
    EXPECT_FALSE(asInterface);
    EXPECT_FALSE(RefCast<Target>(asInterface));
    EXPECT_THROW(asInterface->Hits(), MissingReferenceException);
}

TEST(RefTest, HashKeysStayFindableAfterDeath) {
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b");
    // Lookup here cannot follow ==, under which dead handles equal each other: if a's hash or key
    // equality changed on destruction, its entry would be lost.
    std::unordered_set<Ref<GameObject>> set{a, b};
    Object::DestroyImmediate(a);
    // Identity keys: the dead entry is still the same key, distinct from b.
    EXPECT_EQ(set.count(a), 1u);
    EXPECT_EQ(set.count(b), 1u);
    EXPECT_EQ(set.size(), 2u);
    set.erase(a);
    EXPECT_EQ(set.count(b), 1u);
}

TEST(DestroyTest, DestroyWaitsForTheEndOfTheFrameAndRepeatsAreNoOps) {
    Ref<GameObject> go = GameObject::Create("x");
    Object::Destroy(go);
    // A repeat before the pass neither destroys at once nor cancels the first request.
    Object::Destroy(go);
    EXPECT_TRUE(go);
    EXPECT_TRUE(go->IsMarkedForDestroy());
    EXPECT_FALSE(go->IsDestroyed());
    EndFrame();
    EXPECT_FALSE(go);
    EXPECT_EQ(SceneRegistry::GetActiveScene().rootCount(), 0);
}

TEST(DestroyTest, DelayCountsScaledTime) {
    Ref<GameObject> go = GameObject::Create("x");
    Object::Destroy(go, 1.0f);
    // No frame has passed since the request, so this pass must not destroy it.
    Lifecycle::ProcessDestroys();
    EXPECT_TRUE(go);
    // Three frames of 0.3 reach 0.9, short of the 1.0 delay; the fourth reaches 1.2 and the object
    // goes.
    for (int frame = 0; frame < 3; ++frame) {
        TimeDriver::BeginFrame(0.3);
        Lifecycle::ProcessDestroys();
        EXPECT_TRUE(go) << "frame " << frame;
    }
    TimeDriver::BeginFrame(0.3);
    Lifecycle::ProcessDestroys();
    EXPECT_FALSE(go);
}

TEST(DestroyTest, DestroyingAnObjectTakesItsSubtreeAndComponents) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> child = GameObject::Create("child", root->transform().Get());
    Ref<Target> onChild = child->AddComponent<Target>();
    // Taken before the destroy, since child can no longer be dereferenced afterwards.
    Ref<Transform> childTransform = child->transform();
    Object::DestroyImmediate(root);
    EXPECT_FALSE(child);
    EXPECT_FALSE(onChild);
    EXPECT_FALSE(childTransform);
}

TEST(DestroyTest, ComponentDestroyLeavesTheObjectAndTransformCannotBeDestroyed) {
    Ref<GameObject> go = GameObject::Create("x");
    Ref<Target> t = go->AddComponent<Target>();
    Object::DestroyImmediate(t);
    EXPECT_FALSE(t);
    EXPECT_TRUE(go);
    EXPECT_FALSE(go->GetComponent<Target>());

    // Emptied first so that the count of 1 below is the refusal to destroy the transform and not
    // an earlier error.
    Debug::ClearCaptured();
    Object::DestroyImmediate(go->transform());
    EXPECT_TRUE(go->transform());
    EXPECT_EQ(Debug::CapturedMessages(LogType::Error).size(), 1u);
}

TEST(DestroyTest, PlainObjectsAreMarkedDestroyed) {
    // Lives on the stack: destroying marks the object and nulls its handles but does not free it,
    // so asset can still be read at the end.
    ConfigAsset asset;
    Ref<ConfigAsset> ref(&asset);
    Object::Destroy(ref);
    EXPECT_TRUE(ref);
    Lifecycle::ProcessDestroys();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(asset.IsDestroyed());
}

TEST(ObjectTest, DontDestroyOnLoadMovesTheRootIntoThePersistentScene) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> child = GameObject::Create("child", root->transform().Get());
    Ref<Target> t = child->AddComponent<Target>();
    // Given a component on a child, the call moves the whole hierarchy from its root.
    Object::DontDestroyOnLoad(t);
    Scene persistent = SceneRegistry::PersistentScene();
    EXPECT_EQ(root->scene(), persistent);
    EXPECT_EQ(child->scene(), persistent);
    EXPECT_EQ(persistent.name(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneRegistry::GetActiveScene().rootCount(), 0);
}

TEST(ObjectTest, FindObjectsOfTypeWalksLoadedScenesThenPersistentSkippingInactive) {
    // Objects are created for the persistent scene, then second, then the active one, the reverse
    // of the expected result, so a search in creation order would fail.
    Scene second = SceneRegistry::Create("second");
    Ref<GameObject> persistent = GameObject::Create("p");
    Ref<Target> p = persistent->AddComponent<Target>();
    Object::DontDestroyOnLoad(persistent);
    Ref<Target> inSecond = GameObject::Create("s", second)->AddComponent<Target>();
    Ref<GameObject> first = GameObject::Create("f");
    Ref<Target> inFirst = first->AddComponent<Target>();
    Ref<Target> disabled = GameObject::Create("d", first->transform().Get())->AddComponent<Target>();
    disabled->set_enabled(false);  // disabled components count
    Ref<GameObject> inactive = GameObject::Create("i");
    inactive->AddComponent<Target>();
    inactive->SetActive(false);

    auto found = Object::FindObjectsOfType<IDamageable>();
    // Five Targets exist; the one on the inactive object is left out, giving 4. A parent comes
    // before its child within a scene.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_TRUE(found[0] == inFirst);
    EXPECT_TRUE(found[1] == disabled);
    EXPECT_TRUE(found[2] == inSecond);
    EXPECT_TRUE(found[3] == p);
    EXPECT_TRUE(Object::FindObjectOfType<Target>() == inFirst);
}

TEST(ObjectTest, NamesTagsLayersAndText) {
    Ref<GameObject> go = GameObject::Create();
    EXPECT_EQ(go->name(), "New Game Object");
    EXPECT_EQ(go->tag(), "Untagged");
    Ref<Target> t = go->AddComponent<Target>();
    t->set_name("renamed");
    EXPECT_EQ(go->name(), "renamed");
    EXPECT_EQ(go->ToString(), "renamed (Engine.GameObject)");
    EXPECT_NE(go->GetInstanceID(), t->GetInstanceID());

    // Both values lie just outside the range; 31 below is the highest accepted.
    for (int bad : {-1, 32}) EXPECT_THROW(go->set_layer(bad), ArgumentException) << bad;
    go->set_layer(31);
    EXPECT_EQ(go->layer(), 31);
}

TEST(ObjectTest, TypesOfTheEngineClasses) {
    struct Case {
        const Type* type;
        const char* name;
        const Type* base;
    } cases[] = {
        {TypeOf<GameObject>(), "Engine.GameObject", TypeOf<Object>()},
        {TypeOf<Component>(), "Engine.Component", TypeOf<Object>()},
        {TypeOf<Transform>(), "Engine.Transform", TypeOf<Component>()},
        {TypeOf<Behaviour>(), "Engine.Behaviour", TypeOf<Component>()},
        {TypeOf<ScriptBehaviour>(), "Engine.ScriptBehaviour", TypeOf<Behaviour>()},
        {TypeOf<ConfigAsset>(), "Engine.ConfigAsset", TypeOf<Object>()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type->FullName(), c.name);
        EXPECT_EQ(c.type->BaseType(), c.base) << c.name;
        EXPECT_EQ(c.type->Module(), "Engine");
    }
}

}  // namespace
}  // namespace Engine
