/*
 * Checks how a component reference picks its source by kind, how its subscribers follow the
 * property behind it, and how links publish components into such a property. The first fixture
 * builds two objects and two model members, and the link tests extend it so that several links
 * write to one shared component member. Handlers append names to a common journal, so a test reads
 * both the order and the number of calls from it. The last fixture loads references from written
 * model and prefab text instead of building them in code.
 */
#include "studio/mvvm/component_reference.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"
#include "studio/mvvm/binding_test_support.h"
#include "studio/mvvm/component_reference_link.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/mvvm/property_members.h"

namespace BindingTest {

// A component that is not a Transform: it stands for the wrong type in the any-component property,
// and for an assigned target that validation must leave alone.
class Marker : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(Marker, Engine::ScriptBehaviour, "BindingTest.Marker", "Tests")
};

// Gives the prefab text in the content test a component with a serialized reference to load.
class ReferenceHolder : public Engine::ScriptBehaviour {
    ENGINE_TYPE(ReferenceHolder, Engine::ScriptBehaviour, "BindingTest.ReferenceHolder", "Tests")

public:
    Tarnwick::MVVM::Runtime::ComponentReference<Engine::Transform> _anchor;
};
inline void ReferenceHolder::Describe(Engine::TypeBuilder<ReferenceHolder>& t) {
    // The name has to match the "_anchor" key in the prefab text below.
    t.Field("_anchor", &ReferenceHolder::_anchor).SerializeField();
}

namespace {

using namespace Tarnwick::MVVM::Runtime;
using Engine::Component;
using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Tarnwick::Core::Runtime::ComponentReferenceLink;
using ::testing::ElementsAre;
using Kind = ComponentReferenceType;

// Holds the two members that references subscribe to, one typed to Transform and one taking any
// component, plus two objects whose transforms tell the sources apart.
class ComponentReferences : public MVVMTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        (void)Engine::TypeOf<TransformProperty>();
        transformMember = Add<TransformProperty>("transform");
        componentMember = Add<Members::ComponentProperty>("component");
        a = GameObject::Create("A");
        b = GameObject::Create("B");
        marker = b->AddComponent<Marker>();
    }
    // A reference of the given kind whose every source holds something.
    ComponentReference<Transform> Loaded(Kind kind) {
        // The direct source is a's transform, while both property sources point at the shared
        // members, so a test changes what they yield by writing to the members.
        ComponentReference<Transform> r(a->transform());
        r.MVVMProperty().set_Reference(transformMember);
        r.MVVMComponentProperty().set_Reference(componentMember);
        r.set_RefrenceType(kind);
        return r;
    }
    void Record(ComponentReference<Transform>& r, const std::string& name) {
        // The name is captured by value because the caller's string is usually a temporary that is
        // gone when the handler runs.
        r.VoidValueChanged().Add([this, name] { journal.push_back(name); });
    }

    Ref<TransformProperty> transformMember;
    Ref<Members::ComponentProperty> componentMember;
    Ref<GameObject> a, b;
    Ref<Marker> marker;
};

TEST_F(ComponentReferences, EachKindReadsItsOwnSource) {
    // The typed member holds b's transform and the direct source a's, so the result shows which
    // one was read. The link kind yields none even while the component member holds a Transform.
    transformMember->SetValueWithoutNotify(b->transform());
    struct Case {
        Kind kind;
        Ref<Component> held;  // what the any-component property holds
        Ref<Transform> expected;
    } cases[] = {
        {Kind::DirectReference, {}, a->transform()},
        {Kind::LinkReference, b->transform(), {}},
        {Kind::MVVMPropertyReference, {}, b->transform()},
        {Kind::MVVMComponentReference, b->transform(), b->transform()},
        {Kind::MVVMComponentReference, marker, {}},  // another component type
        {Kind::MVVMComponentReference, {}, {}},
    };
    for (const Case& c : cases) {
        // Set before the reference is built, and without notification, since this test is about
        // reading alone.
        componentMember->SetValueWithoutNotify(c.held);
        ComponentReference<Transform> r = Loaded(c.kind);
        // The kind's number is printed because several cases run through this one line.
        EXPECT_EQ(r.Reference(), c.expected) << static_cast<int>(c.kind);
        // The conversion operator must give the same answer as Reference.
        EXPECT_EQ(static_cast<Ref<Transform>>(r), c.expected);
    }
}

