/*
 * Runs DataModelBinder over object trees holding Shower bindables, which write their binding steps
 * and the speed values they hear to one shared journal. Trees built in code stay inactive until
 * whole; activation then lets a binder claim its bindables, and the next Engine::Step runs Start,
 * which binds them. The tests compare the journal, the event order and the members that the
 * references point at afterwards. Because the journal is shared, it has to be cleared after
 * activation, or between phases, for an exact comparison to hold. A second fixture builds its tree
 * from prefab and model assets, so that two instances of one definition can be told apart.
 */
#include "studio/mvvm/data_model_binder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/instantiate.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/text/format.h"
#include "engine/core/transform.h"
#include "studio/mvvm/binder_test_types.h"
#include "studio/mvvm/binding_test_support.h"
#include "studio/mvvm/mvvm_extensions.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/mvvm/property_members.h"

namespace BindingTest {
namespace {

using namespace Tarnwick::MVVM::Runtime;
using Engine::GameObject;
using Engine::Ref;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Returns the text of the std::exception thrown by f, or an empty string when f returns normally,
// so comparing with a non-empty message also fails if nothing was thrown.
std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// Holds one definition with two members and one inactive root whose binder uses that definition
// without cloning; tests that need a clone switch it on before activation.
class Binders : public MVVMTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        (void)Engine::TypeOf<Shower>();
        speed = Add<Members::FloatProperty>("speed");
        count = Add<Members::IntProperty>("count");
        root = GameObject::Create("root");
        root->SetActive(false);  // the tree is made first, then activated together
        binder = root->AddComponent<DataModelBinder>();
        binder->set_ModelDefinition(model);
    }
    // A shower below parent, listing "speed" and marking "count" and "speed".
    Ref<Shower> MakeShower(const std::string& name, const Ref<GameObject>& parent) {
        Ref<GameObject> g = GameObject::Create(name, parent->transform().Get());
        Ref<Shower> s = g->AddComponent<Shower>();
        // These four lines fill the different places a reference can sit: a direct property, a
        // property inside a provider, a list element and a pointer. The error test spoils one of
        // them per case.
        s->_speed.set_Reference(speed);
        s->_max.Property()->set_Reference(speed);
        s->_counts = {Property<std::int32_t>(count)};
        s->_extra->set_Reference(count);
        return s;
    }
    // Activation already runs OnEnable and so Refresh, but Start waits for the next Engine::Step.
    // Clearing here leaves only entries of the binding pass and later writes in the journal.
    void Activate() {
        root->SetActive(true);
        BinderJournal().clear();
    }
    std::vector<std::string>& Journal() { return BinderJournal(); }

    Ref<Members::FloatProperty> speed;
    Ref<Members::IntProperty> count;
    Ref<GameObject> root;
    Ref<DataModelBinder> binder;
};

TEST_F(Binders, WithoutCloningTheDefinitionIsBoundAndSubscriptionsStayOnTheirMembers) {
    Ref<Shower> a = MakeShower("a", root);
    // Placed below a, not beside it, so that the pass has to descend through a bindable that is
    // not a binder.
    Ref<Shower> b = MakeShower("b", a->gameObject());
    std::vector<std::string> events;
    binder->ModelBinded().Add([&](const Ref<DataModel>& m, const DataModelBinder::Bindables& list) {
        events.push_back("binded " + std::to_string(list.size()) + (m == model ? " definition" : " other"));
    });
    binder->ModelChanged().Add([&](const Ref<DataModel>& old, const Ref<DataModel>& now) {
        events.push_back(std::string("changed ") + (old ? "model" : "none") + ">" +
                         (now == model ? "definition" : "other"));
    });
    Activate();
    Engine::Step(0.02);
    EXPECT_THAT(Journal(), ElementsAre("before a", "after a", "before b", "after b"));
    // ModelBinded comes before ModelChanged, so a ModelChanged handler finds the bindables already
    // re-targeted. The old model is none because this is the first bind.
    EXPECT_THAT(events, ElementsAre("binded 2 definition", "changed none>definition"));
    EXPECT_EQ(binder->CurrentModel(), model);
    EXPECT_EQ(a->_speed.Reference(), speed);
    EXPECT_EQ(b->_counts[0].Reference(), count);
    // One handler per shower: two showers give 2. A handler lost in the move would give less, one
    // added twice would give more.
    EXPECT_EQ(speed->ValueChanged().Count(), 2u);  // moved from the member back to the same member
    Journal().clear();
    speed->set_Value(3.0f);
    EXPECT_THAT(Journal(), ElementsAre("a=3", "b=3"));  // hierarchy order
}

