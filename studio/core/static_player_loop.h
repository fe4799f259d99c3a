#pragma once
// Hooks before and after the engine's per-frame update and per-physics-step update. Init (run
// after code load) inserts a step of each marker type into the engine's loop: the "before" step as
// the first child and the "after" step as the last child of Update and of FixedStep.
#include "engine/core/base/event.h"
#include "engine/core/player_loop.h"
#include "engine/core/type.h"

namespace Dovecrest::Core::Runtime {

struct StaticPlayerLoop {
    struct RunBeforeUpdate {
        ENGINE_INTERFACE(RunBeforeUpdate, "Dovecrest.Core.Runtime.StaticPlayerLoop+RunBeforeUpdate",
                         "Dovecrest.Core.Runtime")
    };
    struct RunAfterUpdate {
        ENGINE_INTERFACE(RunAfterUpdate, "Dovecrest.Core.Runtime.StaticPlayerLoop+RunAfterUpdate",
                         "Dovecrest.Core.Runtime")
    };
    struct RunBeforePhysicsUpdate {
        ENGINE_INTERFACE(RunBeforePhysicsUpdate,
                         "Dovecrest.Core.Runtime.StaticPlayerLoop+RunBeforePhysicsUpdate",
                         "Dovecrest.Core.Runtime")
    };
    struct RunAfterPhysicsUpdate {
        ENGINE_INTERFACE(RunAfterPhysicsUpdate,
                         "Dovecrest.Core.Runtime.StaticPlayerLoop+RunAfterPhysicsUpdate",
                         "Dovecrest.Core.Runtime")
    };

    // Callback lists raised, when not empty, at the named point of every frame or physics step.
    static ::Engine::EventSink<>& BeforeUpdate();
    static ::Engine::EventSink<>& AfterUpdate();
    static ::Engine::EventSink<>& BeforePhysicsUpdate();
    static ::Engine::EventSink<>& AfterPhysicsUpdate();

    // Reads the engine's current loop, inserts the four steps and writes it back.
    static void Init();
    // The same on a loop description (Init's work, for callers holding their own copy).
    static void InsertInto(::Engine::PlayerLoopSystem& loop);
    // Adds Init to the engine's after-code-load step.
    static void RegisterRunOnLoad();
};

}  // namespace Dovecrest::Core::Runtime
