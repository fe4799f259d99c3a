/*
 * Exercises InterfaceWrapper with small component types that differ in how they relate to an
 * interface: listing it, listing one derived from it, implementing it in C++ alone, or not at all.
 * The tests attach these to scene objects, wrap a component or the object itself, and then read
 * Value or call OnBeforeSerialize. Value and the saving step are checked separately because the
 * first casts the reference while the second consults the type's interface list. Logged errors go
 * through a shared capture buffer, so it is cleared before each check that reads it.
 */
#include "studio/core/interface_wrapper.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/script_behaviour.h"

namespace InterfaceWrapperTest {

class IDamagable {
    ENGINE_INTERFACE(IDamagable, "InterfaceWrapperTest.IDamagable", "Game.Scripts")

public:
    virtual ~IDamagable() = default;
    virtual int Health() const = 0;
};

class IBoss : public virtual IDamagable {
    ENGINE_INTERFACE(IBoss, "InterfaceWrapperTest.IBoss", "Game.Scripts", IDamagable)
};

class Crate : public Engine::ScriptBehaviour, public IDamagable {
    ENGINE_TYPE(Crate, Engine::ScriptBehaviour, "InterfaceWrapperTest.Crate", "Game.Scripts")

public:
    int Health() const override { return 3; }
};
void Crate::Describe(Engine::TypeBuilder<Crate>& t) {
    // This entry is what the saving step looks for; the C++ base class alone would not make a
    // Crate acceptable there.
    t.Implements<IDamagable>();
}

// Implements the interface in C++ but its type does not list it.
class Hidden : public Engine::ScriptBehaviour, public IDamagable {
    ENGINE_TYPE_PLAIN(Hidden, Engine::ScriptBehaviour, "InterfaceWrapperTest.Hidden", "Game.Scripts")

public:
    int Health() const override { return 1; }
};

class Boss : public Engine::ScriptBehaviour, public IBoss {
    ENGINE_TYPE(Boss, Engine::ScriptBehaviour, "InterfaceWrapperTest.Boss", "Game.Scripts")

public:
    int Health() const override { return 100; }
};
void Boss::Describe(Engine::TypeBuilder<Boss>& t) {
    // Names only IBoss; the saving test depends on IDamagable being listed as well, through IBoss.
    t.Implements<IBoss>();
}

class Plain : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(Plain, Engine::ScriptBehaviour, "InterfaceWrapperTest.Plain", "Game.Scripts")
};

// Abstract, but a class rather than an interface.
class AbstractBehaviour : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(AbstractBehaviour, Engine::ScriptBehaviour, "InterfaceWrapperTest.AbstractBehaviour",
                      "Game.Scripts")

public:
    virtual void Act() = 0;
};

}  // namespace InterfaceWrapperTest