TEST_F(Binders, ACloneTakesTheWritesAndTheSubscriptionsTheDefinitionKeepsItsValues) {
    binder->set_CloneDefinition(true);
    Ref<Shower> a = MakeShower("a", root);
    Ref<Shower> b = MakeShower("b", root);
    Activate();
    Engine::Step(0.02);
    Ref<DataModel> clone = binder->CurrentModel();
    ASSERT_TRUE(clone);
    EXPECT_NE(clone, model);
    EXPECT_TRUE(clone->ClonedFrom(model.Get()));
    Ref<DataModelMember> clonedSpeed;
    // The clone's member is another object with the same GUID, so it has to be looked up by hash
    // and can't be compared with speed directly.
    ASSERT_TRUE(clone->MembersCache().TryGetMember(speed->GUIDHash(), clonedSpeed));
    EXPECT_EQ(a->_speed.Reference(), clonedSpeed);
    EXPECT_EQ(a->_max.Property()->Reference(), clonedSpeed);
    EXPECT_NE(b->_counts[0].Reference(), count);
    // Both showers' handlers have left the definition's member; one left behind would still react
    // to writes to the asset.
    EXPECT_EQ(speed->ValueChanged().Count(), 0u);

    Journal().clear();
    // The write goes through b's provider to the clone's speed member, which both showers listen
    // to, hence 7 from a as well as from b while the definition stays at 0.
    b->_max.set_Value(7.0f);
    EXPECT_EQ(speed->Value(), 0.0f);
    EXPECT_THAT(Journal(), ElementsAre("a=7", "b=7"));
    speed->set_Value(1.0f);  // the definition asset: nobody listens there any more
    EXPECT_THAT(Journal(), ElementsAre("a=7", "b=7"));
}

// The tree is root > a > inner > b, with c as a second child of a. The outer search has to skip
// everything under inner and still go on to c.
TEST_F(Binders, ANestedBinderOwnsTheBindablesBelowIt) {
    Ref<Shower> a = MakeShower("a", root);
    Ref<GameObject> inner = GameObject::Create("inner", a->transform().Get());
    Ref<DataModelBinder> nested = inner->AddComponent<DataModelBinder>();
    nested->set_ModelDefinition(model);
    Ref<Shower> b = MakeShower("b", inner);
    Ref<Shower> c = MakeShower("c", a->gameObject());  // after the nested binder, in the outer binder's part
    Activate();
    EXPECT_THAT(binder->GetControlledBindables(),
                ElementsAre(Ref<IDataModelBindable>(a), Ref<IDataModelBindable>(c)));
    EXPECT_THAT(nested->GetControlledBindables(), ElementsAre(Ref<IDataModelBindable>(b)));
    // Binder is set by Refresh during activation, so it can be checked before any Step and before
    // a model is bound.
    EXPECT_EQ(a->Binder(), binder);
    EXPECT_EQ(b->Binder(), nested);
    EXPECT_EQ(c->Binder(), binder);
    Engine::Step(0.02);
    // Each binder binds only its own: b once, by the nested binder.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "before b"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "before a"), 1);
}

