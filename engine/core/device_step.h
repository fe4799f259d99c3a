#pragma once
// The Input sub-step of frame begin: a pending device profile first, then the queued input.
namespace Engine {

struct DeviceStep {
    // Installs the step's work in the player loop (once per run; the wiring survives resets).
    static void EnsureWired();
    static void Run();
};

}  // namespace Engine
