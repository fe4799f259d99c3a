/*
 * Runs one frame as a walk over a tree of PlayerLoopSystem nodes, a node's delegate first, then
 * its children in list order. The delegates of the built-in leaves hold only an id; when called
 * they look up the override for that id and fall back to the engine's default work. RunFrame
 * stores the frame's delta, marks the loop as running and walks the current tree, while
 * SetPlayerLoop parks a replacement until that walk has ended. The tree and the overrides are
 * separate state, so replacing one does not touch the other.
 */
#include "engine/core/player_loop.h"

#include <array>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/debug.h"
#include "engine/core/lifecycle.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

using PL = PlayerLoop;

// Built-in sub-steps, in default-loop order within their parents.
enum Builtin : int {
    kAdvanceTime,
    kInput,
    kApplicationEvents,
    kMainThreadQueue,
    kLogDelivery,
    kSceneOperations,
    kFrameBeginStarts,
    kFixedUpdate,
    kPhysicsSimulation,
    kPhysicsCallbacks,
    kFixedRoutines,
    kUpdateStarts,
    kUIDispatch,
    kBehaviourUpdate,
    kFrameRoutines,
    kAnimators,
    kBehaviourLateUpdate,
    kCanvasUpdate,
    kOnGUI,
    kEndOfFrameRoutines,
    kProcessDestroys,
    // Sizes the override table and bounds the search in BuiltinId, so it must stay last. A new id
    // also needs a case in BuiltinType and a place in GetDefaultPlayerLoop.
    kBuiltinCount
};

const Type* BuiltinType(int id) {
    switch (id) {
        case kAdvanceTime:
            return TypeOf<PL::FrameBegin::AdvanceTime>();
        case kInput:
            return TypeOf<PL::FrameBegin::Input>();
        case kApplicationEvents:
            return TypeOf<PL::FrameBegin::ApplicationEvents>();
        case kMainThreadQueue:
            return TypeOf<PL::FrameBegin::MainThreadQueue>();
        case kLogDelivery:
            return TypeOf<PL::FrameBegin::LogDelivery>();
        case kSceneOperations:
            return TypeOf<PL::FrameBegin::SceneOperations>();
        case kFrameBeginStarts:
            return TypeOf<PL::FrameBegin::ScriptRunPendingStarts>();
        case kFixedUpdate:
            return TypeOf<PL::FixedStep::ScriptRunBehaviourFixedUpdate>();
        case kPhysicsSimulation:
            return TypeOf<PL::FixedStep::PhysicsSimulation>();
        case kPhysicsCallbacks:
            return TypeOf<PL::FixedStep::PhysicsCallbacks>();
        case kFixedRoutines:
            return TypeOf<PL::FixedStep::WaitForFixedUpdateRoutines>();
        case kUpdateStarts:
            return TypeOf<PL::Update::ScriptRunPendingStarts>();
        case kUIDispatch:
            return TypeOf<PL::Update::UIDispatch>();
        case kBehaviourUpdate:
            return TypeOf<PL::Update::ScriptRunBehaviourUpdate>();
        case kFrameRoutines:
            return TypeOf<PL::Update::Routines>();
        case kAnimators:
            return TypeOf<PL::Update::Animators>();
        case kBehaviourLateUpdate:
            return TypeOf<PL::LateUpdate::ScriptRunBehaviourLateUpdate>();
        case kCanvasUpdate:
            return TypeOf<PL::LateUpdate::CanvasUpdate>();
        case kOnGUI:
            return TypeOf<PL::GUI::ScriptRunOnGUI>();
        case kEndOfFrameRoutines:
            return TypeOf<PL::EndOfFrame::WaitForEndOfFrameRoutines>();
        case kProcessDestroys:
            return TypeOf<PL::Cleanup::ProcessDestroys>();
        default:
            return nullptr;
    }
}

// Searches the ids in order, 0 to 20. A group marker such as Update is not among them and gives
// -1, which SetEngineCallback rejects and RunEngineStep ignores.
int BuiltinId(const Type* marker) {
    if (!marker) return -1;
    for (int id = 0; id < kBuiltinCount; ++id)
        if (BuiltinType(id) == marker) return id;
    return -1;
}

struct LoopState {
    PlayerLoopSystem current;
    bool running = false;
    // A separate flag, because an empty tree is a legal replacement and could not signal absence.
    bool hasDeferred = false;
    PlayerLoopSystem deferred;  // set while a frame runs: applied after it
    double frameDelta = 0;
};

// Wiring set by engine libraries; kept across resets.
std::array<std::function<void()>, kBuiltinCount>& Overrides() {
    static auto* o = new std::array<std::function<void()>, kBuiltinCount>();
    return *o;
}

// The first state: the default loop, no frame running.
void FirstState(LoopState& st) {
    st.current = PlayerLoop::GetDefaultPlayerLoop();
    st.running = false;
    st.hasDeferred = false;
    st.deferred = PlayerLoopSystem();
    st.frameDelta = 0;
}

struct StateTag;
LoopState& S() {
    return TaggedStatic<LoopState, StateTag>(
        [] {
            auto* st = new LoopState();
            st->current = PlayerLoop::GetDefaultPlayerLoop();
            return st;
        },
        &FirstState);
}

