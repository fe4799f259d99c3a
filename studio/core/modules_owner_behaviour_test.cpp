/*
 * Runs a small tree of modules under one owner through engine frames and checks which lifecycle
 * calls reach which module, and in what order. The parts append "object.call" entries to the
 * vector behind gLog, which the fixture points at its own log while a test runs. A test builds the
 * tree, steps frames or flips a switch, compares the log and clears it before the next phase. The
 * first step after Build brings Init, LateInit and Enable, and the second brings DelayedInit. The
 * later tests use the same tree for container lookups and loops, and the last checks type
 * metadata.
 */
#include "studio/core/modules_owner_behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "studio/core/module_behaviour.h"

namespace Tarnwick::Common::Runtime {
namespace {

using Log = std::vector<std::string>;
// Null outside a running ModulesTest, so a part called at another time records nothing.
Log* gLog = nullptr;

class TestOwner final : public ModulesOwnerBehaviour<TestOwner> {
    using Base = ModulesOwnerBehaviour<TestOwner>;
    ENGINE_TYPE_PLAIN(TestOwner, Base, "Tests.Owner", "Tests")
};

// Left open for OtherPart, which inherits the logging; its entries differ only in the object name
// in front.
class Part : public ModuleBehaviour<TestOwner> {
    using Base = ModuleBehaviour<TestOwner>;
    ENGINE_TYPE_PLAIN(Part, Base, "Tests.Part", "Tests")

public:
    void Init() override { Add("Init"); }
    void LateInit() override { Add("LateInit"); }
    void DelayedInit() override { Add("DelayedInit"); }
    void OnModuleEnable() override { Add("Enable"); }
    void OnModuleDisable() override { Add("Disable"); }

private:
    void Add(const char* what) {
        if (gLog) gLog->push_back(name() + "." + what);
    }
};

// Adds no behaviour. It is a second type to look up by, while a query for Part finds it too.
class OtherPart final : public Part {
    ENGINE_TYPE_PLAIN(OtherPart, Part, "Tests.OtherPart", "Tests")
};

// A behaviour that is no module. It sits before the part on "c", so a walk that failed to skip it
// would show up in the lookup test, which expects exactly four modules.
class Unrelated final : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(Unrelated, Engine::ScriptBehaviour, "Tests.Unrelated", "Tests")
};

class ModulesTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }

    // root (owner, part "root") > a (inactive, part "a") > b (other part "b"); root > c (part "c").
    Engine::Ref<TestOwner> Build() {
        auto root = Engine::GameObject::Create("root");
        root->SetActive(false);  // the whole tree is made first, then activated together
        root->AddComponent<Part>();
        auto a = Engine::GameObject::Create("a", root->transform().Get());
        a->AddComponent<Part>();
        // This object keeps its own inactive flag when the root is activated, which leaves "b"
        // inactive in the hierarchy as well. The tests still expect calls on both parts.
        a->SetActive(false);
        auto b = Engine::GameObject::Create("b", a->transform().Get());
        b->AddComponent<OtherPart>();
        auto c = Engine::GameObject::Create("c", root->transform().Get());
        c->AddComponent<Unrelated>();
        c->AddComponent<Part>();
        // The owner comes last, so all four modules already exist when it is added.
        auto owner = root->AddComponent<TestOwner>();
        root->SetActive(true);
        return owner;
    }
    // The result of Find is used unchecked, so the name must exist. The tests pass only "a" and
    // "c", both direct children of the root.
    static Engine::Ref<Engine::GameObject> Child(const Engine::Ref<TestOwner>& owner, const char* name) {
        return owner->transform()->Find(name)->gameObject();
    }

    Log log;
};

TEST_F(ModulesTest, StartInitialisesEveryModuleBelowTheOwnerInHierarchyOrder) {
    auto owner = Build();
    EXPECT_TRUE(log.empty());  // the first enable comes before the start step and reaches no module
    EXPECT_FALSE(owner->IsInitialized());
    Engine::Step(0.02);
    // Each phase finishes for all modules before the next begins, so a LateInit may count on the
    // Init of every other module listed here.
    EXPECT_EQ(log, (Log{"root.Init", "a.Init", "b.Init", "c.Init", "root.LateInit", "a.LateInit",
                        "b.LateInit", "c.LateInit", "root.Enable", "a.Enable", "b.Enable", "c.Enable"}));
    EXPECT_TRUE(owner->IsInitialized());
    EXPECT_TRUE(owner->IsBehaviourEnabled());
    for (const auto& m : owner->Modules().EnumerateAll()) EXPECT_EQ(m->Owner(), owner);

    log.clear();
    Engine::Step(0.02);
    EXPECT_EQ(log, (Log{"root.DelayedInit", "a.DelayedInit", "b.DelayedInit", "c.DelayedInit"}));
    log.clear();
    // DelayedInit is a one-time call: two more frames add nothing.
    Engine::StepFrames(2, 0.02);
    EXPECT_TRUE(log.empty());
}

