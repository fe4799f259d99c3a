/*
 * Drives CallbackList against receivers that append a line to one shared log, so a single
 * comparison checks which calls ran, with which arguments and in what order. Persistent calls name
 * their method as text, so Receiver registers its methods by name in Describe, and Call builds the
 * record that points at one of them. The fixture clears the captured warnings before each test,
 * because those outlive a single test while the log does not. The tests cover the argument modes,
 * skipped calls, listeners that change the list while it runs, and copying.
 */
#include "engine/core/callback_list.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"

namespace CallbackTest {
class Receiver : public Engine::Object {
    ENGINE_TYPE(Receiver, Engine::Object, "CallbackTest.Receiver", "Game.Scripts")
public:
    // Not owned, and the methods use it without a null check, so it must be set before a call can
    // reach the receiver. The fixture does this for a and b; a receiver made inside a test has to
    // do it itself.
    std::vector<std::string>* log = nullptr;
    void Ping() { log->push_back(name() + ".Ping"); }
    void Flag(bool b) { log->push_back(name() + ".Flag " + (b ? "true" : "false")); }
    void Count(int n) { log->push_back(name() + ".Count " + std::to_string(n)); }
    void Scale(float f) { log->push_back(name() + ".Scale " + std::to_string(f)); }
    void Say(const std::string& s) { log->push_back(name() + ".Say " + s); }
    void Link(Engine::Ref<Receiver> other) {
        log->push_back(name() + ".Link " + (other ? other->name() : "none"));
    }
};
// These strings are what PersistentCall::methodName is matched against. A method left out here is
// reported as not found even though the class has it.
void Receiver::Describe(Engine::TypeBuilder<Receiver>& t) {
    t.Method("Ping", &Receiver::Ping);
    t.Method("Flag", &Receiver::Flag);
    t.Method("Count", &Receiver::Count);
    t.Method("Scale", &Receiver::Scale);
    t.Method("Say", &Receiver::Say);
    t.Method("Link", &Receiver::Link);
}
}  // namespace CallbackTest

namespace Engine {
namespace {
using namespace CallbackTest;

// Leaves the argument fields at their defaults; a caller whose mode carries a stored argument
// fills in the matching field afterwards.
PersistentCall Call(Object* target, const char* method, CallbackMode mode) {
    PersistentCall c;
    c.target = Ref<Object>(target);
    c.methodName = method;
    c.mode = mode;
    return c;
}

struct CallbackListTest : ::testing::Test {
    CallbackListTest() {
        a.set_name("a");
        b.set_name("b");
        a.log = b.log = &log;
        Debug::ClearCaptured();
    }
    // Declared before the receivers that hold its address, so it is destroyed after them.
    std::vector<std::string> log;
    Receiver a, b;
};

TEST_F(CallbackListTest, PersistentCallsWithEveryModeThenListenersInOrder) {
    CallbackList<int> list;
    PersistentCall flag = Call(&a, "Flag", CallbackMode::Bool);
    flag.boolArgument = true;
    PersistentCall count = Call(&b, "Count", CallbackMode::Int);
    count.intArgument = 7;
    PersistentCall scale = Call(&a, "Scale", CallbackMode::Float);
    // One half is exact in binary, and std::to_string prints six decimals, hence "0.500000" in the
    // expected log.
    scale.floatArgument = 0.5f;
    PersistentCall say = Call(&b, "Say", CallbackMode::String);
    say.stringArgument = "hi";
    PersistentCall link = Call(&a, "Link", CallbackMode::Object);
    link.objectArgument = Ref<Object>(&b);
    // Count appears twice on purpose: the Int call passes its stored 7, while the Dynamic call
    // passes on the 3 given to Invoke.
    for (auto& c : {Call(&a, "Ping", CallbackMode::Void), flag, count, scale, say, link,
                    Call(&b, "Count", CallbackMode::Dynamic)})
        list.AddPersistentCall(c);
    list.AddListener([this](int n) { log.push_back("listener1 " + std::to_string(n)); });
    list.AddListener([this](int n) { log.push_back("listener2 " + std::to_string(n)); });
    list.Invoke(3);
    EXPECT_EQ(log,
              (std::vector<std::string>{"a.Ping", "a.Flag true", "b.Count 7", "a.Scale 0.500000", "b.Say hi",
                                        "a.Link b", "b.Count 3", "listener1 3", "listener2 3"}));
    EXPECT_TRUE(Debug::CapturedMessages(LogType::Warning).empty());
}

TEST_F(CallbackListTest, DeadTargetsAndUnknownMethodsAreSkippedWithOneWarningEach) {
    CallbackList<> list;
    auto doomed = std::make_unique<Receiver>();
    doomed->log = &log;
    list.AddPersistentCall(Call(doomed.get(), "Ping", CallbackMode::Void));
    list.AddPersistentCall(Call(&a, "Missing", CallbackMode::Void));
    list.AddPersistentCall(Call(&a, "Count", CallbackMode::Bool));     // no Count(bool)
    list.AddPersistentCall(Call(&a, "Count", CallbackMode::Dynamic));  // nothing to pass
    list.AddPersistentCall(Call(&b, "Ping", CallbackMode::Void));
    // The target dies after its call was added, so the list has to notice this when invoked, not
    // when the call is stored.
    Object::DestroyImmediate(doomed.get());
    list.Invoke();
    // The second round shows that a broken call warns once, not once per invoke: four bad calls
    // are skipped twice, yet four warnings are expected, while b.Ping runs both times.
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"b.Ping", "b.Ping"}));
    EXPECT_EQ(Debug::CapturedMessages(LogType::Warning),
              (std::vector<std::string>{
                  "Callback target for 'Ping' is missing or destroyed; the call is skipped.",
                  "Callback method 'Missing' not found on CallbackTest.Receiver; the call is skipped.",
                  "Callback method 'Count' not found on CallbackTest.Receiver; the call is skipped.",
                  "Callback method 'Count' takes the invoked argument, but this list has none it can pass; "
                  "the call "
                  "is skipped.",
              }));
}

