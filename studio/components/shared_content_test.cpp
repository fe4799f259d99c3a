/*
 * Exercises shared content from requests down to the scene object. The first tests drive the
 * property through requests and compare both its state and the recorded list of raised changes;
 * the later ones create real elements and step the frame loop to pass from creation to start. The
 * fixture supplies the property, the reference to it and the recorder, so a test acts on the
 * member and then reads the list.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_loop.h"
#include "studio/components/shared_content_requester.h"
#include "studio/components/shared_content_test_support.h"
#include "studio/mvvm/property_members.h"

namespace ComponentsTest {
namespace {

using Shared::GenericSharedContentRequest;
using Shared::SharedContentRequest;
using Shared::StatableSharedContentRequest;

// One request and the state expected right after it; the clearing types take no notice of the key,
// so it is left empty for them.
struct Step {
    RequestType type;
    const char* key;
    bool visibleAfter;
};

// A sequence of steps run against cleared sets. The events list is shorter than the steps when
// some of them leave the state as it was.
struct RequestCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<bool> events;  // every state change, in order
};

// For the key in both sets, Show A raises true and Hide A raises false. NotShow A and Show A then
// edit the show set while the hide set still has one key, so the state stays false and the events
// are true, false.
TEST_F(SharedContentTest, VisibleExactlyWhileSomeShowAndNoHideRequestIsPresent) {
    const std::vector<RequestCase> cases = {
        {"two show keys: the element stays until the last one goes",
         {{RequestType::Show, "A", true},
          {RequestType::Show, "B", true},
          {RequestType::NotShow, "A", true},
          {RequestType::NotShow, "B", false}},
         {true, false}},
        {"a hide request wins and its withdrawal shows again",
         {{RequestType::Show, "A", true}, {RequestType::Hide, "X", false}, {RequestType::NotHide, "X", true}},
         {true, false, true}},
        {"keys form a set, not a count",
         {{RequestType::Show, "A", true}, {RequestType::Show, "A", true}, {RequestType::NotShow, "A", false}},
         {true, false}},
        {"one key in both sets is hidden",
         {{RequestType::Show, "A", true},
          {RequestType::Hide, "A", false},
          {RequestType::NotShow, "A", false},
          {RequestType::Show, "A", false}},
         {true, false}},
        {"withdrawing absent keys changes nothing",
         {{RequestType::NotShow, "A", false},
          {RequestType::NotHide, "A", false},
          {RequestType::ClearAll, "", false}},
         {}},
        {"hide before any show: shown only after the hide is cleared",
         {{RequestType::Hide, "X", false},
          {RequestType::Show, "A", false},
          {RequestType::ClearHide, "", true}},
         {true}},
        {"clearing the show requests hides",
         {{RequestType::Show, "A", true},
          {RequestType::Show, "B", true},
          {RequestType::ClearShow, "", false}},
         {true, false}},
        {"clearing all drops both sets",
         {{RequestType::Show, "A", true},
          {RequestType::Hide, "X", false},
          {RequestType::ClearAll, "", false},
          {RequestType::Show, "B", true}},
         {true, false, true}},
        {"an unknown request type does nothing",
         {{RequestType::Show, "A", true}, {static_cast<RequestType>(42), "A", true}},
         {true}},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one member, and some end visible, so this clear can itself raise false.
        // The recorded list is therefore emptied after it, not before.
        member->ClearAllRequests();
        states.clear();
        SharedContentRequest request(Reference());
        for (const Step& step : c.steps) {
            // The two-argument form takes the key from the step and leaves the request's own key
            // provider unread.
            request.InvokeRequest(step.key, step.type);
            EXPECT_EQ(member->CurrentState(), step.visibleAfter)
                << "after " << Engine::Enum::ToString(step.type) << " " << step.key;
        }
        // Comparing the whole list also catches a repeated raise of the same value, which the
        // state checks above would miss.
        EXPECT_EQ(states, c.events);
    }
}

// The state begins at false, so the first call raises nothing, and of the two calls with true the
// second finds the value already stored.
TEST_F(SharedContentTest, CurrentStateSetterRaisesOnlyOnChange) {
    member->set_CurrentState(false);
    member->set_CurrentState(true);
    member->set_CurrentState(true);
    EXPECT_EQ(states, std::vector<bool>{true});
    // The requests are not consulted until the next request or UpdateState.
    member->UpdateState();
    // Both sets are empty, so the update computes 0 > 0, which is false, and replaces the state
    // that was forced to true.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(SharedContentTest, KeysDebugListsBothSetsInInsertionOrder) {
    struct Case {
        std::vector<std::string> show, hide;
        const char* expected;
    };
    // The keys b and a are added in that order and expected in that order, so a sorted set would
    // fail. The last case covers the bar that joins the two lists on one line.
    const std::vector<Case> cases = {
        {{}, {}, "Share Content debug for \"banner\".\nAll empty!"},
        {{"b", "a"}, {}, "Share Content debug for \"banner\".\nShow Requests: b; a; "},
        {{}, {"x"}, "Share Content debug for \"banner\".\nHide Requests: x; "},
        {{"a"}, {"x", "y"}, "Share Content debug for \"banner\".\nShow Requests: a; | Hide Requests: x; y; "},
    };
    for (const Case& c : cases) {
        member->ClearAllRequests();
        for (const auto& k : c.show) member->ShowRequest(k, true);
        for (const auto& k : c.hide) member->HideRequest(k, true);
        // Emptied just before the call, so the comparison sees the message of this case alone.
        Engine::Debug::ClearCaptured();
        member->KeysDebug();
        EXPECT_EQ(Engine::Debug::CapturedMessages(Engine::LogType::Log),
                  std::vector<std::string>{c.expected});
    }
}

TEST_F(SharedContentTest, RequestKeyComesFromTheConstantOrTheModelAndNoneIsTheEmptyText) {
    // The default constant key.
    GenericSharedContentRequest byDefault(Reference(), RequestType::Show);
    byDefault.GenericInvoke();
    EXPECT_EQ(member->ShowRequestsKeys().ToVector(), std::vector<std::string>{"request-key"});

    // A model text property: its current value, none as "".
    auto keyMember = Engine::ConfigAsset::CreateInstance<Tarnwick::MVVM::Runtime::Members::StringProperty>();
    model->AddMember(keyMember);
    SharedContentRequest fromModel(Reference());
    fromModel.KeyValue() = SharedContentRequest::KeyProvider(
        std::make_shared<SharedContentRequest::KeyProvider::PropertyReference>(keyMember));
    // The value is set after the provider was built, so the request has to read the key when it is
    // invoked.
    keyMember->set_Value(std::string("from-model"));
    fromModel.InvokeRequest(RequestType::Hide);
    keyMember->set_Value(std::nullopt);
    fromModel.InvokeRequest(RequestType::Hide);
    // The first key remains because a request under a new key adds to the set and does not replace
    // the old entry; the absent value adds the empty text as a second key.
    EXPECT_EQ(member->HideRequestsKeys().ToVector(), (std::vector<std::string>{"from-model", ""}));

    // A property-mode key without a member also yields "".
    SharedContentRequest unbound(Reference());
    unbound.KeyValue() = SharedContentRequest::KeyProvider();
    EXPECT_EQ(unbound.Key(), "");
}

TEST_F(SharedContentTest, RequestsWithoutASharedContentMemberDoNothing) {
    // A plain property with the same value type. The reference is bound, yet the cast to the
    // shared-content property gives nothing, just as for the empty reference tested beside it.
    auto plain = Engine::ConfigAsset::CreateInstance<
        Tarnwick::MVVM::Runtime::DataModelProperty<Engine::Ref<Shared::SharedContentElement>>>();
    for (auto reference : {Shared::SharedContentElement::ElementReference(),
                           Shared::SharedContentElement::ElementReference(plain)}) {
        StatableSharedContentRequest request(reference, RequestType::Show, RequestType::ClearAll);
        EXPECT_NO_THROW(request.InvokeState(true));
        EXPECT_NO_THROW(request.InvokeState(false));
    }
    // The recorder listens to the fixture's member, so an empty list shows that neither request
    // reached it.
    EXPECT_TRUE(states.empty());
}

// The show key "menu" makes the state true. Switching on adds the default key to the hide set and
// gives false; switching off withdraws that same key, leaving one show and no hide request, which
// is true again.
TEST_F(SharedContentTest, StatableRequestMakesItsEnableAndDisableRequests) {
    StatableSharedContentRequest request(Reference(), RequestType::Hide, RequestType::NotHide);
    member->ShowRequest("menu", true);
    request.InvokeState(true);
    EXPECT_FALSE(member->CurrentState());
    request.InvokeState(false);
    EXPECT_TRUE(member->CurrentState());
}

TEST_F(SharedContentTest, RequesterRunsItsRequestsInOrder) {
    auto requester = Engine::GameObject::Create("requester")->AddComponent<Shared::SharedContentRequester>();
    requester->Requests() = {GenericSharedContentRequest(Reference(), RequestType::Show),
                             GenericSharedContentRequest(Reference(), RequestType::ClearShow),
                             GenericSharedContentRequest(Reference(), RequestType::Show)};
    requester->Invoke();
    // All three requests use the default key, so the second Show counts as a change just because
    // ClearShow ran between them; another order would give a shorter list.
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
    // Designers bind Invoke by name.
    EXPECT_NE(Engine::TypeOf<Shared::SharedContentRequester>()->FindMethod("Invoke"), nullptr);
}

TEST_F(SharedContentTest, ElementFillsItsPropertyAndDropsEarlierRequests) {
    member->ShowRequest("early", true);
    ASSERT_TRUE(member->CurrentState());
    // The element's creation step has run by the time this returns, so the checks below need no
    // frame step.
    auto element = MakeElement();
    EXPECT_EQ(member->Value(), element);
    EXPECT_EQ(member->ShowRequests(), 0);
    EXPECT_FALSE(member->CurrentState());
}

TEST_F(SharedContentTest, ElementTakesTheStateAtStartAndFollowsIt) {
    // Nothing asked between creation and start: it hides itself at start.
    auto hidden = MakeElement("hidden");
    // The step lets the element start: it applies the current false state and subscribes to later
    // changes.
    Engine::Step(0.02);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    // From here the event alone switches the object, so each check follows its request directly.
    member->ShowRequest("menu", true);
    EXPECT_TRUE(hidden->gameObject()->activeSelf());
    member->ShowRequest("menu", false);
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
}

TEST_F(SharedContentTest, ElementShownBeforeItsStartStaysShown) {
    auto element = MakeElement();
    // The element has not subscribed yet and misses this change; it stays shown because start
    // reads the current state.
    member->ShowRequest("menu", true);
    Engine::Step(0.02);
    EXPECT_TRUE(element->gameObject()->activeSelf());
}

TEST_F(SharedContentTest, ElementWithoutDefaultBehaviourLeavesItsObjectAlone) {
    auto element = MakeElement();
    // Switched off before the step, since start would otherwise apply the false state and
    // deactivate the object.
    element->set_UseDefaultActiveBehaviour(false);
    Engine::Step(0.02);
    member->ShowRequest("menu", true);
    member->HideRequest("popup", true);
    // The state went from false to true and back to false, while the object kept the activity it
    // was created with.
    EXPECT_TRUE(element->gameObject()->activeSelf());
}

TEST_F(SharedContentTest, DestroyedElementClearsItsPropertyAndStopsListening) {
    auto first = MakeElement("first");
    Engine::Step(0.02);
    Engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_FALSE(member->Value());
    // The request raises a change after the listener is gone, which would reach the destroyed
    // element had it not unsubscribed.
    EXPECT_NO_THROW(member->ShowRequest("menu", true));

    // A later element that took the property keeps it when an older one goes.
    auto second = MakeElement("second");
    // Its creation step overwrites the value that the second element stored, so two living
    // elements now refer to one property.
    auto third = MakeElement("third");
    // The property no longer holds the second element, so its destruction leaves the value in
    // place.
    Engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(member->Value(), third);
}

}  // namespace
}  // namespace ComponentsTest