TEST_F(ComponentReferences, PropertyKindsWithoutAMemberYieldNone) {
    for (Kind kind : {Kind::MVVMPropertyReference, Kind::MVVMComponentReference}) {
        // Nothing is assigned to either property source, and reading must then give none instead
        // of throwing.
        ComponentReference<Transform> r;
        r.set_RefrenceType(kind);
        EXPECT_EQ(r.Reference(), nullptr);
    }
    ComponentReference<Transform> bad;
    // The setter accepts an unknown kind; the failure comes when Reference has to choose a source.
    bad.set_RefrenceType(static_cast<Kind>(9));
    EXPECT_THROW(bad.Reference(), Engine::ArgumentOutOfRangeException);
}

TEST_F(ComponentReferences, SubscribersHearTheirKindsPropertyInOrderAndOnlyWhileSubscribed) {
    ComponentReference<Transform> r = Loaded(Kind::MVVMComponentReference);
    Record(r, "first");
    r.VoidValueChanged().Add([this] { journal.push_back("second"); });
    EXPECT_EQ(componentMember->VoidValueChanged().Count(), 1u);  // one listener for all subscribers
    EXPECT_EQ(transformMember->VoidValueChanged().Count(), 0u);
    // Adds nothing to the journal: the reference listens to the component member, so the exact two
    // entries below come from the next line alone.
    transformMember->set_Value(b->transform());  // the other kind's property
    componentMember->set_Value(b->transform());
    EXPECT_THAT(journal, ElementsAre("first", "second"));
    journal.clear();

    // Added and removed again before any change, so "third" must never reach the journal and the
    // count returns to two.
    Engine::EventToken token = r.VoidValueChanged().Add([this] { journal.push_back("third"); });
    r.VoidValueChanged().Remove(token);
    EXPECT_EQ(r.VoidValueChanged().Count(), 2u);
    // A binder re-points the reference; the listener stays on the member it was added to and leaves it.
    Ref<Members::ComponentProperty> other = Add<Members::ComponentProperty>("other");
    // The listener was attached to componentMember, so removing it later has to go through that
    // member and not through the one the property points at now.
    r.MVVMComponentProperty().set_Reference(other);
    r.VoidValueChanged().Remove(Engine::Delegate<void()>());  // matches nothing
    EXPECT_EQ(componentMember->VoidValueChanged().Count(), 1u);
    ComponentReference<Transform> copy = r;  // copies share subscribers and listener
    EXPECT_EQ(copy.VoidValueChanged().Count(), 2u);
    // Leaving the property kind withdraws the listener from the member it sits on.
    r.SetDirectReference(a->transform());
    // Both counts matter: zero on the old member shows the listener was found there, and zero on
    // the new one shows that re-pointing did not add a second.
    EXPECT_EQ(componentMember->VoidValueChanged().Count(), 0u);
    EXPECT_EQ(other->VoidValueChanged().Count(), 0u);
    // The journal was cleared earlier, so this single round comes from SetDirectReference;
    // re-pointing the property called nobody.
    EXPECT_THAT(journal, ElementsAre("first", "second"));
}

TEST_F(ComponentReferences, LastSubscriberLeavingDetachesTheListener) {
    ComponentReference<Transform> r = Loaded(Kind::MVVMPropertyReference);
    Engine::EventToken one = r.VoidValueChanged().Add([this] { journal.push_back("one"); });
    Engine::EventToken two = r.VoidValueChanged().Add([this] { journal.push_back("two"); });
    r.VoidValueChanged().Remove(one);
    // One subscriber remains, so the shared listener has to stay attached.
    EXPECT_EQ(transformMember->VoidValueChanged().Count(), 1u);
    // Removing by operator must detach just as Remove does when it takes the last subscriber.
    r.VoidValueChanged() -= two;
    EXPECT_EQ(transformMember->VoidValueChanged().Count(), 0u);
    // The value really changes here, so an empty journal proves that nobody is reached any more.
    transformMember->set_Value(b->transform());
    EXPECT_TRUE(journal.empty());
}

