/*
 * Hands callbacks to the engine's main-thread queue.
 */
#include "publisher-sdk/core/main_thread_dispatcher.h"

#include <utility>

#include "engine/core/main_thread_queue.h"

namespace QuenloSDK::Module::Core {

void MainThreadDispatcher::Describe(::Engine::TypeBuilder<MainThreadDispatcher>&) {}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    // An empty function is dropped here, since calling one throws std::bad_function_call.
    if (action) ::Engine::MainThread::Post(std::move(action));
}

}  // namespace QuenloSDK::Module::Core
