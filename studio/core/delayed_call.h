#pragma once
// Deferred actions for callers that are not components or must outlive their scene: the waits of
// CoroutineExt on the persistent "delayed_calls" object, created on first use (and again if it was
// destroyed). Such waits end only by themselves, through StopOnVirtualEngine, or at the end of the run.
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"

namespace Tarnwick::Common::Runtime {

struct DelayedCall {
    // The host component; it has no behaviour of its own.
    class Engine final : public ::Engine::ScriptBehaviour {
        ENGINE_TYPE_PLAIN(Engine, ::Engine::ScriptBehaviour, "Tarnwick.Common.Runtime.DelayedCall+Engine",
                          "Tarnwick.Common.Runtime")
    };

    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    static constexpr const char* HostName = "delayed_calls";

    static ::Engine::RoutineHandle WaitForFrame(Action action = {});
    static ::Engine::RoutineHandle WaitForFrames(int frames, Action action = {});
    static ::Engine::RoutineHandle WaitEndOfFrame(Action action = {});
    static ::Engine::RoutineHandle WaitForSeconds(float seconds, Action action = {});
    static ::Engine::RoutineHandle WaitForSecondsRealtime(float seconds, Action action = {});
    static ::Engine::RoutineHandle WaitUntil(Condition condition, Action action = {});

    // Stops a routine started on the host; nothing for a null or ended handle.
    static void StopOnVirtualEngine(const ::Engine::RoutineHandle& handle);

    // The host, created when missing.
    static ::Engine::Ref<Engine> Host();

private:
    static ::Engine::Ref<Engine>& _engine();
};

}  // namespace Tarnwick::Common::Runtime
