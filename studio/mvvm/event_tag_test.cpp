/*
 * Exercises events, tags and the typed references that view code holds on members. The fixture's
 * journal records which handlers ran and in what order, so a test can compare a whole raise with
 * one expected list. Members are created in the fixture's model through Add, then used directly or
 * through Property, Event and Tag references. The last tests cover references that are empty,
 * moved or of the wrong type.
 */
#include <gtest/gtest.h>

#include "studio/mvvm/data_model_tag.h"
#include "studio/mvvm/event_members.h"
#include "studio/mvvm/event_reference.h"
#include "studio/mvvm/member_attributes.h"
#include "studio/mvvm/mvvm_test_support.h"
#include "studio/mvvm/property_members.h"
#include "studio/mvvm/property_reference.h"

namespace MVVMTest {
// An int event whose Preset is passed to typed handlers when Invoke is called without an argument.
class IntPresetEvent : public Tarnwick::MVVM::Runtime::DataModelEventPreset<int> {
    ENGINE_TYPE_PLAIN(IntPresetEvent, Tarnwick::MVVM::Runtime::DataModelEventPreset<int>,
                      "MVVMTest.IntPresetEvent", "Tests")
};
}  // namespace MVVMTest

namespace {

using namespace Tarnwick::MVVM::Runtime;
using Engine::Ref;

class Events : public MVVMTest::ModelTest {
protected:
    // The handlers are added argument-less first, so a journal that shows the number before "void"
    // proves that the raise sets the order, not the subscription.
    template <class E>
    void Listen(E& e) {
        e.Invoked().Add([this] { journal.push_back("void"); });
        e.GenericInvoked().Add([this](const int& v) { journal.push_back(std::to_string(v)); });
    }
};

TEST_F(Events, TypedRaiseTellsTypedHandlersFirstAndPresetsStandInForTheArgument) {
    auto plain = Add<IntEvent>("plain");
    auto preset = Add<MVVMTest::IntPresetEvent>("preset");
    preset->Preset = 42;
    Listen(*plain);
    Listen(*preset);
    plain->Invoke(3);
    plain->Invoke();
    preset->Invoke();
    preset->Invoke(5);
    // Invoke(3) gives "3", "void". The plain event's bare Invoke() has no value to pass and gives
    // only "void", while the preset one gives "42", "void". An explicit 5 takes the place of the
    // preset.
    EXPECT_EQ(journal, (std::vector<std::string>{"3", "void", "void", "42", "void", "5", "void"}));
    // Through a reference: the same raise.
    journal.clear();
    Event<int> ref{Ref<DataModelMember>(plain)};
    ref.Invoke(7);
    EXPECT_EQ(journal, (std::vector<std::string>{"7", "void"}));
}

TEST_F(Events, SelfRemovingHandlerFinishesTheRaiseAndFailingHandlerStopsIt) {
    auto ev = Add<VoidEvent>("ev");
    ev->Invoke();  // no handlers
    int calls = 0, after = 0;
    Engine::EventToken token = 0;
    // The token is captured by reference because Add returns it only after the lambda has been
    // built.
    token = ev->Invoked().Add([&] {
        ++calls;
        ev->Invoked().Remove(token);
    });
    ev->Invoked().Add([&] { ++after; });
    ev->Invoke();
    ev->Invoke();
    EXPECT_EQ(calls, 1);
    // The second handler runs in both raises, so a removal in the middle of the first one does not
    // skip it.
    EXPECT_EQ(after, 2);
    auto typed = Add<IntEvent>("typed");
    typed->GenericInvoked().Add([](const int&) { throw Engine::InvalidOperationException("x"); });
    typed->Invoked().Add([&] { ++after; });
    EXPECT_THROW(typed->Invoke(1), Engine::InvalidOperationException);
    // Typed handlers run first, so the exception leaves Invoke before the argument-less handler is
    // reached and the count stays at 2.
    EXPECT_EQ(after, 2);
}

TEST_F(Events, EventsAndTagsHaveNoStateAndSetStateLeavesThem) {
    auto ev = Add<VoidEvent>("ev");
    auto tag = Add<IntTag>("tag");
    auto universal = Add<UniversalTag>("u");
    auto money = Add<Members::IntProperty>("money", true);
    for (DataModelMember* m : std::initializer_list<DataModelMember*>{ev.Get(), tag.Get(), universal.Get()}) {
        EXPECT_FALSE(m->SaveState());
        EXPECT_THROW(m->State(), Engine::NotSupportedException);
        EXPECT_THROW(m->DefaultState(), Engine::NotSupportedException);
        // Reading state throws but writing it is silently ignored, which lets a model apply a
        // state map without sorting its members by kind.
        EXPECT_NO_THROW(m->set_State(Engine::Boxed::From(1)));
    }
    model->SetState({{"ev", Engine::Boxed::From(1)}, {"money", Engine::Boxed::From(2)}});
    EXPECT_EQ(money->Value(), 2);
    EXPECT_EQ(ev->GetGenericType()->FullName(), "System.Void");
    EXPECT_EQ(tag->GetGenericType(), Engine::Builtin::Int32());
    EXPECT_EQ(universal->GetGenericType(), Engine::TypeOf<UniversalTag>());
    // TryGet overwrites this pointer on every call, with null when the class has no attribute.
    const Members::CustomMemberDisplayName* display = nullptr;
    ASSERT_TRUE(Members::CustomMemberDisplayName::TryGet(universal->GetType(), display));
    EXPECT_EQ(display->DisplayName, "UniversalTag");
    EXPECT_FALSE(Members::CustomMemberDisplayName::TryGet(tag->GetType(), display));
}

TEST_F(Events, ReferencesForwardAndEmptyOnesFail) {
    auto money = Add<Members::IntProperty>("money");
    auto ev = Add<VoidEvent>("ev");
    Property<int> empty;
    EXPECT_FALSE(empty.HasReference());
    EXPECT_THROW(empty.Value(), Engine::NullReferenceException);
    Property<> untyped;
    // A VoidEvent is a member but not a property, so even the untyped Property refuses it.
    untyped.set_Reference(ev);
    EXPECT_FALSE(untyped.HasReference());
    // A wrong value type alone is accepted here and shows up only when the value is read.
    Property<float> wrongType{Ref<DataModelMember>(money)};
    EXPECT_TRUE(wrongType.HasReference());
    EXPECT_THROW(wrongType.Value(), Engine::InvalidCastException);
    // A subscriber stays on the member it subscribed to when the reference moves on.
    Property<int> ref{Ref<DataModelMember>(money)};
    int calls = 0;
    ref.ValueChanged().Add([&](const int&, const int&) { ++calls; });
    // The member money was added first, so index 0 is its copy in the clone. The 4 written through
    // ref lands there and the original keeps its value.
    ref.set_Reference(model->Clone()->Members()[0]);
    ref.set_Value(4);
    EXPECT_EQ(calls, 0);
    money->set_Value(4);
    EXPECT_EQ(calls, 1);
    // The forced update goes to the clone's member, which has no subscriber.
    ref.InvokeUpdate();
    EXPECT_EQ(calls, 1);
}

TEST_F(Events, AfterLoadValidationClearsMismatchedReferences) {
    auto money = Add<Members::IntProperty>("money");
    auto ev = Add<VoidEvent>("ev");
    Property<float> floatRef{Ref<DataModelMember>(money)};
    Property<int> intRef{Ref<DataModelMember>(money)};
    Event<int> eventRef{Ref<DataModelMember>(ev)};
    Tag<int> empty;
    // An empty reference passes validation without an error, so four references give just two
    // messages, in loop order.
    for (auto* r : std::initializer_list<DataModelMemberReference*>{&floatRef, &intRef, &eventRef, &empty})
        r->OnAfterDeserialize();
    EXPECT_FALSE(floatRef.HasReference());
    EXPECT_TRUE(intRef.HasReference());
    EXPECT_FALSE(eventRef.HasReference());
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            Engine::Format(Messages::InvalidTypeReference,
                                           "Tarnwick.MVVM.Runtime.Members.IntProperty", "System.Single"),
                            Engine::Format(Messages::InvalidTypeReference, "Tarnwick.MVVM.Runtime.VoidEvent",
                                           "System.Int32")}));
}

}  // namespace
