/*
 * Tests two singletons that differ in where the live instance is kept: one slot for a component
 * class, or a model property chosen per object. Both groups create objects in a scene, remove or
 * destroy them, and check who holds the slot afterwards. A duplicate's removal is checked after a
 * frame step, while claiming and releasing a slot are checked at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/instantiate.h"
#include "engine/core/config_asset.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "studio/components/component_singleton.h"
#include "studio/components/modular_singleton.h"
#include "studio/mvvm/mvvm_types.h"
#include "studio/mvvm/property_members.h"

namespace Tarnwick::Components::Runtime {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Scene;
using ::Engine::SceneRegistry;
using ComponentProperty = ::Tarnwick::MVVM::Runtime::Members::ComponentProperty;

// A bare concrete type, so the tests see the behaviour of the base alone.
class Director final : public ComponentSingleton<Director> {
    ENGINE_TYPE_PLAIN(Director, ComponentSingleton<Director>, "Tests.Singletons.Director", "Tests")
};

// A scene holding one object with a Director, as loading it would make.
Ref<Director> LoadDirectorScene(Scene& scene, bool persistent) {
    scene = SceneRegistry::Create("Level");
    // Made active first, so the new object is created in this scene and goes when the scene is
    // removed, unless it has moved out.
    SceneRegistry::SetActiveScene(scene);
    auto go = GameObject::Create("director");
    // Inactive while the flag is set, so the component's creation step already finds its value.
    go->SetActive(false);
    auto d = go->AddComponent<Director>();
    d->persistent = persistent;
    go->SetActive(true);
    return d;
}

TEST(ComponentSingletonTest, APersistentInstanceOutlivesItsSceneAndItsReloadedCopyIsDestroyed) {
    Scene first, second;
    Ref<Director> live = LoadDirectorScene(first, true);
    EXPECT_EQ(Director::instance(), live);
    EXPECT_TRUE(Director::IsOnScene());
    // No frame step has run yet, so the move to the persistent scene must happen during
    // activation.
    EXPECT_EQ(live->gameObject()->scene(), SceneRegistry::PersistentScene());

    SceneRegistry::Remove(first);
    Ref<Director> copy = LoadDirectorScene(second, true);
    // Fetched before the step, because the component can no longer be asked for its object
    // afterwards.
    auto copyObject = copy->gameObject();
    ::Engine::Step(0.02);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(copyObject);               // the whole object went
    EXPECT_EQ(Director::instance(), live);  // destroying the duplicate left the slot alone
}

TEST(ComponentSingletonTest, TheSlotEmptiesWithTheLiveInstanceAndTheNextOneTakesIt) {
    Scene scene;
    Ref<Director> live = LoadDirectorScene(scene, false);
    ::Engine::Object::DestroyImmediate(live->gameObject());
    EXPECT_FALSE(Director::IsOnScene());
    EXPECT_FALSE(Director::instance());
    // Added to an active object with the flag left at its default, which the scene check below
    // shows to be not persistent.
    Ref<Director> next = GameObject::Create("next")->AddComponent<Director>();
    EXPECT_EQ(Director::instance(), next);
    EXPECT_NE(next->gameObject()->scene(), SceneRegistry::PersistentScene());  // not persistent
    // The new instance lives in this scene, so removing the scene destroys it and must empty the
    // slot as a direct destruction does.
    SceneRegistry::Remove(scene);
    EXPECT_FALSE(Director::IsOnScene());
}

// Provides two separate slot properties and a journal of the names whose initialize event was
// raised, which tells a singleton that claimed its slot from one that did not.
class ModularSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Tarnwick::MVVM::Runtime::MVVMTypes::Register();
        ::Engine::Debug::ClearCaptured();
        slotA = ::Engine::ConfigAsset::CreateInstance<ComponentProperty>();
        slotB = ::Engine::ConfigAsset::CreateInstance<ComponentProperty>();
    }

    // An object with a ModularSingleton bound to slot, created in the active scene.
    Ref<ModularSingleton> Make(const std::string& name, const Ref<ComponentProperty>& slot,
                               bool persistent = false) {
        auto go = GameObject::Create(name);
        // Slot, flag and listener are put in place while the object is inactive, so the creation
        // step run by the activation below finds them.
        go->SetActive(false);
        auto s = go->AddComponent<ModularSingleton>();
        // A null slot leaves the identifier unbound, which the test without a property relies on.
        if (slot) s->identifier().set_Reference(slot);
        s->set_persistent(persistent);
        // The name is captured by value, since the listener outlives this call and its reference
        // parameter.
        s->onInitialize().AddListener([this, name] { journal.push_back(name); });
        go->SetActive(true);
        return s;
    }

    Ref<ComponentProperty> slotA, slotB;
    std::vector<std::string> journal;
};

TEST_F(ModularSingletonTest, TheFirstClaimsTheSlotAndADuplicateDestroysItself) {
    std::vector<std::string> changes;
    // Records the name of each new holder, or "none" when the slot is emptied, so the order of
    // claims and releases can be compared.
    slotA->ValueChanged().Add([&](const Ref<::Engine::Component>&, const Ref<::Engine::Component>& now) {
        changes.push_back(now ? now->name() : "none");
    });
    Scene level = SceneRegistry::Create("Level");
    SceneRegistry::SetActiveScene(level);
    auto live = Make("live", slotA, true);
    EXPECT_EQ(slotA->Value(), Ref<::Engine::Component>(live));
    EXPECT_EQ(live->gameObject()->scene(), SceneRegistry::PersistentScene());

    SceneRegistry::Remove(level);  // the scene is loaded again
    level = SceneRegistry::Create("Level");
    SceneRegistry::SetActiveScene(level);
    auto copy = Make("copy", slotA, true);
    ::Engine::Step(0.02);
    EXPECT_FALSE(copy);
    EXPECT_EQ(slotA->Value(), Ref<::Engine::Component>(live));
    // The copy is missing from the journal, so a duplicate does not raise its initialize event.
    EXPECT_EQ(journal, std::vector<std::string>{"live"});
    // One entry means the slot was not rewritten: the copy neither took it nor emptied it while
    // being destroyed.
    EXPECT_EQ(changes, std::vector<std::string>{"live"});

    ::Engine::Object::DestroyImmediate(live->gameObject());
    // Destroying the holder releases the slot without a frame step, which lets the next object
    // claim it.
    EXPECT_FALSE(slotA->Value());
    EXPECT_EQ(changes, (std::vector<std::string>{"live", "none"}));
    auto next = Make("next", slotA);
    EXPECT_EQ(slotA->Value(), Ref<::Engine::Component>(next));
}

TEST_F(ModularSingletonTest, EachPropertyIsItsOwnSlot) {
    auto a = Make("a", slotA);
    auto b = Make("b", slotB);
    ::Engine::Step(0.02);
    // Both survive the step in which a duplicate would be gone, so being of the same class does
    // not make them rivals.
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    EXPECT_EQ(slotA->Value(), Ref<::Engine::Component>(a));
    EXPECT_EQ(slotB->Value(), Ref<::Engine::Component>(b));
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ModularSingletonTest, WithoutAPropertyItClaimsNothingAndSaysSo) {
    auto loose = Make("loose", nullptr);
    ::Engine::Step(0.02);
    EXPECT_TRUE(loose);
    // Without a slot the object stays alive but raises no initialize event; the one sign is the
    // error compared below.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(::Engine::Debug::CapturedMessages(::Engine::LogType::Error),
              std::vector<std::string>{::Engine::Format(ModularSingletonText::NoIdentifier, "loose")});
    // Destruction has to cope with the missing property too, as there is no slot to release.
    EXPECT_NO_THROW(::Engine::Object::DestroyImmediate(loose->gameObject()));
}

TEST_F(ModularSingletonTest, AClonedDuplicateKeepsTheBindingAndDestroysItself) {
    auto live = Make("live", slotA);
    // The clone carries the same slot binding as the original, finds the slot taken and goes; a
    // clone that lost its binding would survive the step.
    Ref<ModularSingleton> clone = ::Engine::Instantiate(live);
    ::Engine::Step(0.02);
    EXPECT_FALSE(clone);
    EXPECT_TRUE(live);
    EXPECT_EQ(slotA->Value(), Ref<::Engine::Component>(live));
}

}  // namespace
}  // namespace Tarnwick::Components::Runtime
