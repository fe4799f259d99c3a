/*
 * Tests how BindingUtil finds the bindable members of a component and hands an adapter for each
 * reference to a sink. The fixture builds a small model and a game object with two components; the
 * tests point fields of those components at model members and then walk them. A text helper turns
 * the adapters into strings, so order, nullability and failures are compared in one list. The
 * later tests use adapters directly, to pin down when they accept, ignore or refuse a member.
 */
#include "studio/mvvm/binding_util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "studio/mvvm/binder_test_types.h"
#include "studio/mvvm/event_members.h"
#include "studio/mvvm/event_reference.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/mvvm/property_members.h"

namespace BindingTest {

// Marked properties: a getter returning a reference, one returning a shared pointer, one returning a copy.
class Exposer : public Engine::ScriptBehaviour {
    ENGINE_TYPE(Exposer, Engine::ScriptBehaviour, "BindingTest.Exposer", "Tests")

public:
    Tarnwick::MVVM::Runtime::Event<> _event;
    std::shared_ptr<Tarnwick::MVVM::Runtime::Property<float>> _pointed;
    Tarnwick::MVVM::Runtime::ValueProvider<float> _provider;

    Tarnwick::MVVM::Runtime::Event<>& EventRef() { return _event; }
    std::shared_ptr<Tarnwick::MVVM::Runtime::Property<float>> Pointed() { return _pointed; }
    Tarnwick::MVVM::Runtime::ValueProvider<float> ProviderCopy() { return _provider; }
};
// The order of registration matters: the adapters arrive as EventRef, Pointed, ProviderCopy, and a
// test below compares them in that order.
inline void Exposer::Describe(Engine::TypeBuilder<Exposer>& t) {
    using Tarnwick::MVVM::Runtime::BindingUtil;
    BindingUtil::BindProperty(t, "EventRef", &Exposer::EventRef);
    BindingUtil::BindProperty(t, "Pointed", &Exposer::Pointed);
    BindingUtil::BindProperty(t, "ProviderCopy", &Exposer::ProviderCopy);
}

namespace {

using namespace Tarnwick::MVVM::Runtime;
using Engine::GameObject;
using Engine::Ref;
using ::testing::ElementsAre;

// What each adapter offers, as text: "member guid" (or "none") and whether it allows none.
std::vector<std::string> Describe(const std::function<void(MemberReferenceSink&)>& produce) {
    std::vector<std::string> out;
    FunctionSink sink([&](DataModel::IMemberReference* r) {
        // No expectation lists "missing", so a null adapter pointer makes the comparison fail
        // instead of crashing the test.
        if (!r) {
            out.push_back("missing");
            return;
        }
        // An invalid adapter throws when used. Its message takes the entry's place and the walk
        // goes on, where an uncaught exception would cut it short.
        try {
            Ref<DataModelMember> m = r->Get();
            out.push_back((m ? m->GUID() : std::string("none")) + (r->AllowNull() ? " nullable" : ""));
        } catch (const std::exception& e) {
            out.push_back(e.what());
        }
    });
    produce(sink);
    return out;
}

class Reflection : public MVVMTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        (void)Engine::TypeOf<Shower>();
        (void)Engine::TypeOf<Exposer>();
        // count and other have the same type, so a mix-up of two int references shows in the guid.
        // fired is an event, which a property adapter must reject.
        speed = Add<Members::FloatProperty>("speed");
        count = Add<Members::IntProperty>("count");
        other = Add<Members::IntProperty>("other");
        fired = Add<VoidEvent>("fired");
        Ref<GameObject> g = GameObject::Create("g");
        shower = g->AddComponent<Shower>();
        exposer = g->AddComponent<Exposer>();
    }
    Ref<Members::FloatProperty> speed;
    Ref<Members::IntProperty> count, other;
    Ref<VoidEvent> fired;
    Ref<Shower> shower;
    Ref<Exposer> exposer;
};

TEST_F(Reflection, MarkedMembersComeInOrderBeforeTheListedOnes) {
    // Held by reference because its address is compared with the result of a second call below.
    const auto& members = BindingUtil::GetValidMembers(Engine::TypeOf<Shower>());
    std::vector<std::string> names;
    for (const auto& m : members)
        names.push_back(m.member->Name() + (BindingUtil::IsValidType(m.Type) ? "" : " (other type)"));
    EXPECT_THAT(names, ElementsAre("_max", "_counts (other type)", "_extra",
                                   "_plain (other type)"));                        // lists: by element
    EXPECT_EQ(&BindingUtil::GetValidMembers(Engine::TypeOf<Shower>()), &members);  // looked up once

    // The expected entries follow from these fields: _max with a fixed 2.0 gives "none nullable",
    // the three _counts elements give "count", "none" and "other", _extra gives "other", and
    // _plain adds nothing. _speed is not a marked member, so it comes last.
    shower->_speed.set_Reference(speed);
    shower->_max = ValueProvider<float>(2.0f);
    shower->_counts = {Property<std::int32_t>(count), Property<std::int32_t>(),
                       Property<std::int32_t>(other)};
    shower->_extra->set_Reference(other);
    EXPECT_THAT(Describe([&](MemberReferenceSink& s) { BindingUtil::GetAllReferences(*shower, s); }),
                ElementsAre("none nullable", "count", "none", "other", "other", "speed"));
    // With this switched off the marked members drop out of the walk and _speed alone remains.
    shower->_reflect = false;
    EXPECT_THAT(Describe([&](MemberReferenceSink& s) { BindingUtil::GetAllReferences(*shower, s); }),
                ElementsAre("speed"));
}