TEST_F(ModulesTest, DelayedInitIsDroppedWhenTheOwnerStopsBeforeTheNextFrame) {
    struct Case {
        const char* name;
        void (*stop)(TestOwner&);
    };
    // Each stop falls between the first step, which runs Init, and the second, in which
    // DelayedInit would be due.
    const Case cases[] = {
        {"owner disabled", [](TestOwner& o) { o.set_enabled(false); }},
        {"object deactivated", [](TestOwner& o) { o.gameObject()->SetActive(false); }},
        {"owner destroyed", [](TestOwner& o) { Engine::Object::Destroy(&o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // gLog is an ordinary global and still points at the fixture's log, which has to be
        // emptied by hand between cases.
        Engine::Statics::ResetAll();
        log.clear();
        auto owner = Build();
        Engine::Step(0.02);
        c.stop(*owner);
        // The stop is undone before the next frame, so a DelayedInit that was merely paused would
        // appear in the log. A disabled owner skips this line and is switched on by the next one;
        // a deactivated object is reactivated here. The checks on owner cover the destroyed case.
        if (owner && owner->enabled()) owner->gameObject()->SetActive(true);
        if (owner) owner->set_enabled(true);
        Engine::StepFrames(2, 0.02);
        // Only DelayedInit is ruled out, because undoing the stop may log Enable and Disable
        // entries.
        for (const auto& entry : log) EXPECT_EQ(entry.find("DelayedInit"), std::string::npos) << entry;
    }
}

TEST_F(ModulesTest, EnableSwitchReachesModulesOnlyOnAChangeAfterStart) {
    auto owner = Build();
    owner->set_enabled(false);  // not started: nothing
    owner->set_enabled(true);
    EXPECT_TRUE(log.empty());
    // Two frames use up both the start calls and DelayedInit, so what follows in the log comes
    // from the switch alone.
    Engine::StepFrames(2, 0.02);
    log.clear();

    owner->set_enabled(false);
    // No step lies between the switch and this check: the modules are called inside set_enabled.
    EXPECT_EQ(log, (Log{"root.Disable", "a.Disable", "b.Disable", "c.Disable"}));
    log.clear();
    owner->gameObject()->SetActive(true);  // already active: no change
    owner->set_enabled(true);
    EXPECT_EQ(log, (Log{"root.Enable", "a.Enable", "b.Enable", "c.Enable"}));
}

// A child owner of the same owner type gathers its own subtree, which the outer owner gathers too.
TEST_F(ModulesTest, NestedOwnerModulesAreInitialisedByBothOwners) {
    auto outer = Build();
    // Added before the first step, so both owners start within it.
    auto inner = Child(outer, "c")->AddComponent<TestOwner>();
    Engine::Step(0.02);
    Log inits;
    for (const auto& e : log)
        if (e.ends_with(".Init")) inits.push_back(e);
    EXPECT_EQ(inits, (Log{"root.Init", "a.Init", "b.Init", "c.Init", "c.Init"}));
    const auto cPart = Child(outer, "c")->GetComponent<Part>();
    // Both owners initialise this part and either may be the one it keeps, so the test does not
    // fix the order.
    EXPECT_TRUE(cPart->Owner() == outer || cPart->Owner() == inner);
    EXPECT_EQ(inner->Modules().GetAll<Part>(), (std::vector<Engine::Ref<Part>>{cPart}));
}

TEST_F(ModulesTest, ModuleAddedAfterStartIsInitialisedButEnabledOnlyAtTheNextSwitch) {
    auto owner = Build();
    Engine::StepFrames(2, 0.02);
    log.clear();
    // Init and LateInit have run by the time this returns, as the log is checked without a step.
    // No Enable is logged although the owner is enabled.
    auto added = owner->AddNewModule<OtherPart>();
    EXPECT_EQ(added->gameObject(), owner->gameObject());
    EXPECT_EQ(added->Owner(), owner);
    EXPECT_EQ(log, (Log{"root.Init", "root.LateInit"}));
    log.clear();
    Engine::Step(0.02);
    EXPECT_EQ(log, (Log{"root.DelayedInit"}));
    log.clear();
    owner->set_enabled(false);
    owner->set_enabled(true);
    // The new module sits on the owner's object after the first part, before the children.
    EXPECT_EQ(log, (Log{"root.Disable", "root.Disable", "a.Disable", "b.Disable", "c.Disable", "root.Enable",
                        "root.Enable", "a.Enable", "b.Enable", "c.Enable"}));
}

TEST_F(ModulesTest, ContainerLookupsFollowHierarchyOrder) {
    auto owner = Build();
    // No frame has been stepped, so these lookups must work before the owner has started.
    auto& modules = owner->Modules();
    EXPECT_EQ(modules.Get<Part>()->name(), "root");
    // The only OtherPart sits on "b", below an inactive object, and is found all the same.
    EXPECT_EQ(modules.Get<OtherPart>()->name(), "b");
    Engine::Ref<OtherPart> other;
    EXPECT_TRUE(modules.TryGet(other));
    EXPECT_EQ(other->name(), "b");
    std::vector<std::string> names;
    for (const auto& m : modules) names.push_back(Engine::RefCast<Part>(m)->name());
    EXPECT_EQ(names, (std::vector<std::string>{"root", "a", "b", "c"}));
    EXPECT_EQ(modules.GetAll<OtherPart>().size(), 1u);

    // Takes "b" down with its parent, and with it the only OtherPart. The same container reference
    // must notice this without being refreshed.
    Engine::Object::DestroyImmediate(Child(owner, "a"));
    EXPECT_EQ(modules.Get<OtherPart>(), nullptr);
    EXPECT_FALSE(modules.TryGet(other));
    // It pointed at the part on "b" from the earlier TryGet and must compare equal to null after
    // the failed one.
    EXPECT_EQ(other, nullptr);
    EXPECT_TRUE(modules.GetAll<OtherPart>().empty());
}

// A loop whose body queries the modules again (and changes them) keeps walking what it started with.
TEST_F(ModulesTest, NestedQueriesInsideALoopDoNotDisturbIt) {
    auto owner = Build();
    auto& modules = owner->Modules();
    std::vector<std::string> outer, inner;
    for (const auto& m : modules) {
        outer.push_back(Engine::RefCast<Part>(m)->name());
        if (outer.size() == 1) owner->AddNewModule<OtherPart>();  // the next query finds five
        for (const auto& n : modules) inner.push_back(Engine::RefCast<Part>(n)->name());
        EXPECT_EQ(modules.GetAll<Part>().size(), 5u);
    }
    // The added part sits on the root, so a walk that picked it up would have given a second
    // "root" entry.
    EXPECT_EQ(outer, (std::vector<std::string>{"root", "a", "b", "c"}));
    // Four outer passes, each with an inner walk over five modules: the new one is added in the
    // first pass, before its inner walk.
    EXPECT_EQ(inner.size(), 20u);
    std::vector<std::string> snapshot;
    for (const auto& m : modules.EnumerateAll()) {
        snapshot.push_back(Engine::RefCast<Part>(m)->name());
        (void)modules.Get<OtherPart>();
    }
    // "root" appears twice because two modules sit on that object, one entry for each.
    EXPECT_EQ(snapshot, (std::vector<std::string>{"root", "root", "a", "b", "c"}));
}

TEST_F(ModulesTest, GenericTypesAreClosedOverTheOwner) {
    // The suffix `1 gives the number of type parameters.
    EXPECT_EQ(Engine::TypeOf<ModuleBehaviour<TestOwner>>()->GenericTypeDefinition()->FullName(),
              "Tarnwick.Common.Runtime.ModuleBehaviour`1");
    EXPECT_EQ(Engine::TypeOf<ModuleBehaviour<TestOwner>>()->GenericArguments(),
              (std::vector<const Engine::Type*>{Engine::TypeOf<TestOwner>()}));
    EXPECT_TRUE(Engine::TypeOf<IModule<TestOwner>>()->IsAssignableFrom(Engine::TypeOf<Part>()));
    // The form without an owner type lets code handle a module without knowing its owner.
    EXPECT_TRUE(Engine::TypeOf<IModule<>>()->IsAssignableFrom(Engine::TypeOf<Part>()));
    EXPECT_TRUE(Engine::TypeOf<IModulesOwner<TestOwner>>()->IsAssignableFrom(Engine::TypeOf<TestOwner>()));
    EXPECT_EQ(Engine::TypeOf<TestOwner>()->BaseType(), Engine::TypeOf<ModulesOwnerBehaviour<TestOwner>>());
}

}  // namespace
}  // namespace Tarnwick::Common::Runtime
