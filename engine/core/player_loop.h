#pragma once
// The player loop: a readable, replaceable description of one frame. Each step has a marker
// type; the frame loop runs the current description as written. Engine libraries fill the
// built-in sub-steps through SetEngineCallback, never by depending on each other.
#include <functional>
#include <vector>

#include "engine/core/type.h"

// A marker: an empty class that only carries a Type.
#define ENGINE_PLAYER_LOOP_MARKER(Self, FullName) ENGINE_INTERFACE(Self, FullName, "Engine")

namespace Engine {

struct PlayerLoopSystem {
    const Type* type = nullptr;
    std::function<void()> updateDelegate;
    std::vector<PlayerLoopSystem> subSystemList;
};

class PlayerLoop {
public:
    struct FrameBegin {
        ENGINE_PLAYER_LOOP_MARKER(FrameBegin, "Engine.PlayerLoop.FrameBegin")
    public:
        struct AdvanceTime {
            ENGINE_PLAYER_LOOP_MARKER(AdvanceTime, "Engine.PlayerLoop.FrameBegin.AdvanceTime")
        };
        struct Input {
            ENGINE_PLAYER_LOOP_MARKER(Input, "Engine.PlayerLoop.FrameBegin.Input")
        };
        struct ApplicationEvents {
            ENGINE_PLAYER_LOOP_MARKER(ApplicationEvents, "Engine.PlayerLoop.FrameBegin.ApplicationEvents")
        };
        struct MainThreadQueue {
            ENGINE_PLAYER_LOOP_MARKER(MainThreadQueue, "Engine.PlayerLoop.FrameBegin.MainThreadQueue")
        };
        struct LogDelivery {
            ENGINE_PLAYER_LOOP_MARKER(LogDelivery, "Engine.PlayerLoop.FrameBegin.LogDelivery")
        };
        struct SceneOperations {
            ENGINE_PLAYER_LOOP_MARKER(SceneOperations, "Engine.PlayerLoop.FrameBegin.SceneOperations")
        };
        struct ScriptRunPendingStarts {
            ENGINE_PLAYER_LOOP_MARKER(ScriptRunPendingStarts,
                                      "Engine.PlayerLoop.FrameBegin.ScriptRunPendingStarts")
        };
    };
    struct FixedStep {
        ENGINE_PLAYER_LOOP_MARKER(FixedStep, "Engine.PlayerLoop.FixedStep")
    public:
        struct ScriptRunBehaviourFixedUpdate {
            ENGINE_PLAYER_LOOP_MARKER(ScriptRunBehaviourFixedUpdate,
                                      "Engine.PlayerLoop.FixedStep.ScriptRunBehaviourFixedUpdate")
        };
        struct PhysicsSimulation {
            ENGINE_PLAYER_LOOP_MARKER(PhysicsSimulation, "Engine.PlayerLoop.FixedStep.PhysicsSimulation")
        };
        struct PhysicsCallbacks {
            ENGINE_PLAYER_LOOP_MARKER(PhysicsCallbacks, "Engine.PlayerLoop.FixedStep.PhysicsCallbacks")
        };
        struct WaitForFixedUpdateRoutines {
            ENGINE_PLAYER_LOOP_MARKER(WaitForFixedUpdateRoutines,
                                      "Engine.PlayerLoop.FixedStep.WaitForFixedUpdateRoutines")
        };
    };
    struct Update {
        ENGINE_PLAYER_LOOP_MARKER(Update, "Engine.PlayerLoop.Update")
    public:
        struct ScriptRunPendingStarts {
            ENGINE_PLAYER_LOOP_MARKER(ScriptRunPendingStarts,
                                      "Engine.PlayerLoop.Update.ScriptRunPendingStarts")
        };
        struct UIDispatch {
            ENGINE_PLAYER_LOOP_MARKER(UIDispatch, "Engine.PlayerLoop.Update.UIDispatch")
        };
        struct ScriptRunBehaviourUpdate {
            ENGINE_PLAYER_LOOP_MARKER(ScriptRunBehaviourUpdate,
                                      "Engine.PlayerLoop.Update.ScriptRunBehaviourUpdate")
        };
        struct Routines {
            ENGINE_PLAYER_LOOP_MARKER(Routines, "Engine.PlayerLoop.Update.Routines")
        };
        struct Animators {
            ENGINE_PLAYER_LOOP_MARKER(Animators, "Engine.PlayerLoop.Update.Animators")
        };
    };
    struct LateUpdate {
        ENGINE_PLAYER_LOOP_MARKER(LateUpdate, "Engine.PlayerLoop.LateUpdate")
    public:
        struct ScriptRunBehaviourLateUpdate {
            ENGINE_PLAYER_LOOP_MARKER(ScriptRunBehaviourLateUpdate,
                                      "Engine.PlayerLoop.LateUpdate.ScriptRunBehaviourLateUpdate")
        };
        struct CanvasUpdate {
            ENGINE_PLAYER_LOOP_MARKER(CanvasUpdate, "Engine.PlayerLoop.LateUpdate.CanvasUpdate")
        };
    };
    struct GUI {
        ENGINE_PLAYER_LOOP_MARKER(GUI, "Engine.PlayerLoop.GUI")
    public:
        struct ScriptRunOnGUI {
            ENGINE_PLAYER_LOOP_MARKER(ScriptRunOnGUI, "Engine.PlayerLoop.GUI.ScriptRunOnGUI")
        };
    };
    struct Render {
        ENGINE_PLAYER_LOOP_MARKER(Render, "Engine.PlayerLoop.Render")
    };
    struct EndOfFrame {
        ENGINE_PLAYER_LOOP_MARKER(EndOfFrame, "Engine.PlayerLoop.EndOfFrame")
    public:
        struct WaitForEndOfFrameRoutines {
            ENGINE_PLAYER_LOOP_MARKER(WaitForEndOfFrameRoutines,
                                      "Engine.PlayerLoop.EndOfFrame.WaitForEndOfFrameRoutines")
        };
    };
    struct Cleanup {
        ENGINE_PLAYER_LOOP_MARKER(Cleanup, "Engine.PlayerLoop.Cleanup")
    public:
        struct ProcessDestroys {
            ENGINE_PLAYER_LOOP_MARKER(ProcessDestroys, "Engine.PlayerLoop.Cleanup.ProcessDestroys")
        };
    };

    // A copy of the loop the frame loop runs; edit it and hand it back with SetPlayerLoop.
    static PlayerLoopSystem GetCurrentPlayerLoop();
    static PlayerLoopSystem GetDefaultPlayerLoop();
    static void SetPlayerLoop(const PlayerLoopSystem& loop);

    // The work behind a built-in sub-step (its delegate calls it at run time, so a loop copied
    // before the call picks it up). An empty function restores the step's default. Wiring, not
    // state: it survives Statics::ResetAll.
    static void SetEngineCallback(const Type* marker, std::function<void()> callback);
    template <class Marker>
    static void SetEngineCallback(std::function<void()> callback) {
        SetEngineCallback(TypeOf<Marker>(), std::move(callback));
    }
    // Runs the work behind a built-in sub-step (override or default); nothing for other types.
    static void RunEngineStep(const Type* marker);

    // One frame of the current loop; `FixedStep` runs once per due fixed step.
    static void RunFrame(double dt);
};

}  // namespace Engine
