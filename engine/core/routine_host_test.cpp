// Routines hosted by behaviours: the host rule and the log context.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"

namespace Engine {
namespace {

// Lives as a local in a coroutine frame, so its destructor tells when that frame is destroyed. The
// flag it points to must outlive the frame.
struct Guard {
    bool* released;
    ~Guard() { *released = true; }
};

class Host : public ScriptBehaviour {};

class HostedRoutineTest : public ::testing::Test {
public:
    void SetUp() override {
        go = GameObject::Create("host object");
        host = go->AddComponent<Host>();
        other = go->AddComponent<Host>();
    }
    // Waits `frames` frames, then logs; a Guard local marks the frame's release.
    Routine Wait(int frames, std::string label) {
        Guard g{&released};
        co_await WaitForFrames{frames};
        log.push_back(label);
    }
    Ref<GameObject> go;
    Ref<Host> host, other;
    std::vector<std::string> log;
    bool released = false;
};

struct StopCase {
    const char* name;
    void (*stop)(HostedRoutineTest&);
};

TEST_F(HostedRoutineTest, RoutinesStopAtOnceWhenTheHostStopsBeingActiveAndEnabled) {
    const StopCase cases[] = {
        {"disabled", [](HostedRoutineTest& t) { t.host->set_enabled(false); }},
        {"object deactivated", [](HostedRoutineTest& t) { t.go->SetActive(false); }},
        {"destroyed (deferred destroy)", [](HostedRoutineTest& t) { Object::Destroy(t.host); }},
        {"destroyed at once", [](HostedRoutineTest& t) { Object::DestroyImmediate(t.host); }},
        {"StopAllCoroutines", [](HostedRoutineTest& t) { t.host->StopAllCoroutines(); }},
    };
    for (const auto& c : cases) {
        // The fixture's own SetUp ran once for the whole test, so each case clears the global
        // state and builds a new object with new hosts.
        Statics::ResetAll();
        SetUp();
        released = false;
        RoutineHandle h = host->StartCoroutine(Wait(2, "host"));
        // Both routines share the released flag. This one must still be waiting when the flag is
        // checked, or its own guard could have set it.
        RoutineHandle kept = RoutineScheduler::StartDetached(Wait(2, "detached"));
        Step(0.02);
        released = false;
        c.stop(*this);
        EXPECT_TRUE(released) << c.name;  // frame destroyed inside the call
        EXPECT_TRUE(h.IsStopped()) << c.name;
        EXPECT_TRUE(kept.IsRunning()) << c.name;
        // A stopped routine must stay dead once its host is active again. The two frames that
        // follow take the count from 1 to 3, past frame 2 where the detached routine logs and the
        // hosted one would have.
        if (host) host->set_enabled(true);
        go->SetActive(true);
        Step(0.02);
        Step(0.02);
        EXPECT_EQ(log, std::vector<std::string>{"detached"}) << c.name;
        log.clear();
    }
}

TEST_F(HostedRoutineTest, StartOnAnInactiveHostRunsNothing) {
    host->set_enabled(false);
    int runs = 0;
    // A plain coroutine would have run its first step while the argument was built, before the
    // host could be checked. Deferring it lets runs stay 0.
    RoutineHandle h = host->StartCoroutine(Routine::Deferred([&runs]() -> Routine {
        ++runs;
        co_return;
    }));
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(h.IsStopped());
    auto errors = Debug::Captured();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().type, LogType::Error);
    EXPECT_EQ(errors.back().contextInstanceId, host->GetInstanceID());
}

TEST_F(HostedRoutineTest, ExceptionsAreLoggedWithTheHostAsContext) {
    auto thrower = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    };
    RoutineHandle h = host->StartCoroutine(thrower());
    // A routine on another host awaiting it ends too.
    RoutineHandle waiter = other->StartCoroutine(Routine::Deferred([&]() -> Routine {
        co_await h;
        log.push_back("never");
    }));
    Step(0.02);
    EXPECT_TRUE(h.IsFaulted());
    EXPECT_TRUE(waiter.IsFaulted());
    EXPECT_TRUE(log.empty());
    std::vector<LogEntry> exceptions;
    for (auto& e : Debug::Captured())
        if (e.type == LogType::Exception) exceptions.push_back(e);
    // Two routines fault but one entry is logged, under the host of the routine that threw.
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].message, "Exception: routine failed");
    EXPECT_EQ(exceptions[0].contextInstanceId, host->GetInstanceID());
}

TEST_F(HostedRoutineTest, AwaitingARoutineWhoseHostWasDisabledGoesOn) {
    // Left alone, this routine would end at frame 5. The host is disabled after frame 1, so the
    // waiter, on the other component, goes on at frame 2.
    RoutineHandle h = host->StartCoroutine(Wait(5, "never"));
    other->StartCoroutine(Routine::Deferred([&]() -> Routine {
        co_await h;
        log.push_back("after " + std::to_string(Time::frameCount()));
    }));
    Step(0.02);
    host->set_enabled(false);
    Step(0.02);
    EXPECT_EQ(log, std::vector<std::string>{"after 2"});
}

TEST_F(HostedRoutineTest, ARoutineThatDisablesItsOwnHostEndsAfterThatStep) {
    RoutineHandle h = host->StartCoroutine(Routine::Deferred([this]() -> Routine {
        Guard g{&released};
        co_await NextFrame{};
        // This stops the routine that is running right now. Its frame can't be destroyed under its
        // own code, so the rest of the step runs and the release comes at the next suspension.
        host->set_enabled(false);
        log.push_back("rest of the step");
        co_await NextFrame{};
        log.push_back("never");
    }));
    Step(0.02);
    EXPECT_TRUE(released);
    EXPECT_TRUE(h.IsStopped());
    host->set_enabled(true);
    Step(0.02);
    EXPECT_EQ(log, std::vector<std::string>{"rest of the step"});
}

// Starts a routine from each creation callback.
class EagerHost : public ScriptBehaviour {
public:
    std::vector<std::string> log;
    void Awake() override { StartCoroutine(Mark("Awake")); }
    void OnEnable() override { StartCoroutine(Mark("OnEnable")); }
    void Start() override { StartCoroutine(Mark("Start")); }

private:
    // The text is taken by value so that it lives in the frame; a reference would dangle after the
    // first suspension, once the caller's temporary is gone.
    Routine Mark(std::string from) {
        co_await NextFrame{};
        log.push_back(from);
    }
};

TEST(HostedRoutineStartTest, RoutinesStartedFromAwakeOnEnableAndStartRun) {
    Ref<EagerHost> h = GameObject::Create("eager")->AddComponent<EagerHost>();
    Step(0.02);
    Step(0.02);
    EXPECT_EQ(h->log, (std::vector<std::string>{"Awake", "OnEnable", "Start"}));
    // Starting on an inactive host logs an error, so an empty list shows that all three starts
    // were accepted.
    EXPECT_TRUE(Debug::CapturedMessages(LogType::Error).empty());
}

}  // namespace
}  // namespace Engine