TEST_F(Reflection, NoneInAMarkedPointerGivesTheInvalidAdapter) {
    // The empty pointer must still produce an entry. The unmarked _speed is left out by
    // GetReflectionsReferences, and _max shows no "nullable" because it holds no fixed value here.
    shower->_extra.reset();
    shower->_max.Property()->set_Reference(speed);
    EXPECT_THAT(Describe([&](MemberReferenceSink& s) { BindingUtil::GetReflectionsReferences(*shower, s); }),
                ElementsAre("speed", "Invalid data model member reference exception"));
}

TEST_F(Reflection, MarkedPropertiesBindWhatTheirGettersReach) {
    // _pointed is still null, which gives the invalid entry, and the provider refers to nothing
    // yet, which gives "none".
    exposer->_event.set_Reference(fired);
    EXPECT_THAT(Describe([&](MemberReferenceSink& s) {
                    BindingUtil::GetReflectionsReferences(Engine::Instance(*exposer), exposer->GetType(), s);
                }),
                ElementsAre("fired", "Invalid data model member reference exception", "none"));
    // Needed before the second walk: with a null pointer the adapter would throw from AllowNull,
    // and the sink below does not catch.
    exposer->_pointed = std::make_shared<Property<float>>(speed);
    // A provider returned by value still shares its reference object, so binding through it counts.
    FunctionSink sink([&](DataModel::IMemberReference* r) {
        if (r->AllowNull()) return;
        // The event and _pointed already hold members, so just the provider's empty reference
        // receives count.
        if (!r->Get()) r->Set(count);
    });
    BindingUtil::GetReflectionsReferences(Engine::Instance(*exposer), exposer->GetType(), sink);
    EXPECT_EQ(exposer->_provider.Property()->Reference(), count);
    EXPECT_EQ(exposer->_pointed->Reference(), speed);
}

TEST_F(Reflection, ValidTypesAreReferencesAndProviders) {
    struct Case {
        const Engine::Type* type;
        bool valid;
    } cases[] = {
        {Engine::TypeOf<Property<>>(), true},
        {Engine::TypeOf<Property<float>>(), true},
        {Engine::TypeOf<Event<>>(), true},
        {Engine::TypeOf<Tag<>>(), true},
        {Engine::TypeOf<DataModelMemberReference>(), true},
        {Engine::TypeOf<ValueProvider<bool>>(), true},
        {Engine::TypeOf<IValueProvider>(), true},
        {Engine::TypeOf<std::int32_t>(), false},
        {Engine::TypeOf<Members::FloatProperty>(), false},  // a member itself is no reference
        {nullptr, false},
    };
    // The last row has no type, so the failure message must not read a name through it.
    for (const Case& c : cases)
        EXPECT_EQ(BindingUtil::IsValidType(c.type), c.valid) << (c.type ? c.type->FullName() : "none");
}

TEST_F(Reflection, ProviderAdapterFollowsTheModeItWasMadeIn) {
    ValueProvider<float> fixed(1.0f);
    // Made while the provider holds a fixed value, so this adapter stays nullable for its whole
    // life.
    ValueProviderReference fixedAdapter(fixed);
    EXPECT_TRUE(fixedAdapter.AllowNull());
    // Giving the inner property a member afterwards changes nothing for the adapter: Get still
    // returns none, and Set(count) leaves speed in place.
    fixed.Property()->set_Reference(speed);
    EXPECT_EQ(fixedAdapter.Get(), nullptr);
    fixedAdapter.Set(count);  // ignored
    EXPECT_EQ(fixed.Property()->Reference(), speed);

    ValueProvider<float> live;
    // Copied before a member is set, so finding speed through the copy proves that both share one
    // reference object.
    ValueProvider<float> copy = live;
    ValueProviderReference adapter(live);
    EXPECT_FALSE(adapter.AllowNull());
    EXPECT_EQ(adapter.Get(), nullptr);
    adapter.Set(speed);
    EXPECT_EQ(copy.Property()->Reference(), speed);
    EXPECT_EQ(adapter.Get(), speed);
    // A refused member must not disturb the present one, hence the check for speed after the
    // throw.
    EXPECT_THROW(adapter.Set(fired), Engine::InvalidCastException);
    EXPECT_EQ(adapter.Get(), speed);
    // Clearing works even though AllowNull is false; that flag does not make Set refuse an empty
    // reference.
    adapter.Set({});
    EXPECT_EQ(adapter.Get(), nullptr);
}

TEST_F(Reflection, GetReferenceOfAnythingElseIsInvalidAndEveryUseFails) {
    // int is neither a reference nor a provider. GetReference itself succeeds and the failure
    // waits until the adapter is used.
    auto invalid = BindingUtil::GetReference(static_cast<const int*>(nullptr));
    std::vector<std::string> messages;
    for (const std::function<void()>& use :
         std::vector<std::function<void()>>{[&] { (void)invalid->AllowNull(); },
                                            [&] { (void)invalid->Get(); }, [&] { invalid->Set(speed); }}) {
        // Caught per call, so all three uses run; three messages mean that each of them threw.
        try {
            use();
        } catch (const std::exception& e) {
            messages.push_back(e.what());
        }
    }
    EXPECT_THAT(messages, ElementsAre("Invalid data model member reference exception",
                                      "Invalid data model member reference exception",
                                      "Invalid data model member reference exception"));
    Property<float> p(speed);
    EXPECT_EQ(BindingUtil::GetReference(p)->Get(), speed);
    EXPECT_FALSE(BindingUtil::GetReference(p)->AllowNull());
}

}  // namespace
}  // namespace BindingTest
