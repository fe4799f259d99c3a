#pragma once
// The SDK's main-thread dispatcher: actions from any thread run on the main thread at the next frame
// begin, in posting order.
#include <functional>

#include "engine/core/type.h"

namespace QuenloSDK::Module::Core {

class MainThreadDispatcher {
    ENGINE_RECORD_POLY(MainThreadDispatcher, void, "QuenloSDK.Module.Core.MainThreadDispatcher",
                       "QuenloSDK.Module.Core")
    virtual ~MainThreadDispatcher() = default;

    // Thread-safe.
    void Enqueue(std::function<void()> action);
};

}  // namespace QuenloSDK::Module::Core