void RunDefault(int id) {
    switch (id) {
        case kAdvanceTime:
            TimeDriver::BeginFrame(S().frameDelta);
            break;
        case kApplicationEvents:
            Application::DeliverQueuedEvents();
            break;
        case kMainThreadQueue:
            MainThread::RunPending();
            break;
        case kLogDelivery:
            Debug::DeliverQueued();
            break;
        // Pending starts run twice a frame in the default loop: at its beginning, and again after
        // the fixed steps but before behaviour updates.
        case kFrameBeginStarts:
        case kUpdateStarts:
            Lifecycle::RunPendingStarts();
            break;
        case kFixedUpdate:
            Lifecycle::FixedUpdate();
            break;
        case kFixedRoutines:
            RoutineScheduler::RunPass(RoutinePass::FixedUpdate);
            break;
        case kBehaviourUpdate:
            Lifecycle::Update();
            break;
        case kFrameRoutines:
            RoutineScheduler::RunPass(RoutinePass::Frame);
            break;
        case kBehaviourLateUpdate:
            Lifecycle::LateUpdate();
            break;
        case kOnGUI:
            Lifecycle::OnGUI();
            break;
        case kEndOfFrameRoutines:
            RoutineScheduler::RunPass(RoutinePass::EndOfFrame);
            break;
        case kProcessDestroys:
            Lifecycle::ProcessDestroys();
            break;
        // Seven ids land here, kInput and kAnimators among them; without an override they do
        // nothing.
        default:
            break;  // hooks other libraries fill
    }
}

void RunBuiltin(int id) {
    auto& o = Overrides()[id];
    if (o)
        o();
    else
        RunDefault(id);
}

// Hides the enum of the same name, so Builtin(id) in Group is a call to this function and not a
// conversion.
PlayerLoopSystem Builtin(int id) {
    PlayerLoopSystem s;
    s.type = BuiltinType(id);
    s.updateDelegate = [id] { RunBuiltin(id); };
    return s;
}

PlayerLoopSystem Group(const Type* type, std::initializer_list<int> ids) {
    PlayerLoopSystem s;
    s.type = type;
    for (int id : ids) s.subSystemList.push_back(Builtin(id));
    return s;
}

void RunSystem(const PlayerLoopSystem& sys);

// Each delegate is guarded by itself, so when one throws, its children and the following siblings
// still run.
void RunOnce(const PlayerLoopSystem& sys) {
    if (sys.updateDelegate) Debug::Guarded(sys.updateDelegate);
    for (const auto& child : sys.subSystemList) RunSystem(child);
}

// The FixedStep marker makes its whole subtree repeat, wherever the node sits. With three steps
// due, children A and B run as A B, A B, A B and not A A A, B B B; with none due, neither the
// node's delegate nor its children run.
void RunSystem(const PlayerLoopSystem& sys) {
    if (sys.type && sys.type == TypeOf<PL::FixedStep>()) {
        int steps = TimeDriver::TakeFixedSteps();
        for (int i = 0; i < steps; ++i) {
            TimeDriver::BeginFixedStep();
            RunOnce(sys);
            TimeDriver::EndFixedStep();
        }
        return;
    }
    RunOnce(sys);
}

}  // namespace

// Builds a new tree on each call, so callers can edit it freely. The root has neither type nor
// delegate, and Render starts out as an empty group that does nothing until children are added.
PlayerLoopSystem PlayerLoop::GetDefaultPlayerLoop() {
    PlayerLoopSystem root;
    root.subSystemList = {
        Group(TypeOf<FrameBegin>(), {kAdvanceTime, kInput, kApplicationEvents, kMainThreadQueue, kLogDelivery,
                                     kSceneOperations, kFrameBeginStarts}),
        Group(TypeOf<FixedStep>(), {kFixedUpdate, kPhysicsSimulation, kPhysicsCallbacks, kFixedRoutines}),
        Group(TypeOf<Update>(), {kUpdateStarts, kUIDispatch, kBehaviourUpdate, kFrameRoutines, kAnimators}),
        Group(TypeOf<LateUpdate>(), {kBehaviourLateUpdate, kCanvasUpdate}),
        Group(TypeOf<GUI>(), {kOnGUI}),
        Group(TypeOf<Render>(), {}),
        Group(TypeOf<EndOfFrame>(), {kEndOfFrameRoutines}),
        Group(TypeOf<Cleanup>(), {kProcessDestroys}),
    };
    return root;
}

PlayerLoopSystem PlayerLoop::GetCurrentPlayerLoop() {
    return S().current;
}

void PlayerLoop::SetPlayerLoop(const PlayerLoopSystem& loop) {
    auto& s = S();
    // Replacing current now would destroy the tree being walked, possibly with the delegate that
    // made this call. Several calls in one frame keep the last loop only, and GetCurrentPlayerLoop
    // goes on returning the running one.
    if (s.running) {
        s.deferred = loop;
        s.hasDeferred = true;
    } else {
        s.current = loop;
    }
}

void PlayerLoop::SetEngineCallback(const Type* marker, std::function<void()> callback) {
    int id = BuiltinId(marker);
    if (id < 0) throw ArgumentException("Not a built-in player loop step", "marker");
    Overrides()[id] = std::move(callback);
}

// Calls the work directly, without the guard used in the walk, so an exception that leaves it
// reaches the caller.
void PlayerLoop::RunEngineStep(const Type* marker) {
    int id = BuiltinId(marker);
    if (id >= 0) RunBuiltin(id);
}

void PlayerLoop::RunFrame(double dt) {
    auto& s = S();
    if (s.running) throw InvalidOperationException("A frame is already running");
    s.frameDelta = dt;
    s.running = true;
    // A destructor does the cleanup so that running is cleared even if the walk throws; otherwise
    // later frames would be refused and new loops would stay deferred.
    struct Done {
        LoopState& s;
        ~Done() {
            s.running = false;
            if (s.hasDeferred) {
                s.current = std::move(s.deferred);
                s.deferred = PlayerLoopSystem();
                s.hasDeferred = false;
            }
        }
    } done{s};
    RunSystem(s.current);
}

}  // namespace Engine