namespace Tarnwick::Common::Runtime {
namespace {
using namespace InterfaceWrapperTest;
using Engine::Ref;

TEST(InterfaceWrapperTest, ValueIsTheReferenceAsTheInterface) {
    auto go = Engine::GameObject::Create("crate");
    Ref<Crate> crate = go->AddComponent<Crate>();
    Ref<Plain> plain = go->AddComponent<Plain>();

    // An empty wrapper is valid to create and read; the interface check at construction concerns
    // T, not the reference.
    InterfaceWrapper<IDamagable> empty;
    EXPECT_EQ(empty.Value(), nullptr);

    InterfaceWrapper<IDamagable> wrapper{Ref<Engine::Object>(crate)};
    // Goes through the implicit conversion operator, which calls Value.
    Ref<IDamagable> value = wrapper;
    EXPECT_EQ(value->Health(), 3);
    EXPECT_EQ(wrapper.InternalReference(), crate);
    EXPECT_EQ(wrapper.GetInterfaceType(), Engine::TypeOf<IDamagable>());

    Engine::Debug::ClearCaptured();
    InterfaceWrapper<IDamagable> wrong{Ref<Engine::Object>(plain)};
    EXPECT_EQ(wrong.Value(), nullptr);
    EXPECT_EQ(Engine::Debug::CapturedMessages(Engine::LogType::Error),
              std::vector<std::string>{"Assigned object does not implement IDamagable."});
    // A failed cast leaves the stored reference alone, so the wrong assignment can still be
    // inspected.
    EXPECT_EQ(wrong.InternalReference(), plain);

    // A destroyed reference reads as none, without an error.
    Engine::Debug::ClearCaptured();
    // Destroying the object takes its Crate with it, so the wrapper's reference tests as empty and
    // Value returns before it reaches the cast and the logging.
    Engine::Object::DestroyImmediate(go);
    EXPECT_EQ(wrapper.Value(), nullptr);
    EXPECT_TRUE(Engine::Debug::CapturedMessages(Engine::LogType::Error).empty());
}

TEST(InterfaceWrapperTest, NonInterfaceTypeFailsOnFirstUse) {
    try {
        // An abstract class satisfies the compile-time assertion, so the mistake surfaces when the
        // constructor asks the engine type.
        InterfaceWrapper<AbstractBehaviour> w;
        ADD_FAILURE() << "no exception";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "AbstractBehaviour in InterfaceWrapper should be the interface!");
    }
    // The answer is cached in a function-local static but the throw comes after its
    // initialization, so a second construction must fail as well.
    EXPECT_THROW(InterfaceWrapper<AbstractBehaviour>{}, Engine::InvalidOperationException);
}

TEST(InterfaceWrapperTest, SavingRepointsASceneObjectToItsImplementingComponent) {
    auto go = Engine::GameObject::Create("target");
    // Crate is added last on purpose: the search has to pass over Plain and Hidden, so taking the
    // first component regardless would fail the test.
    go->AddComponent<Plain>();
    go->AddComponent<Hidden>();
    Ref<Crate> crate = go->AddComponent<Crate>();

    InterfaceWrapper<IDamagable> wrapper{Ref<Engine::Object>(go)};
    wrapper.OnBeforeSerialize();
    EXPECT_EQ(wrapper.InternalReference(), crate);  // Hidden does not list the interface
    EXPECT_FALSE(wrapper.isInvalid());

    struct Case {
        Ref<Engine::Object> reference;
        bool invalid;
    };
    auto lone = Engine::GameObject::Create("lone");
    // None of these references may be replaced: the components are not scene objects and are not
    // searched, and the lone object offers no match. An empty reference stays valid, since the
    // flag needs a reference to be present.
    const Case cases[] = {
        {Ref<Engine::Object>(), false},
        {Ref<Engine::Object>(go->GetComponent<Plain>()), true},
        {Ref<Engine::Object>(go->GetComponent<Hidden>()), true},
        {Ref<Engine::Object>(lone), true},  // a scene object without an implementing component stays
    };
    for (const auto& c : cases) {
        InterfaceWrapper<IDamagable> w{c.reference};
        w.OnBeforeSerialize();
        EXPECT_EQ(w.InternalReference(), c.reference);
        EXPECT_EQ(w.isInvalid(), c.invalid);
    }

    // An interface inherited through another one is listed too.
    auto bossObject = Engine::GameObject::Create("boss");
    Ref<Boss> boss = bossObject->AddComponent<Boss>();
    InterfaceWrapper<IDamagable> toBoss{Ref<Engine::Object>(bossObject)};
    toBoss.OnBeforeSerialize();
    EXPECT_EQ(toBoss.InternalReference(), boss);
    EXPECT_FALSE(toBoss.isInvalid());
    EXPECT_EQ(toBoss.Value()->Health(), 100);
    // But a wrapper of the derived interface does not accept a component of the base one.
    InterfaceWrapper<IBoss> toCrate{Ref<Engine::Object>(crate)};
    // The reference is already a component, so only the flag is recomputed: Crate lists IDamagable
    // but not IBoss.
    toCrate.OnBeforeSerialize();
    EXPECT_TRUE(toCrate.isInvalid());
}

TEST(InterfaceWrapperTest, TypesAndSerializedField) {
    const Engine::Type* t = Engine::TypeOf<InterfaceWrapper<IDamagable>>();
    EXPECT_EQ(t->BaseType(), Engine::TypeOf<InterfaceWrapper<>>());
    EXPECT_EQ(t->GenericArguments(), std::vector<const Engine::Type*>{Engine::TypeOf<IDamagable>()});
    // The one field is described by the untyped base, and the typed wrapper's Describe adds none.
    // The assertion stops the test before the indexing below if the list is empty.
    ASSERT_EQ(t->Fields().size(), 1u);
    EXPECT_EQ(t->Fields()[0]->Name(), "_reference");
    EXPECT_TRUE(t->Fields()[0]->IsSerialized());
}

}  // namespace
}  // namespace Tarnwick::Common::Runtime
