/*
 * Checks message delivery through a listener that writes what it receives into a shared list, so
 * that both the order of calls and the argument seen can be compared as strings. Warnings and
 * exceptions are read back from the captured debug log, which the tests concerned clear first.
 */
#include "engine/core/send_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/boxed.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {

// Shared by every Listener, so a test that compares it must clear it first.
std::vector<std::string> gHeard;

class Listener : public ScriptBehaviour {
public:
    std::string id;
    void Awake() override {
        // The handlers capture this and read id when called, so an id assigned after registration
        // still appears in the output.
        Messages::Register(*this, "Hit", [this](const Boxed& arg) {
            gHeard.push_back(id + (arg.IsNull() ? ":null" : ":" + std::to_string(arg.Get<int>())));
        });
        Messages::Register(*this, "Ping", [this] { gHeard.push_back(id + ":ping"); });
    }
};

TEST(SendMessageTest, EveryRegisteredComponentInOrderWithOrWithoutArgument) {
    gHeard.clear();
    Ref<GameObject> go = GameObject::Create("go");
    go->AddComponent<Listener>()->id = "first";
    // Registers no handler, so it must be passed over without disturbing the order of its
    // neighbours.
    go->AddComponent<ScriptBehaviour>();
    Ref<Listener> second = go->AddComponent<Listener>();
    second->id = "second";
    second->set_enabled(false);  // disabled components still receive

    go->SendMessage("Hit", Boxed::From(7));
    go->SendMessage("Hit");
    // The Ping handler takes no parameter, so the 1 is dropped and the entry is just "first:ping".
    go->SendMessage("Ping", Boxed::From(1));
    EXPECT_EQ(gHeard, (std::vector<std::string>{"first:7", "second:7", "first:null", "second:null",
                                                "first:ping", "second:ping"}));
}

TEST(SendMessageTest, NoReceiverWarnsOncePerObjectAndName) {
    Debug::ClearCaptured();
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b");
    a->SendMessage("Missing");
    a->SendMessage("Missing");
    a->SendMessage("Other");
    // The name was already reported for a, but the pair with b is new: four sends give three
    // warnings.
    b->SendMessage("Missing");
    EXPECT_EQ(Debug::CapturedMessages(LogType::Warning),
              (std::vector<std::string>{"SendMessage Missing has no receiver!",
                                        "SendMessage Other has no receiver!",
                                        "SendMessage Missing has no receiver!"}));
}

TEST(SendMessageTest, AThrowingHandlerIsLoggedAndOthersStillRun) {
    gHeard.clear();
    Debug::ClearCaptured();
    Ref<GameObject> go = GameObject::Create("go");
    Ref<ScriptBehaviour> thrower = go->AddComponent<ScriptBehaviour>();
    // Sits on the component added first, so "after:ping" can appear only if delivery goes on past
    // the exception.
    Messages::Register(*thrower, "Ping", [] { throw std::runtime_error("no"); });
    go->AddComponent<Listener>()->id = "after";
    go->SendMessage("Ping");
    EXPECT_EQ(gHeard, (std::vector<std::string>{"after:ping"}));
    EXPECT_EQ(Debug::CapturedMessages(LogType::Exception).size(), 1u);
}

}  // namespace
}  // namespace Engine
