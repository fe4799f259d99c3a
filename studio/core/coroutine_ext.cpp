/*
 * Starts routines on a host component that wait for something and then run an optional action. The
 * public waits wrap a small coroutine body in a lambda and pass it to Start, which hands it to the
 * engine's scheduler. Waits on a group share a counter: a helper routine per member raises it when
 * that member has finished, and a polling wait ends once the count reaches the number requested.
 */
#include "studio/core/coroutine_ext.h"

#include <memory>
#include <utility>

#include "engine/core/base/exceptions.h"
#include "engine/core/waits.h"

namespace Tarnwick::Core::Runtime {
namespace {

using ::Engine::Routine;
using ::Engine::RoutineHandle;

// The single waits: hand the engine one wait, then run the action.
template <class Wait>
Routine WaitThen(Wait wait, CoroutineExt::Action action) {
    // The wait and the action are parameters taken by value, so they live in the coroutine's own
    // frame while it is suspended.
    co_await wait;
    if (action) action();
}

Routine FramesThen(int frames, CoroutineExt::Action action) {
    for (int counter = 0;; ++counter) {
        // Tested before each wait: with 2 frames it waits at counts 0 and 1 and acts at 2, while 0
        // or less acts without suspending.
        if (counter >= frames) {
            if (action) action();
            co_return;
        }
        co_await ::Engine::NextFrame{};
    }
}

Routine AwaitEmpty() {
    // Empty is always ready, so this never suspends; the co_await is what makes the function a
    // coroutine.
    co_await CoroutineExt::Empty;
}

// Every routine is started as a deferred value, so that nothing of it runs when the host is dead
// or inactive (the scheduler then gives a stopped handle).
RoutineHandle Start(const CoroutineExt::Host& host, std::function<Routine()> body) {
    return ::Engine::RoutineScheduler::Start(::Engine::Ref<::Engine::Behaviour>(host),
                                             Routine::Deferred(std::move(body)));
}

Routine Parallel(CoroutineExt::Host host, std::vector<Routine> sequences) {
    const int requested = static_cast<int>(sequences.size());
    // Shared because the helpers and the final wait each keep a copy, so the count lives as long
    // as one of them needs it.
    auto completed = std::make_shared<int>(0);
    for (auto& sequence : sequences) {
        RoutineHandle h =
            ::Engine::RoutineScheduler::Start(::Engine::Ref<::Engine::Behaviour>(host), std::move(sequence));
        // Also counts a sequence that was stopped, so a cancelled one can't hold up the whole
        // group.
        CoroutineExt::SequencedWait(host, h, [completed] { ++*completed; });
    }
    // A named wait: temporaries with non-trivial destructors in a co_await expression are not safe with
    // g++ 12.
    const ::Engine::WaitUntil allDone{[completed, requested] { return *completed >= requested; }};
    co_await allDone;
}

}  // namespace

RoutineHandle CoroutineExt::WaitForFrame(const Host& host, Action action) {
    return Start(host, [action = std::move(action)] { return WaitThen(::Engine::NextFrame{}, action); });
}

RoutineHandle CoroutineExt::WaitForFrames(const Host& host, int frames, Action action) {
    return Start(host, [frames, action = std::move(action)] { return FramesThen(frames, action); });
}

RoutineHandle CoroutineExt::WaitEndOfFrame(const Host& host, Action action) {
    return Start(host,
                 [action = std::move(action)] { return WaitThen(::Engine::WaitForEndOfFrame{}, action); });
}

RoutineHandle CoroutineExt::WaitForSeconds(const Host& host, float seconds, Action action) {
    return Start(host, [seconds, action = std::move(action)] {
        return WaitThen(::Engine::WaitForSeconds{seconds}, action);
    });
}

RoutineHandle CoroutineExt::WaitForSecondsRealtime(const Host& host, float seconds, Action action) {
    return Start(host, [seconds, action = std::move(action)] {
        return WaitThen(::Engine::WaitForSecondsRealtime{seconds}, action);
    });
}

RoutineHandle CoroutineExt::WaitUntil(const Host& host, Condition condition, Action action) {
    // Checked before Start, so the caller gets the exception from the call itself, whatever state
    // the host is in.
    if (!condition)
        throw ::Engine::ArgumentNullException(CoroutineText::ValueCannotBeNull,
                                              CoroutineText::ConditionParam);
    return Start(host, [condition = std::move(condition), action = std::move(action)] {
        return WaitThen(::Engine::WaitUntil{condition}, action);
    });
}

RoutineHandle CoroutineExt::SequencedWait(const Host& host, RoutineHandle handle, Action afterAction) {
    return Start(host, [handle = std::move(handle), afterAction = std::move(afterAction)] {
        return WaitThen(handle, afterAction);
    });
}

RoutineHandle CoroutineExt::SequencedWaitAll(const Host& host, const std::vector<RoutineHandle>& handles,
                                             Action afterAction) {
    const int requested = static_cast<int>(handles.size());
    auto completed = std::make_shared<int>(0);
    for (const auto& h : handles) SequencedWait(host, h, [completed] { ++*completed; });
    // The returned handle belongs to this polling wait, not to the helpers that do the counting.
    return WaitUntil(
        host, [completed, requested] { return *completed >= requested; }, std::move(afterAction));
}

RoutineHandle CoroutineExt::ParallelExecute(const Host& host, std::vector<Routine> sequences) {
    // std::function needs a copyable callable, and sharing the list allows that without copying
    // the routines.
    auto shared = std::make_shared<std::vector<Routine>>(std::move(sequences));
    // The body moves the sequences out of the shared list, so it can do its work only once.
    return Start(host, [host, shared] { return Parallel(host, std::move(*shared)); });
}

RoutineHandle CoroutineExt::EmptyCoroutine(const Host& host) {
    return Start(host, [] { return AwaitEmpty(); });
}

void CoroutineExt::StopAndClearCoroutine(const Host& host, RoutineHandle& handle) {
    if (!handle) return;
    // Without a live host there is nothing to ask for the stop, but the handle is cleared all the
    // same.
    if (host) host->StopCoroutine(handle);
    handle.Clear();
}

}  // namespace Tarnwick::Core::Runtime
