/*
 * Builds the colour text for log markup, and keeps the requested pause flag in one shared
 * PauseState that SetNativePause writes and IsNativePaused reads.
 */
#include "publisher-sdk/core/log_color.h"

#include "engine/core/base/statics.h"
#include "engine/core/math/color_utility.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Core {

std::string LogColor::ColorToHex(::Engine::Color color) {
    return "#" + ::Engine::ColorUtility::ToHtmlStringRGB(color);
}

namespace {
struct PauseState {
    bool paused = false;
};
}  // namespace

void AppNativePauseUtility::SetNativePause(bool pause) {
    auto& state = ::Engine::Statics::Instance<PauseState>();
    // Only a change is reported, so repeating a request, or a first request for false, logs
    // nothing.
    if (state.paused != pause) Quenlo::Logger()->LogError(NotImplementedMessage);
    state.paused = pause;
}

bool AppNativePauseUtility::IsNativePaused() {
    return ::Engine::Statics::Instance<PauseState>().paused;
}

}  // namespace QuenloSDK::Module::Core
