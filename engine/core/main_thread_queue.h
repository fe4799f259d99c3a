#pragma once
// Actions handed to the main thread from any thread; the frame loop runs them at frame begin.
#include <functional>

namespace Engine {

class MainThread {
public:
    // Thread-safe. The action runs at the next frame begin, in posting order.
    static void Post(std::function<void()> action);
    static bool IsMainThread();
    // Runs the actions posted before the call; a throwing action is logged and the others run.
    // Actions posted while draining run at the next drain. Main thread only.
    static void RunPending();
    static bool HasPending();
};

}  // namespace Engine
