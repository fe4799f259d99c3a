/*
 * Drives whole frames through Engine::Step and checks the order in which loop steps report
 * themselves. The fixture's Hook replaces the work of a built-in step and its Step builds a custom
 * node; both append a label to the shared order list, which the tests that run frames compare in
 * full. A loop is edited as a copy, so a change takes effect only after SetPlayerLoop. TearDown
 * clears the hooks, since a reset would not.
 */
#include "engine/core/player_loop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"
#include "engine/core/frame_loop.h"
#include "engine/core/routine.h"
#include "engine/core/waits.h"

namespace Engine {
namespace {

// Lists direct children only; a custom node without a type shows up as "-".
std::vector<std::string> Names(const PlayerLoopSystem& s) {
    std::vector<std::string> out;
    for (const auto& c : s.subSystemList) out.push_back(c.type ? c.type->FullName() : "-");
    return out;
}

// Returns a pointer into root's own vector: adding to or erasing from root.subSystemList can
// invalidate it, while changing the found node's children does not. Grandchildren are not
// searched, and a missing type gives null.
PlayerLoopSystem* Find(PlayerLoopSystem& root, const Type* type) {
    for (auto& c : root.subSystemList)
        if (c.type == type) return &c;
    return nullptr;
}

// Engine callbacks are wiring that survives resets: every test puts back what it set.
class PlayerLoopTest : public ::testing::Test {
protected:
    void TearDown() override {
        // A null callback becomes an empty function, which restores the step's default work.
        for (const Type* t : hooked) PlayerLoop::SetEngineCallback(t, nullptr);
    }
    template <class Marker>
    void Hook(std::string label) {
        hooked.push_back(TypeOf<Marker>());
        PlayerLoop::SetEngineCallback<Marker>([this, label] { order.push_back(label); });
    }
    // Hides Engine::Step inside the fixture, which is why the tests spell out Engine::Step to run
    // a frame.
    PlayerLoopSystem Step(const char* label) {
        return PlayerLoopSystem{nullptr, [this, label] { order.push_back(label); }, {}};
    }
    std::vector<const Type*> hooked;
    std::vector<std::string> order;
};

TEST_F(PlayerLoopTest, DefaultLoopDescribesTheFrame) {
    PlayerLoopSystem root = PlayerLoop::GetDefaultPlayerLoop();
    EXPECT_EQ(Names(root),
              (std::vector<std::string>{"Engine.PlayerLoop.FrameBegin", "Engine.PlayerLoop.FixedStep",
                                        "Engine.PlayerLoop.Update", "Engine.PlayerLoop.LateUpdate",
                                        "Engine.PlayerLoop.GUI", "Engine.PlayerLoop.Render",
                                        "Engine.PlayerLoop.EndOfFrame", "Engine.PlayerLoop.Cleanup"}));
    EXPECT_EQ(Names(*Find(root, TypeOf<PlayerLoop::FixedStep>())),
              (std::vector<std::string>{"Engine.PlayerLoop.FixedStep.ScriptRunBehaviourFixedUpdate",
                                        "Engine.PlayerLoop.FixedStep.PhysicsSimulation",
                                        "Engine.PlayerLoop.FixedStep.PhysicsCallbacks",
                                        "Engine.PlayerLoop.FixedStep.WaitForFixedUpdateRoutines"}));
    EXPECT_EQ(Names(*Find(root, TypeOf<PlayerLoop::Update>())),
              (std::vector<std::string>{
                  "Engine.PlayerLoop.Update.ScriptRunPendingStarts", "Engine.PlayerLoop.Update.UIDispatch",
                  "Engine.PlayerLoop.Update.ScriptRunBehaviourUpdate", "Engine.PlayerLoop.Update.Routines",
                  "Engine.PlayerLoop.Update.Animators"}));
    EXPECT_EQ(TypeOf<PlayerLoop::Update>()->Name(), "Update");
    EXPECT_EQ(Type::Find("Engine.PlayerLoop.FixedStep.PhysicsSimulation"),
              TypeOf<PlayerLoop::FixedStep::PhysicsSimulation>());
}

TEST_F(PlayerLoopTest, InsertedFirstAndLastChildrenRunAroundTheBuiltIns) {
    // These hooks stand in for steps that have no default work, giving them a visible place in the
    // order.
    Hook<PlayerLoop::FixedStep::PhysicsSimulation>("physics");
    Hook<PlayerLoop::FixedStep::PhysicsCallbacks>("contacts");
    Hook<PlayerLoop::Update::UIDispatch>("pointer");
    Hook<PlayerLoop::Update::Animators>("animators");
    Hook<PlayerLoop::LateUpdate::CanvasUpdate>("canvas");
    PlayerLoopSystem root = PlayerLoop::GetCurrentPlayerLoop();
    for (const Type* t : {TypeOf<PlayerLoop::Update>(), TypeOf<PlayerLoop::FixedStep>()}) {
        auto* s = Find(root, t);
        std::string name = t->Name();
        s->subSystemList.insert(s->subSystemList.begin(),
                                Step(t == TypeOf<PlayerLoop::Update>() ? "before update" : "before physics"));
        s->subSystemList.push_back(
            Step(t == TypeOf<PlayerLoop::Update>() ? "after update" : "after physics"));
    }
    PlayerLoop::SetPlayerLoop(root);
    // The coroutine reaches this through the lambda object, so waiter must stay alive until both
    // routines have finished; fixed is a parameter and is copied into the coroutine frame.
    auto waiter = [this](bool fixed) -> Routine {
        if (fixed)
            co_await WaitForFixedUpdate{};
        else
            co_await NextFrame{};
        order.push_back(fixed ? "fixed routine" : "frame routine");
    };
    RoutineScheduler::StartDetached(waiter(false));
    RoutineScheduler::StartDetached(waiter(true));
    // One frame covers one fixed step: the fixed routine resumes after contacts, the frame routine
    // after pointer and before animators.
    Engine::Step(0.02);
    EXPECT_EQ(order, (std::vector<std::string>{"before physics", "physics", "contacts", "fixed routine",
                                               "after physics", "before update", "pointer", "frame routine",
                                               "animators", "after update", "canvas"}));
}

TEST_F(PlayerLoopTest, FixedStepChildrenRunOncePerDueStep) {
    PlayerLoopSystem root = PlayerLoop::GetCurrentPlayerLoop();
    Find(root, TypeOf<PlayerLoop::FixedStep>())->subSystemList.push_back(Step("fixed"));
    PlayerLoop::SetPlayerLoop(root);
    // Long enough for exactly three fixed steps, with the remainder too short for a fourth; the
    // appended child runs in each.
    Engine::Step(0.065);
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "fixed", "fixed"}));
}

