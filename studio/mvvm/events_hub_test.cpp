/*
 * Tests the two components that connect model events to the scene: EventsHub, which runs responses
 * when events fire, and MVVMEventInvokeButton, which fires events on a click. Handlers and
 * responses write names to the journal, and its content and order are what the tests compare.
 * Objects are mostly built inactive, filled and then activated, because the hub subscribes to
 * whatever its entries list at the moment it is enabled.
 */
#include "studio/mvvm/events_hub.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "studio/mvvm/event_members.h"
#include "studio/mvvm/mvvm_event_invoke_button.h"
#include "studio/mvvm/mvvm_test_support.h"

namespace {

using namespace Tarnwick::MVVM::Runtime;
using Engine::GameObject;
using Engine::Ref;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class EventComponents : public MVVMTest::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        opened = Add<VoidEvent>("opened");
        closed = Add<VoidEvent>("closed");
        scored = Add<IntEvent>("scored");
    }
    // A hub (on an inactive object, so nothing subscribes yet) whose entries log their names.
    Ref<EventsHub> MakeHub(
        const std::vector<std::pair<std::string, std::vector<Ref<DataModelMember>>>>& entries) {
        Ref<GameObject> g = GameObject::Create("hub");
        g->SetActive(false);
        Ref<EventsHub> hub = g->AddComponent<EventsHub>();
        for (const auto& [name, events] : entries) {
            EventsHub::Entry entry;
            // An empty Ref becomes an Event without a member, which is how a test puts a broken
            // item in the list.
            for (const auto& e : events) entry.events.emplace_back(e);
            hub->Entries().push_back(entry);
        }
        // Runtime listeners stay with their list (copies do not carry them): added once the list is final.
        for (std::size_t i = 0; i < entries.size(); ++i)
            hub->Entries()[i].response.AddListener(
                [this, name = entries[i].first] { journal.push_back(name); });
        return hub;
    }
    // Takes the argument-less base, so the same helper serves VoidEvent and IntEvent.
    void Log(DataModelEvent<>& e, const std::string& name) {
        e.Invoked().Add([this, name] { journal.push_back(name); });
    }

    Ref<VoidEvent> opened, closed;
    Ref<IntEvent> scored;
};

TEST_F(EventComponents, EachListedEventRunsItsEntrysResponse) {
    Ref<EventsHub> hub = MakeHub({{"door", {opened, closed, opened}}, {"score", {scored}}});
    opened->Invoke();
    EXPECT_TRUE(journal.empty());  // not enabled yet
    hub->gameObject()->SetActive(true);
    opened->Invoke();  // listed twice: twice
    closed->Invoke();
    scored->Invoke(5);  // a typed invocation ends with the argument-less one
    // The raise of opened gives two "door", closed gives the third and scored gives "score". The
    // raise made before activation left nothing behind.
    EXPECT_THAT(journal, ElementsAre("door", "door", "door", "score"));
}

TEST_F(EventComponents, TheHubListensExactlyWhileEnabled) {
    Ref<EventsHub> hub = MakeHub({{"door", {opened}}});
    hub->gameObject()->SetActive(true);
    hub->set_enabled(false);
    opened->Invoke();
    EXPECT_TRUE(journal.empty());
    // A count of zero shows that the handler was really removed, not merely kept from answering.
    EXPECT_EQ(opened->Invoked().Count(), 0u);
    hub->set_enabled(true);
    hub->gameObject()->SetActive(false);
    // This is the third enabling, after the first activation and set_enabled(true). A subscription
    // left over from either would add another "door" below.
    hub->gameObject()->SetActive(true);
    opened->Invoke();
    EXPECT_THAT(journal, ElementsAre("door"));  // once, not once per enabling
}

TEST_F(EventComponents, AnEventWithoutAMemberStopsTheSubscriptionsAfterIt) {
    // The empty event sits between closed and scored in the second entry, so closed is subscribed
    // for "broken" before the failure, while scored and the whole "last" entry are not.
    Ref<EventsHub> hub = MakeHub({{"first", {opened}}, {"broken", {closed, {}, scored}}, {"last", {closed}}});
    // Drops earlier messages, so the check below sees only what the activation logs.
    Engine::Debug::ClearCaptured();
    hub->gameObject()->SetActive(true);
    // The exception does not come out of SetActive; it is caught on the way and logged.
    EXPECT_THAT(Engine::Debug::CapturedMessages(Engine::LogType::Exception),
                ElementsAre(HasSubstr("NullReferenceException")));
    opened->Invoke();
    closed->Invoke();
    scored->Invoke(1);
    // The raise of closed logs "broken" but not "last", and scored logs nothing.
    EXPECT_THAT(journal, ElementsAre("first", "broken"));
    hub->gameObject()->SetActive(false);  // the subscriptions made are withdrawn
    EXPECT_EQ(opened->Invoked().Count(), 0u);
    EXPECT_EQ(closed->Invoked().Count(), 0u);
}

TEST_F(EventComponents, AButtonClickInvokesTheEventsInListOrder) {
    Log(*opened, "opened");
    Log(*closed, "closed");
    Log(*scored, "scored");
    Ref<GameObject> g = GameObject::Create("button");
    g->SetActive(false);
    Ref<Engine::Button> button = g->AddComponent<Engine::Button>();
    Ref<MVVMEventInvokeButton> invoker = g->AddComponent<MVVMEventInvokeButton>();
    // The list order differs from the order in which the loggers were added, so the expected
    // journal can only come from the list.
    for (Ref<DataModelMember> e : std::vector<Ref<DataModelMember>>{closed, scored, opened})
        invoker->Events().emplace_back(e);
    g->SetActive(true);
    button->Press();
    button->Press();
    EXPECT_THAT(journal, ElementsAre("closed", "scored", "opened", "closed", "scored", "opened"));
    // The click handler is a runtime listener and does not appear among the button's persistent
    // calls.
    EXPECT_EQ(button->onClick().GetPersistentEventCount(), 0);

    journal.clear();
    // The list is now closed, empty, scored, opened. Invoke raises the first, throws at the second
    // and never reaches the other two.
    invoker->Events().insert(invoker->Events().begin() + 1, Event<>());
    EXPECT_THROW(invoker->Invoke(), Engine::NullReferenceException);
    EXPECT_THAT(journal, ElementsAre("closed"));

    Engine::Object::DestroyImmediate(invoker.Get());
    journal.clear();
    // Press still reports success, so the empty journal means that nobody listened, not that the
    // click was refused.
    EXPECT_TRUE(button->Press());  // the listener left with its component
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventComponents, WithoutAButtonInvokeCanBeWiredByName) {
    Log(*closed, "closed");
    Ref<GameObject> g = GameObject::Create("plain");
    Ref<MVVMEventInvokeButton> invoker = g->AddComponent<MVVMEventInvokeButton>();
    invoker->Events().emplace_back(closed);
    Ref<EventsHub> hub = MakeHub({{"door", {opened}}});
    // The call finds its method by the name in a string, so renaming Invoke on the component would
    // break such wiring without a compile error.
    Engine::PersistentCall call;
    call.target = invoker;
    call.methodName = "Invoke";
    // Added after the "door" listener that MakeHub installed, yet it runs before it.
    hub->Entries()[0].response.AddPersistentCall(call);
    hub->gameObject()->SetActive(true);
    opened->Invoke();
    EXPECT_THAT(journal, ElementsAre("closed", "door"));  // persistent calls first, then runtime listeners
}

}  // namespace