TEST_F(ComponentReferences, SwitchingKindsMovesTheListener) {
    ComponentReference<Transform> r = Loaded(Kind::DirectReference);
    // With the direct kind there is no property to listen to yet; the subscriber waits until a
    // property kind is chosen.
    Record(r, "changed");
    r.set_RefrenceType(Kind::MVVMPropertyReference);
    EXPECT_EQ(transformMember->VoidValueChanged().Count(), 1u);
    r.set_RefrenceType(Kind::MVVMComponentReference);
    EXPECT_EQ(transformMember->VoidValueChanged().Count(), 0u);
    EXPECT_EQ(componentMember->VoidValueChanged().Count(), 1u);
    componentMember->set_Value(b->transform());
    // Exactly one entry: the change of value calls the subscriber, while the two switches of kind
    // before it do not.
    EXPECT_THAT(journal, ElementsAre("changed"));
}

TEST_F(ComponentReferences, SetDirectReferenceAlwaysCallsTheSubscribersOnce) {
    ComponentReference<Transform> r(a->transform());
    Record(r, "changed");
    // A property set would stay silent for an equal value, but this call notifies anyway.
    r.SetDirectReference(a->transform());  // the one already held
    EXPECT_THAT(journal, ElementsAre("changed"));
    r.SetDirectReference(b->transform());
    EXPECT_EQ(r.Reference(), b->transform());
    // One call for each of the two assignments, the equal one included.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(ComponentReferences, SubscribingToAnEmptyPropertyFailsAndAddsNobody) {
    ComponentReference<Transform> r;
    r.set_RefrenceType(Kind::MVVMPropertyReference);
    // Subscribing has to attach a listener to the member, and there is none.
    EXPECT_THROW(Record(r, "x"), Engine::NullReferenceException);
    EXPECT_EQ(r.VoidValueChanged().Count(), 0u);
    // SetDirectReference calls whoever is subscribed, so the empty journal confirms that the
    // failed handler was not left behind.
    r.SetDirectReference(a->transform());
    EXPECT_TRUE(journal.empty());
}

// Adds a factory for links that all share componentMember as their source, which lets them compete
// for one value.
class Links : public ComponentReferences {
protected:
    // A link on its own object publishing that object's transform into the component member.
    Ref<ComponentReferenceLink> MakeLink(const std::string& name, bool autoRemove) {
        Ref<GameObject> g = GameObject::Create(name);
        // Inactive before the link is added, so OnEnable cannot run until target, source and flags
        // are set; a test then activates the object to publish.
        g->SetActive(false);
        Ref<ComponentReferenceLink> link = g->AddComponent<ComponentReferenceLink>();
        link->set_Target(g->transform());
        link->Source().set_Reference(componentMember);
        link->set_AutoRemoveReference(autoRemove);
        return link;
    }
};