TEST_F(Binders, AnErrorStopsThePassAndKeepsTheNewModel) {
    Ref<DataModel> stranger = Engine::ConfigAsset::CreateInstance<DataModel>();
    // This member belongs only to stranger, so its GUID can't be found in a clone of model.
    Ref<Members::FloatProperty> foreign = Engine::ConfigAsset::CreateInstance<Members::FloatProperty>();
    foreign->GUIDFieldValue().SetUserDefinedID("foreign");
    stranger->AddMember(foreign);
    // Each case spoils one reference of the middle shower and names the text the resulting error
    // has to contain.
    struct Case {
        const char* name;
        std::function<void(Shower&)> spoil;
        std::string expected;
    } cases[] = {
        {"member of another model", [&](Shower& s) { s._speed.set_Reference(foreign); },
         "Member with guid foreign not presented in "},
        {"empty marked property", [](Shower& s) { s._counts.push_back(Property<std::int32_t>()); },
         "Member reference can't be null"},
        {"empty provider property", [](Shower& s) { s._max.Property()->set_Reference({}); },
         "Member reference can't be null"},
        {"marked pointer holding none", [](Shower& s) { s._extra.reset(); },
         "Invalid data model member reference exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<GameObject> top = GameObject::Create(std::string("top ") + c.name);
        top->SetActive(false);
        Ref<DataModelBinder> b = top->AddComponent<DataModelBinder>();
        b->set_ModelDefinition(model);
        Ref<Shower> first = MakeShower("first", top);
        Ref<Shower> failing = MakeShower("failing", top);
        Ref<Shower> later = MakeShower("later", top);
        c.spoil(*failing);
        // No Step follows, so Start doesn't run and the set_CurrentModel call below makes the
        // first binding pass.
        top->SetActive(true);
        bool binded = false;
        b->ModelBinded().Add(
            [&](const Ref<DataModel>&, const DataModelBinder::Bindables&) { binded = true; });
        Journal().clear();

        // A clone is needed here: binding the definition itself would resolve speed to the same
        // object, and a re-pointed reference would look like an untouched one.
        Ref<DataModel> clone = model->Clone();
        EXPECT_THAT(MessageOf([&] { b->set_CurrentModel(clone); }), HasSubstr(c.expected));
        // The pass runs in hierarchy order: first completes, failing gets its before call but no
        // after call, and later is never reached.
        EXPECT_THAT(Journal(), ElementsAre("before first", "after first", "before failing"));
        EXPECT_FALSE(binded);
        // Nothing is rolled back: the binder holds the clone while its bindables are split between
        // clone and definition, as the next two checks show.
        EXPECT_EQ(b->CurrentModel(), clone);
        EXPECT_EQ(later->_speed.Reference(), speed);  // untouched
        EXPECT_NE(first->_speed.Reference(), speed);  // re-pointed before the failure
    }
}

TEST_F(Binders, OnlyTheDefinitionAndItsClonesAreAccepted) {
    Activate();
    Engine::Step(0.02);
    ASSERT_EQ(binder->CurrentModel(), model);
    // A clone of a clone, so acceptance has to follow the chain of origins further than one step.
    Ref<DataModel> grandchild = model->Clone()->Clone();
    binder->set_CurrentModel(grandchild);
    EXPECT_EQ(binder->CurrentModel(), grandchild);

    Ref<DataModel> other = Engine::ConfigAsset::CreateInstance<DataModel>();
    other->set_name("Other");
    // Being a clone is not enough; this one descends from a different definition and is refused.
    Ref<DataModel> otherClone = other->Clone();
    EXPECT_EQ(MessageOf([&] { binder->set_CurrentModel(otherClone); }),
              Engine::Format(BinderText::NotCloned, otherClone->ToString(), model->ToString()));
    EXPECT_THROW(binder->set_CurrentModel({}), Engine::NullReferenceException);
    // Both refused calls left the earlier model in place, so the check comes before the
    // assignment.
    EXPECT_EQ(binder->CurrentModel(), grandchild);

    binder->set_ModelDefinition({});
    // Even the former definition is refused once the binder has none to compare with.
    EXPECT_EQ(MessageOf([&] { binder->set_CurrentModel(model); }), "Model defenition not defined");
    binder->set_CurrentModel(grandchild);  // the model already held: nothing to check
    EXPECT_EQ(binder->CurrentModel(), grandchild);
}

TEST_F(Binders, LinkedBindersFollowBeforeTheChangeIsAnnounced) {
    Ref<GameObject> side = GameObject::Create("side");
    side->SetActive(false);
    Ref<DataModelBinder> follower = side->AddComponent<DataModelBinder>();
    // The follower needs the same definition, since the leader's clone has to pass the follower's
    // own check too.
    follower->set_ModelDefinition(model);
    Ref<Shower> shown = MakeShower("shown", side);
    // The empty entry has to be skipped. The link to itself ends because the binder already holds
    // the new model by then, and setting a held model does nothing.
    binder->set_LinkedBinders({follower, Ref<DataModelBinder>(), binder});  // a gap and a loop back
    binder->set_CloneDefinition(true);
    std::vector<std::string> order;
    follower->ModelChanged().Add(
        [&](const Ref<DataModel>&, const Ref<DataModel>&) { order.push_back("follower"); });
    binder->ModelChanged().Add(
        [&](const Ref<DataModel>&, const Ref<DataModel>&) { order.push_back("leader"); });
    root->SetActive(true);
    Engine::Step(0.02);  // the follower's object is inactive: it never starts by itself
    ASSERT_TRUE(binder->CurrentModel());
    EXPECT_EQ(follower->CurrentModel(), binder->CurrentModel());
    // Linked binders are switched before the leader raises its own event, so a handler on the
    // leader already sees them on the new model.
    EXPECT_THAT(order, ElementsAre("follower", "leader"));
    // The follower took the model, but its search covers active objects only and so finds no
    // bindable to re-target.
    EXPECT_EQ(shown->_speed.Reference(), speed);  // inactive bindables are not bound
}

TEST_F(Binders, StartWithoutADefinition) {
    binder->set_ModelDefinition({});
    Activate();
    Engine::Step(0.02);
    EXPECT_EQ(binder->CurrentModel(), nullptr);  // keeps no model, binds nothing
    EXPECT_THAT(Journal(), IsEmpty());

    // This object is active from the start, so its binder starts in the next Step without
    // Activate.
    Ref<GameObject> other = GameObject::Create("cloning");
    Ref<DataModelBinder> cloning = other->AddComponent<DataModelBinder>();
    cloning->set_CloneDefinition(true);
    // Emptied first, so that the exact match below counts only what this Step logs. The exception
    // from Start ends up in the log and does not leave Step.
    Engine::Debug::ClearCaptured();
    Engine::Step(0.02);
    EXPECT_THAT(Engine::Debug::CapturedMessages(Engine::LogType::Exception),
                ElementsAre(HasSubstr("NullReferenceException")));
    EXPECT_EQ(cloning->CurrentModel(), nullptr);
}

// Writes a model asset and a prefab to test content. The prefab's references name the definition's
// own member assets, so each instance depends on binding to reach its clone.
class BinderPrefabs : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        (void)Engine::TypeOf<Shower>();
        WriteModel("Hud", "hud-guid",
                   {{"Speed", "Tarnwick.MVVM.Runtime.Members.FloatProperty", "speed-guid", R"("_value": 1)"},
                    {"Count", "Tarnwick.MVVM.Runtime.Members.IntProperty", "count-guid", R"("_value": 2)"}});
        Write("prefabs/Hud.prefab.json", R"({"name": "Hud", "components": [
            {"$type": "Tarnwick.MVVM.Runtime.DataModelBinder", "_modelDefinition": {"asset": "models/Hud"}, "_cloneDefinition": true}],
          "children": [{"name": "Bar", "components": [{"$type": "BindingTest.Shower",
            "_speed": {"_property": {"asset": "models/Hud/Speed"}},
            "_max": {"_mode": "Property", "_property": {"_property": {"asset": "models/Hud/Speed"}}},
            "_counts": [{"_property": {"asset": "models/Hud/Count"}}],
            "_extra": {"_property": {"asset": "models/Hud/Count"}}}]}]})");
    }
};

