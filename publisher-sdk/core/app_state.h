#pragma once
// AppState: foreground and background time of the application. The platform listener's callbacks
// are OnBackground and OnForeground; Initialize drives them from the application-events dispatcher's
// pause changes until the dispatcher is destroyed.
#include <optional>

namespace QuenloSDK::Module::Core {

struct AppState {
    static void Initialize();
    static void OnBackground();
    static void OnForeground();

    // Real time (seconds since start-up) when the application last went to the background; none while
    // it has not, or once it came back.
    static std::optional<double> LastBackgroundTime();
    static float TotalBackgroundTime();
    static float RealtimeSinceStartupWithoutBackground();
};

}  // namespace QuenloSDK::Module::Core
