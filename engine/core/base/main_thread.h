#pragma once
// The thread that runs the frame loop.
namespace Engine {
struct MainThreadId {
    // Marks the calling thread as the main thread (the driver and test mains call it first).
    static void MarkMainThread();
    static bool IsMainThread();
};
}  // namespace Engine
