#pragma once
// Deferred actions on a host component: each operation starts a routine on the host and returns its
// handle. The routine stops with its host (disabled or destroyed), and then its action never runs.
// Every action is optional. A routine that was stopped counts as finished for the waits on it.
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"

namespace Tarnwick::Core::Runtime {

namespace CoroutineText {
inline constexpr const char* ValueCannotBeNull = "Value cannot be null.";
inline constexpr const char* ConditionParam = "condition";
}  // namespace CoroutineText

// A step sequence without steps: advancing it finishes at once, it has no current value, and
// resetting it does nothing. Awaiting it goes on at once.
struct ImmediateCoroutine {
    bool MoveNext() const { return false; }
    const void* Current() const { return nullptr; }
    void Reset() const {}

    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

struct CoroutineExt {
    using Host = ::Engine::Ref<::Engine::ScriptBehaviour>;
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    static constexpr ImmediateCoroutine Empty{};

    // One frame.
    static ::Engine::RoutineHandle WaitForFrame(const Host& host, Action action = {});
    // frames frames, one per step; with frames <= 0 the action runs before this returns.
    static ::Engine::RoutineHandle WaitForFrames(const Host& host, int frames, Action action = {});
    // The end of the current frame.
    static ::Engine::RoutineHandle WaitEndOfFrame(const Host& host, Action action = {});
    // Scaled game time (stands still at time scale 0).
    static ::Engine::RoutineHandle WaitForSeconds(const Host& host, float seconds, Action action = {});
    // Unscaled real time.
    static ::Engine::RoutineHandle WaitForSecondsRealtime(const Host& host, float seconds,
                                                          Action action = {});
    // Until condition returns true, tested once per frame from the next frame on. A missing
    // condition is refused (ArgumentNullException).
    static ::Engine::RoutineHandle WaitUntil(const Host& host, Condition condition, Action action = {});
    // Until the routine of handle has finished (a null handle counts as finished).
    static ::Engine::RoutineHandle SequencedWait(const Host& host, ::Engine::RoutineHandle handle,
                                                 Action afterAction = {});
    // Until every routine of handles has finished; the after-action runs at the first condition
    // test after that (next frame at the earliest, also for an empty list).
    static ::Engine::RoutineHandle SequencedWaitAll(const Host& host,
                                                    const std::vector<::Engine::RoutineHandle>& handles,
                                                    Action afterAction = {});
    // Starts every step sequence as its own routine on host; the returned routine finishes once
    // all of them have.
    static ::Engine::RoutineHandle ParallelExecute(const Host& host,
                                                   std::vector<::Engine::Routine> sequences);
    // Waits once on Empty.
    static ::Engine::RoutineHandle EmptyCoroutine(const Host& host);

    // Stops the routine of a set handle on host and clears the handle; nothing for a cleared one.
    static void StopAndClearCoroutine(const Host& host, ::Engine::RoutineHandle& handle);
};

}  // namespace Tarnwick::Core::Runtime
