/*
 * Checks component lookup, settings copies and the world matrix on small object trees built anew
 * in each test. The component types declared first supply what the lookups and the copy must tell
 * apart: plain components, an interface with an implementer, an abstract class, and members that
 * may or may not be copied. The cache tests all follow one pattern: fill an empty reference,
 * wrapper or list, then show that a filled one stays as it is.
 */
#include "studio/core/component_ext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"

namespace ComponentExtTest {

// Has no described members; the tests tell its instances apart by reference alone.
class Marker : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(Marker, Engine::ScriptBehaviour, "ComponentExtTest.Marker", "Tarnwick.Core.Runtime")
public:
    int id = 0;
};

// Holds a member for each case the copy tells apart: plain and serialised fields, a writable, a
// read-only and an obsolete property, and two names that must stay with the target.
class Settings : public Engine::ScriptBehaviour {
    ENGINE_TYPE(Settings, Engine::ScriptBehaviour, "ComponentExtTest.Settings", "Tarnwick.Core.Runtime")
public:
    int count = 1;
    Engine::Ref<Engine::Transform> target;
    int Level() const { return _level; }
    void set_Level(int v) { _level = v; }
    int Doubled() const { return _level * 2; }
    int Old() const { return _old; }
    void set_Old(int v) { _old = v; }
    float speed() const { return _speed; }

    float _speed = 2.0f;

private:
    int _level = 0;
    int _old = 0;
};

// The copy sees only what is described here. _level can therefore arrive only through Level, and
// _old only through Old, which is marked obsolete.
void Settings::Describe(Engine::TypeBuilder<Settings>& t) {
    t.Field("count", &Settings::count).Public();
    t.Field("_speed", &Settings::_speed).SerializeField();
    t.Field("target", &Settings::target).Public();
    t.Property("Level", &Settings::Level, &Settings::set_Level);
    t.Property("Doubled", &Settings::Doubled);  // read-only
    t.Property("Old", &Settings::Old, &Settings::set_Old).Obsolete();
    // Identity and the enabled flag, described so that the copy has to skip them.
    t.Property("name", &Engine::Object::name, &Engine::Object::set_name);
    t.Property("enabled", &Engine::Behaviour::enabled, &Engine::Behaviour::set_enabled);
}

// Has no engine base class, which is why the wrapper keeps an Object reference and hands out the
// interface through Value.
class IHittable {
    ENGINE_INTERFACE(IHittable, "ComponentExtTest.IHittable", "Tarnwick.Core.Runtime")

public:
    virtual ~IHittable() = default;
    virtual int Hits() const = 0;
};

class Target : public Engine::ScriptBehaviour, public IHittable {
    ENGINE_TYPE(Target, Engine::ScriptBehaviour, "ComponentExtTest.Target", "Tarnwick.Core.Runtime")
public:
    int Hits() const override { return 1; }
};
void Target::Describe(Engine::TypeBuilder<Target>& t) {
    // States the interface in the type description, which is separate from the C++ base list.
    t.Implements<IHittable>();
}

// Abstract, but a class rather than an interface.
class AbstractLimb : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(AbstractLimb, Engine::ScriptBehaviour, "ComponentExtTest.AbstractLimb",
                      "Tarnwick.Core.Runtime")
public:
    virtual void Act() = 0;
};

}  // namespace ComponentExtTest

namespace Tarnwick::Core::Runtime {
namespace {

using Common::Runtime::InterfaceWrapper;
using ComponentExtTest::AbstractLimb;
using ComponentExtTest::IHittable;
using ComponentExtTest::Marker;
using ComponentExtTest::Settings;
using ComponentExtTest::Target;
using Engine::GameObject;
using Engine::Ref;

TEST(ComponentExtTest, CacheFillsOnlyAnEmptyReference) {
    auto go = GameObject::Create("host");
    // Two components of one type show which of them a lookup picks: the one added first.
    auto first = go->AddComponent<Marker>();
    auto second = go->AddComponent<Marker>();

    Ref<Marker> cached;
    ComponentExt::Cache(cached, go);
    EXPECT_EQ(cached, first);

    cached = second;  // filled: left as it is although the object has another Marker first
    ComponentExt::Cache(cached, go);
    EXPECT_EQ(cached, second);

    // cached still refers to the destroyed component, but it now compares equal to nullptr, so the
    // next call looks again and finds first.
    Engine::Object::DestroyImmediate(second);  // destroyed counts as empty
    EXPECT_EQ(ComponentExt::GetOrCache(cached, go), first);
    EXPECT_EQ(cached, first);

    Ref<Marker> viaBehaviour;
    ComponentExt::Cache(*first, viaBehaviour);
    EXPECT_EQ(viaBehaviour, first);
    Ref<Engine::Transform> transform;
    EXPECT_EQ(ComponentExt::GetOrCache(*first, transform), go->transform());

    Ref<Settings> missing;
    // A lookup without a match is no error and leaves the reference empty.
    ComponentExt::Cache(missing, go);
    EXPECT_EQ(missing, nullptr);
}

TEST(ComponentExtTest, CacheFillsAnEmptyInterfaceWrapper) {
    auto go = GameObject::Create("host");
    // Stands before the targets, so the lookup has to pass over a component that lacks the
    // interface.
    go->AddComponent<Marker>();
    auto first = go->AddComponent<Target>();
    auto second = go->AddComponent<Target>();

    InterfaceWrapper<IHittable> wrapper;
    ComponentExt::Cache(wrapper, go);
    EXPECT_EQ(wrapper.Value(), Ref<IHittable>(first));
    wrapper.set_InternalReference(Ref<Engine::Object>(second.Get()));
    ComponentExt::Cache(*first, wrapper);  // filled: unchanged
    EXPECT_EQ(wrapper.InternalReference(), second);

    std::shared_ptr<InterfaceWrapper<IHittable>> shared;  // absent: created
    ComponentExt::Cache(*first, shared);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->Value(), Ref<IHittable>(first));

