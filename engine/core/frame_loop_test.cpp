/*
 * Checks the order of callbacks within a frame and around starting, backgrounding and quitting.
 * Recorder components append each callback to one shared log, the tests advance time with Step,
 * and Take hands over the log and empties it. Most tests run a first frame and discard its log, so
 * that the start-up entries don't mix with the ones being checked.
 */
#include "engine/core/frame_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"

namespace Engine {
namespace {

// One log for all recorders, so the order between different objects can be compared as well.
std::vector<std::string> gSeen;

class Recorder : public ScriptBehaviour {
public:
    std::string id = "r";
    std::function<void()> onFixed, onUpdate;

    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void Note(const std::string& what) { gSeen.push_back(id + "." + what); }

private:
    void FixedUpdate() override {
        Note("FixedUpdate");
        // The hook is cleared before it is called, so it fires in one FixedUpdate only and may
        // install a new one for the next.
        if (onFixed) std::exchange(onFixed, nullptr)();
    }
    void Update() override {
        Note("Update");
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnGUI() override { Note("OnGUI"); }
};

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override { gSeen.clear(); }
    // The id is set after the component is added, which is early enough because Start waits for a
    // frame step.
    Ref<Recorder> Make(const std::string& id) {
        Ref<Recorder> r = GameObject::Create(id)->AddComponent<Recorder>();
        r->id = id;
        return r;
    }
    std::vector<std::string> Take() { return std::exchange(gSeen, {}); }
};

TEST_F(FrameLoopTest, OneFrameRunsEveryStepInOrder) {
    Ref<Recorder> r = Make("r");
    // The lambda needs a name: a coroutine's captures live in the lambda object, not in the
    // coroutine frame, so the object must still exist when Step resumes the body.
    auto routine = [&]() -> Routine {
        co_await NextFrame{};
        r->Note("routine");
        co_await WaitForEndOfFrame{};
        r->Note("end of frame");
        Object::Destroy(r->gameObject());
    };
    r->StartCoroutine(routine());
    Step(0.02);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.routine", "r.LateUpdate",
                                        "r.OnGUI", "r.end of frame", "r.OnDisable", "r.OnDestroy"}));
    // The reference tests false once its object is destroyed, although r itself was never reset.
    EXPECT_FALSE(r);
}

TEST_F(FrameLoopTest, PendingStartsRunAtFrameBeginAndAgainBeforeUpdate) {
    Ref<Recorder> maker = Make("maker");
    // Gets maker's own Start out of the way, so the next log holds only what the hooks cause.
    Step(0.02);
    Take();
    maker->onFixed = [&] { Make("fromFixed"); };
    maker->onUpdate = [&] { Make("fromUpdate"); };
    Step(0.02);
    auto frame = Take();
    // Gives the position of an entry, or the log's size when the entry is absent; the check on
    // fromUpdate.Start relies on the latter.
    auto at = [&](const std::string& s) { return std::find(frame.begin(), frame.end(), s) - frame.begin(); };
    EXPECT_LT(at("fromFixed.Start"), at("maker.Update"));
    EXPECT_EQ(at("fromUpdate.Start"), static_cast<long>(frame.size()));  // not in this frame
    Step(0.02);
    // The start left over from the previous frame comes before any other callback of this one.
    EXPECT_EQ(Take().front(), "fromUpdate.Start");
}

TEST_F(FrameLoopTest, BackgroundAndReturnDeliverFocusAndPauseInOrderAtFrameBegin) {
    Make("r");
    Step(0.02);
    Take();
    Application::GoToBackground();
    // Going to the background only queues the notices; nothing is delivered until the next step.
    EXPECT_TRUE(gSeen.empty());
    Step(0.02);
    auto going = Take();
    // Guards the begin() + 2 below. Only the first two entries are compared, because the rest of
    // the frame follows them.
    ASSERT_GE(going.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(going.begin(), going.begin() + 2),
              (std::vector<std::string>{"r.Focus(false)", "r.Pause(true)"}));
    Application::SpendInBackground(60);
    Application::ReturnFromBackground();
    Step(0.02);
    auto back = Take();
    ASSERT_GE(back.size(), 2u);
    // Returning mirrors leaving: pause ends first, then focus comes back.
    EXPECT_EQ(std::vector<std::string>(back.begin(), back.begin() + 2),
              (std::vector<std::string>{"r.Pause(false)", "r.Focus(true)"}));
}

TEST_F(FrameLoopTest, QuitCallsOnApplicationQuitThenQuittingThenDestroysEverything) {
    Ref<Recorder> a = Make("a");
    Ref<Recorder> b = Make("b");
    // Writes to the same log as the recorders, which places the event among their callbacks.
    Application::quitting() += [] { gSeen.push_back("quitting"); };
    Step(0.02);
    Take();
    // Quit is requested in the middle of the frame, while b's Update and the later steps are still
    // to come.
    a->onUpdate = [] { Application::Quit(); };
    Step(0.02);
    auto seen = Take();
    // The last seven entries are two quit callbacks, the event and two teardown calls per object.
    // Each object is disabled and destroyed before the next one's turn.
    std::vector<std::string> tail(seen.end() - 7, seen.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"a.OnApplicationQuit", "b.OnApplicationQuit", "quitting",
                                              "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    // b.OnGUI is the frame's last entry, so the quit sequence must begin at the very next
    // position.
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "a.OnApplicationQuit") - seen.begin(),
              std::find(seen.begin(), seen.end(), "b.OnGUI") - seen.begin() + 1)
        << "the sequence follows the whole frame";
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

}  // namespace
}  // namespace Engine
