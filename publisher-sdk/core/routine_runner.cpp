/*
 * Hands routines to the engine component's own coroutine functions, wrapping a delayed action in a
 * small routine first, so both kinds give a handle that Stop accepts.
 */
#include "publisher-sdk/core/routine_runner.h"

#include <utility>

#include "engine/core/waits.h"

namespace QuenloSDK::Module::Core {

void RoutineRunner::Describe(::Engine::TypeBuilder<RoutineRunner>& t) {
    t.Implements<IRoutineRunner>();
}

::Engine::RoutineHandle RoutineRunner::Run(::Engine::Routine routine) {
    return StartCoroutine(std::move(routine));
}

namespace {
::Engine::Routine Delayed(float delay, std::function<void()> action) {
    ::Engine::WaitForSeconds wait{delay};
    co_await wait;
    if (action) action();
}
}  // namespace

::Engine::RoutineHandle RoutineRunner::Run(float delay, std::function<void()> action) {
    // Delayed takes its action by value, so the routine owns it while it waits.
    return StartCoroutine(Delayed(delay, std::move(action)));
}

void RoutineRunner::Stop(const ::Engine::RoutineHandle& handle) {
    StopCoroutine(handle);
}

}  // namespace QuenloSDK::Module::Core
