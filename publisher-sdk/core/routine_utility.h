#pragma once
// Routine helpers of the SDK.
#include <functional>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"

namespace QuenloSDK::Module::Core {

struct RoutineUtility {
    // Counts foreground time only (frames while unfocused or paused, and time spent in the background,
    // do not count) until duration; onStep gets the counted time after each counted frame.
    static ::Engine::Routine WaitWithoutBackgroundTime(float duration,
                                                       std::function<void(float)> onStep = {});
    // Resumes each frame while condition is false and less than timeout seconds of real time have
    // passed; then calls onCompleted.
    static ::Engine::Routine WaitWhile(float timeout, std::function<bool()> condition,
                                       std::function<void()> onCompleted = {});
    // action after delay seconds of real time.
    static ::Engine::Routine CallMethodWithDelay(float delay, std::function<void()> action);
    // CallMethodWithDelay on owner; a null handle when there is no owner.
    static ::Engine::RoutineHandle StartRoutineWithDelay(
        const ::Engine::Ref<::Engine::ScriptBehaviour>& owner, float delay, std::function<void()> action);
};

}  // namespace QuenloSDK::Module::Core
