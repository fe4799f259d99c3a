/*
 * Hooks the device and input work into the Input step of frame begin.
 */
#include "engine/core/device_step.h"

#include "engine/core/input.h"
#include "engine/core/player_loop.h"
#include "engine/core/screen.h"

namespace Engine {

void DeviceStep::EnsureWired() {
    // The static's initializer runs on the first call only, so repeated calls install the callback
    // once.
    static const bool wired = [] {
        PlayerLoop::SetEngineCallback<PlayerLoop::FrameBegin::Input>(&DeviceStep::Run);
        return true;
    }();
    (void)wired;
}

void DeviceStep::Run() {
    Device::ApplyPending();
    Input::ApplyQueued();
}

}  // namespace Engine
