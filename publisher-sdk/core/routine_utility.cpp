/*
 * Builds waits as routines that check their clock again on each resume, so they end on a frame
 * boundary and can overshoot. The foreground wait relies on the dispatcher in Quenlo's container;
 * the others use real time alone.
 */
#include "publisher-sdk/core/routine_utility.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "publisher-sdk/core/app_events_dispatcher.h"
#include "publisher-sdk/core/app_state.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Core {

namespace {
// Without a bound dispatcher the app counts as in the foreground, so a wait can still end.
bool InForeground() {
    auto dispatcher = Quenlo::ServiceLocator()->Resolve<IAppEventsDispatcher>();
    return !dispatcher || (dispatcher->IsFocused() && !dispatcher->IsPaused());
}
}  // namespace

::Engine::Routine RoutineUtility::WaitWithoutBackgroundTime(float duration,
                                                            std::function<void(float)> onStep) {
    float counted = 0;
    ::Engine::NextFrame frame;
    while (counted < duration) {
        if (!InForeground()) {
            co_await frame;
            continue;
        }
        const float before = AppState::RealtimeSinceStartupWithoutBackground();
        co_await frame;
        // Checked again after the frame, so one in which the app left the foreground is dropped
        // whole. With 0.3 s frames a wait of 1 ends at about 1.2.
        if (InForeground()) {
            counted += AppState::RealtimeSinceStartupWithoutBackground() - before;
            if (onStep) onStep(counted);
        }
    }
}

::Engine::Routine RoutineUtility::WaitWhile(float timeout, std::function<bool()> condition,
                                            std::function<void()> onCompleted) {
    const double start = ::Engine::Time::realtimeSinceStartupAsDouble();
    ::Engine::NextFrame frame;
    // The condition is tested before the first wait, so one already true completes without a
    // frame. An empty condition leaves only the timeout.
    while (!(condition && condition()) && ::Engine::Time::realtimeSinceStartupAsDouble() - start < timeout)
        co_await frame;
    if (onCompleted) onCompleted();
}

::Engine::Routine RoutineUtility::CallMethodWithDelay(float delay, std::function<void()> action) {
    ::Engine::WaitForSecondsRealtime wait{delay};
    co_await wait;
    if (action) action();
}

::Engine::RoutineHandle RoutineUtility::StartRoutineWithDelay(
    const ::Engine::Ref<::Engine::ScriptBehaviour>& owner, float delay, std::function<void()> action) {
    if (!owner) return {};
    return owner->StartCoroutine(CallMethodWithDelay(delay, std::move(action)));
}

}  // namespace QuenloSDK::Module::Core