TEST_F(Links, ALaterLinksComponentSurvivesTheFirstLinksWithdrawal) {
    componentMember->VoidValueChanged().Add([this] { journal.push_back("changed"); });
    Ref<ComponentReferenceLink> first = MakeLink("first", true);
    Ref<ComponentReferenceLink> second = MakeLink("second", true);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(componentMember->Value(), first->Target());
    second->gameObject()->SetActive(true);
    EXPECT_EQ(componentMember->Value(), second->Target());
    // The property holds the second link's target by now, so the first link's withdrawal finds a
    // different component and writes nothing.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(componentMember->Value(), second->Target());
    second->gameObject()->SetActive(false);
    EXPECT_EQ(componentMember->Value(), nullptr);
    // Three changes: first published, second published, second withdrawn. The first link's disable
    // adds no entry.
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(Links, FlagsDecidePublishingAndWithdrawing) {
    Ref<ComponentReferenceLink> keep = MakeLink("keep", false);
    keep->gameObject()->SetActive(true);
    keep->gameObject()->SetActive(false);
    EXPECT_EQ(componentMember->Value(), keep->Target());  // not withdrawn
    // Resets the shared member so that the next check cannot pass on the value left by the first
    // link.
    componentMember->SetValueWithoutNotify({});
    Ref<ComponentReferenceLink> manual = MakeLink("manual", true);
    // Stops publishing on enable only; the explicit SetReference below still writes the target.
    manual->set_AutoReference(false);
    manual->gameObject()->SetActive(true);
    EXPECT_EQ(componentMember->Value(), nullptr);
    manual->SetReference();
    EXPECT_EQ(componentMember->Value(), manual->Target());
}

TEST_F(Links, AnEmptySourceFailsPublishingAndWithdrawing) {
    Ref<ComponentReferenceLink> link = MakeLink("link", true);
    link->Source().set_Reference({});
    EXPECT_THROW(link->SetReference(), Engine::NullReferenceException);
    // Withdrawing fails as well because it must read the property before it can compare the
    // target.
    EXPECT_THROW(link->RemoveReference(), Engine::NullReferenceException);
}

TEST_F(Links, EditingFillsAnEmptyTargetWithTheObjectsFirstComponent) {
    Ref<ComponentReferenceLink> link = MakeLink("link", false);
    link->set_Target({});
    link->OnValidate();
    // The object's first component is its transform, ahead of the link that was added later.
    EXPECT_EQ(link->Target(), link->transform());
    // The marker sits on another object, which shows that validation looks only at whether the
    // target is empty.
    link->set_Target(marker);
    link->OnValidate();
    EXPECT_EQ(link->Target(), marker);
}

class ReferencesInContent : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        (void)Engine::TypeOf<ReferenceHolder>();
    }
};

TEST_F(ReferencesInContent, KindAndSourcesLoadAndAWrongMemberTypeIsCleared) {
    // Count is an int member on purpose, so that the component property below has something of the
    // wrong type to point at.
    WriteModel("Scene", "scene-guid",
               {{"Anchor", "BindingTest.TransformProperty", "anchor-guid", ""},
                {"Count", "Tarnwick.MVVM.Runtime.Members.IntProperty", "count-guid", ""}});
    Write("prefabs/Holder.prefab.json", R"({"id": 1, "components": [
        {"$type": "BindingTest.ReferenceHolder", "_anchor": {"_refrenceType": "MVVMPropertyReference",
         "_directReference": {"ref": 1}, "_mvvmProperty": {"_property": {"asset": "models/Scene/Anchor"}},
         "_mvvmComponentProperty": {"_property": {"asset": "models/Scene/Count"}}}}]})");
    Ref<GameObject> prefab = LoadPrefab("prefabs/Holder");
    Ref<ReferenceHolder> h = prefab->GetComponent<ReferenceHolder>();
    ASSERT_TRUE(h);
    EXPECT_EQ(h->_anchor.GetRefrenceType(), Kind::MVVMPropertyReference);
    // The same member instance is expected, not an equal copy, since subscribers depend on sharing
    // it.
    EXPECT_EQ(h->_anchor.MVVMProperty().Reference(), LoadMember<TransformProperty>("Scene", "Anchor"));
    EXPECT_FALSE(h->_anchor.MVVMComponentProperty().HasReference());  // an int member is no component
    // The one error belongs to the rejected Count member; the valid Anchor reference adds none.
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(h->_anchor.Reference(), nullptr);  // the member holds no transform yet
    h->_anchor.set_RefrenceType(Kind::DirectReference);
    // The stored direct source names id 1, the prefab's own object, and is read as that object's
    // transform once the kind is switched.
    EXPECT_EQ(h->_anchor.Reference(), prefab->transform());
}

}  // namespace
}  // namespace BindingTest
