#pragma once
// Colour markup of SDK log lines.
#include <string>

#include "engine/core/math/color.h"

namespace QuenloSDK::Module::Core {

struct LogColor {
    // "#" + the colour's six hexadecimal RGB digits.
    static std::string ColorToHex(::Engine::Color color);
};

// Pausing the native layer: not available on this platform; only the requested state is recorded.
struct AppNativePauseUtility {
    static constexpr const char* NotImplementedMessage = "Native pausing on Android not implemented";
    static void SetNativePause(bool pause);
    static bool IsNativePaused();
};

}  // namespace QuenloSDK::Module::Core