TEST_F(BinderPrefabs, EachInstanceBindsItsOwnCloneByGuid) {
    Ref<GameObject> prefab = LoadPrefab("prefabs/Hud");
    Ref<DataModel> definition = LoadModel("Hud");
    Ref<GameObject> one = Engine::Instantiate(prefab);
    Ref<GameObject> two = Engine::Instantiate(prefab);
    Engine::Step(0.02);
    // Child 0 is Bar, the object that carries the Shower in the prefab; the binder sits on the
    // root.
    auto showerOf = [](const Ref<GameObject>& g) {
        return g->transform()->GetChild(0)->gameObject()->GetComponent<Shower>();
    };
    auto modelOf = [](const Ref<GameObject>& g) {
        return g->GetComponent<DataModelBinder>()->CurrentModel();
    };
    ASSERT_TRUE(modelOf(one) && modelOf(two));
    EXPECT_NE(modelOf(one), modelOf(two));
    for (const Ref<GameObject>& g : {one, two}) {
        Ref<DataModel> bound = modelOf(g);
        EXPECT_TRUE(bound->ClonedFrom(definition.Get()));
        Ref<Shower> s = showerOf(g);
        Ref<DataModelMember> member;
        // The GUID string written in the model asset still finds the member in the clone, which is
        // what ties the prefab's references to it.
        ASSERT_TRUE(MVVMExtensions::TryGetMember(*bound, "speed-guid", member));
        EXPECT_EQ(s->_speed.Reference(), member);
        EXPECT_EQ(s->_max.Property()->Reference(), member);
        ASSERT_TRUE(MVVMExtensions::TryGetMember(*bound, "count-guid", member));
        EXPECT_EQ(s->_counts[0].Reference(), member);
        EXPECT_EQ(s->_extra->Reference(), member);
    }
    // Writing 5 through _max changes the first clone only: its _speed reads 5, while the second
    // instance and the asset keep the initial 1.
    showerOf(one)->_max.set_Value(5.0f);
    EXPECT_EQ(showerOf(one)->_speed.Value(), 5.0f);
    EXPECT_EQ(showerOf(two)->_speed.Value(), 1.0f);
    EXPECT_EQ(LoadMember<Members::FloatProperty>("Hud", "Speed")->Value(), 1.0f);
    // The prefab's own component still points at the definition's members.
    EXPECT_EQ(showerOf(prefab)->_speed.Reference(), LoadMember<Members::FloatProperty>("Hud", "Speed"));
    // Two passes, and only the first instance hears its write.
    EXPECT_THAT(BinderJournal(), ElementsAre("before Bar", "after Bar", "before Bar", "after Bar", "Bar=5"));
}

}  // namespace
}  // namespace BindingTest