TEST_F(PlayerLoopTest, ALoopSetDuringAFrameAppliesAfterIt) {
    PlayerLoopSystem root = PlayerLoop::GetCurrentPlayerLoop();
    auto* update = Find(root, TypeOf<PlayerLoop::Update>());
    update->subSystemList.push_back(PlayerLoopSystem{nullptr,
                                                     [this] {
                                                         order.push_back("update");
                                                         PlayerLoopSystem empty;
                                                         empty.subSystemList.push_back(Step("replacement"));
                                                         // Called from inside the tree it replaces, so it has
                                                         // to wait: late still runs in this frame and
                                                         // replacement alone makes up the next.
                                                         PlayerLoop::SetPlayerLoop(empty);
                                                     },
                                                     {}});
    Find(root, TypeOf<PlayerLoop::LateUpdate>())->subSystemList.push_back(Step("late"));
    PlayerLoop::SetPlayerLoop(root);
    Engine::Step(0.02);
    Engine::Step(0.02);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "late", "replacement"}));
    // Drops the one-step replacement and brings back the default tree.
    Statics::ResetAll();
    EXPECT_EQ(Names(PlayerLoop::GetCurrentPlayerLoop()), Names(PlayerLoop::GetDefaultPlayerLoop()));
}

TEST_F(PlayerLoopTest, AThrowingStepIsLoggedAndTheFrameGoesOn) {
    PlayerLoopSystem root = PlayerLoop::GetCurrentPlayerLoop();
    auto* update = Find(root, TypeOf<PlayerLoop::Update>());
    // Placed first in Update, so the exception comes before the rest of the group and several
    // later groups.
    update->subSystemList.insert(
        update->subSystemList.begin(),
        PlayerLoopSystem{nullptr, [] { throw std::runtime_error("hook failed"); }, {}});
    Find(root, TypeOf<PlayerLoop::EndOfFrame>())->subSystemList.push_back(Step("end of frame"));
    PlayerLoop::SetPlayerLoop(root);
    Engine::Step(0.02);
    EXPECT_EQ(order, std::vector<std::string>{"end of frame"});
    EXPECT_EQ(Debug::CapturedMessages(LogType::Exception),
              std::vector<std::string>{"Exception: hook failed"});
}

TEST_F(PlayerLoopTest, EngineCallbacksReachLoopsCopiedEarlierAndOnlyBuiltInsTakeThem) {
    // Copied before the hook is set; the built-in delegates hold an id and look the callback up
    // when run.
    PlayerLoopSystem copy = PlayerLoop::GetCurrentPlayerLoop();
    Hook<PlayerLoop::FrameBegin::SceneOperations>("scenes");
    PlayerLoop::SetPlayerLoop(copy);
    Engine::Step(0.02);
    EXPECT_EQ(order, std::vector<std::string>{"scenes"});
    // Update is a group marker, not a sub-step, so it has no work to replace.
    EXPECT_THROW(PlayerLoop::SetEngineCallback<PlayerLoop::Update>([] {}), ArgumentException);
    // Without FixedStep in the loop no fixed step runs.
    PlayerLoopSystem noFixed = PlayerLoop::GetDefaultPlayerLoop();
    // Index 1 is FixedStep in the default order.
    noFixed.subSystemList.erase(noFixed.subSystemList.begin() + 1);
    PlayerLoop::SetPlayerLoop(noFixed);
    Hook<PlayerLoop::FixedStep::PhysicsSimulation>("physics");
    // The frame is long enough for fixed steps, yet only scenes is added; nothing else drives the
    // physics hook.
    Engine::Step(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"scenes", "scenes"}));
}

}  // namespace
}  // namespace Engine