    auto empty = GameObject::Create("empty");
    std::shared_ptr<InterfaceWrapper<IHittable>> none;
    // The shared form creates the wrapper before it looks, so a failed lookup still leaves a
    // wrapper, with an empty reference.
    ComponentExt::Cache(none, empty);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->InternalReference(), nullptr);
}

TEST(ComponentExtTest, InterfaceWrapperCacheRefusesClassTypes) {
    auto go = GameObject::Create("host");
    // The abstract class compiles as a wrapper argument; it is the run-time check of the type
    // description that refuses it.
    std::shared_ptr<InterfaceWrapper<AbstractLimb>> wrapper;
    try {
        ComponentExt::Cache(wrapper, go);
        FAIL();
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), ExtensionText::TypeMustBeInterface);
        EXPECT_STREQ(e.TypeName(), "ArgumentException");
    }
    // The type check comes before the wrapper is created, so a refused call leaves the caller's
    // pointer unset.
    EXPECT_EQ(wrapper, nullptr);
}

TEST(ComponentExtTest, CacheInChildrensLooksBelowTheObject) {
    auto root = GameObject::Create("root");
    // Created before the active child, so a search that entered inactive objects would return
    // hidden instead of visible.
    auto inactive = GameObject::Create("inactive", root->transform().Get());
    auto hidden = inactive->AddComponent<Marker>();
    inactive->SetActive(false);
    auto active = GameObject::Create("active", root->transform().Get());
    auto visible = active->AddComponent<Marker>();

    Ref<Marker> single;
    ComponentExt::CacheInChildrens(single, root);
    EXPECT_EQ(single, visible);  // the inactive subtree is skipped
    // The root's own component would now be found first, so an unchanged result proves that no new
    // search took place.
    auto other = root->AddComponent<Marker>();
    ComponentExt::CacheInChildrens(*other, single);
    EXPECT_EQ(single, visible);  // filled: unchanged

    std::vector<Ref<Marker>> all;
    // The addresses are compared to show that the caller's own list comes back, not a copy.
    EXPECT_EQ(&ComponentExt::GetOrCacheInChildrens(all, root), &all);
    // The root's component comes first, then those of its children in the order the children were
    // created.
    EXPECT_EQ(all, (std::vector<Ref<Marker>>{other, hidden, visible}));  // inactive ones included

    // A list with a single entry counts as filled and is not topped up, although the tree holds
    // three components.
    std::vector<Ref<Marker>> kept{visible};
    ComponentExt::CacheInChildrens(*other, kept);
    EXPECT_EQ(kept, std::vector<Ref<Marker>>{visible});
}

TEST(ComponentExtTest, CopyComponentSettingsCopiesFieldsAndWritableProperties) {
    auto a = GameObject::Create("source");
    auto b = GameObject::Create("target");
    auto source = a->AddComponent<Settings>();
    auto target = b->AddComponent<Settings>();
    // The values set here differ from the defaults, so a member that was not copied would show.
    source->count = 7;
    source->_speed = 4.5f;
    // The reference is copied as it stands: the target ends up pointing at the source object's
    // transform, not at its own.
    source->target = a->transform();
    source->set_Level(3);
    source->set_Old(9);
    source->set_enabled(false);

    ComponentExt::CopyComponentSettings(*source, *target);

    EXPECT_EQ(target->count, 7);
    EXPECT_EQ(target->speed(), 4.5f);
    EXPECT_EQ(target->target, a->transform());
    EXPECT_EQ(target->Level(), 3);
    EXPECT_EQ(target->Old(), 0);  // obsolete
    EXPECT_TRUE(target->enabled());
    EXPECT_EQ(target->name(), "target");
    EXPECT_EQ(target->gameObject(), b);
    EXPECT_EQ(source->count, 7);
}

TEST(ComponentExtTest, GetTRSMatrixUsesTheWorldPose) {
    auto parent = GameObject::Create("parent");
    parent->transform()->set_position(Engine::Vector3(1, 2, 3));
    parent->transform()->set_rotation(Engine::Quaternion::Euler(0, 90, 0));
    parent->transform()->set_localScale(Engine::Vector3(2, 2, 2));
    auto child = GameObject::Create("child", parent->transform().Get());
    // The parent's scale turns this offset into (2, 0, 0), its quarter turn about y into (0, 0,
    // -2), and its position into (1, 2, 1). The scales multiply per axis to (2, 6, 2).
    child->transform()->set_localPosition(Engine::Vector3(1, 0, 0));
    child->transform()->set_localScale(Engine::Vector3(1, 3, 1));

    const Engine::Matrix4x4 m = ComponentExt::GetTRSMatrix(*child->transform());
    // The two matrices agree because the parent's scale is uniform. A rotated child under an
    // uneven scale can need shear, which a TRS matrix can't hold.
    EXPECT_EQ(m, child->transform()->localToWorldMatrix());
    EXPECT_EQ(m.GetPosition(), Engine::Vector3(1, 2, 1));
    EXPECT_EQ(m.lossyScale(), Engine::Vector3(2, 6, 2));
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