TEST_F(CallbackListTest, ListenersRunOverASnapshotAndRemovalKeepsPersistentCalls) {
    CallbackList<> list;
    list.AddPersistentCall(Call(&a, "Ping", CallbackMode::Void));
    // Declared ahead of the first listener, which captures it by reference; the real token exists
    // only once the second listener has been added.
    CallbackList<>::Token second = 0;
    list.AddListener([&] {
        log.push_back("first");
        // Both changes happen in the middle of an invoke and must not affect it: "added" stays
        // silent this time, and "second" still runs although it was just removed.
        list.AddListener([&] { log.push_back("added"); });
        list.RemoveListener(second);
    });
    second = list.AddListener([&] { log.push_back("second"); });
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Ping", "first", "second"}));
    log.clear();
    list.RemoveAllListeners();
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a.Ping"}));
}

TEST_F(CallbackListTest, MemberListenersRemoveByIdentityAndCopiesCarryOnlyPersistentCalls) {
    CallbackList<> list;
    list.AddPersistentCall(Call(&b, "Ping", CallbackMode::Void));
    list.AddListener(&a, &Receiver::Ping);
    list.AddListener(&a, &Receiver::Ping);
    // The same object and method were added twice, and one removal takes away one entry, so a.Ping
    // is still logged once below.
    EXPECT_TRUE(list.RemoveListener(&a, &Receiver::Ping));
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"b.Ping", "a.Ping"}));
    log.clear();
    // The original still has a listener for a.Ping at this point, so its absence from the copy's
    // log shows that listeners are not copied.
    CallbackList<> copy = list;
    copy.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"b.Ping"}));
    EXPECT_EQ(TypeOf<CallbackList<>>()->FullName(), "Engine.Events.CallbackList");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test; the rest of the assembly name is left unchecked.
    EXPECT_EQ(TypeOf<CallbackList<bool>>()->FullName().rfind(
                  "Engine.Events.CallbackList`1[[System.Boolean, mscorlib", 0),
              0u);
    // The persistent calls are reachable through reflection, as loaders see them.
    Boxed calls = TypeOf<CallbackList<>>()->FindProperty("persistentCalls")->GetValue(list);
    EXPECT_EQ(calls.Get<std::vector<PersistentCall>>().at(0).methodName, "Ping");
}

}  // namespace
}  // namespace Engine
