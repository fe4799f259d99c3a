#pragma once
// Platform utilities of the SDK: the device's default shared preferences (consent strings) and the
// screen insets.
#include <string>
#include <string_view>

#include "engine/core/type.h"

namespace QuenloSDK::Module::Core {

class AppUtility {
    ENGINE_RECORD_POLY(AppUtility, void, "QuenloSDK.Module.Core.AppUtility", "QuenloSDK.Module.Core")
    virtual ~AppUtility() = default;

    // "" / 0 when the key is absent or holds another type.
    std::string GetCachedStringValue(std::string_view key) const;
    int GetCachedIntValue(std::string_view key) const;
};

struct Insets {
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Left = 0;
    std::string ToString() const;
    bool operator==(const Insets&) const = default;
};

class ScreenUtility {
    ENGINE_RECORD_POLY(ScreenUtility, void, "QuenloSDK.Module.Core.ScreenUtility", "QuenloSDK.Module.Core")
    virtual ~ScreenUtility() = default;

    // Distances between the screen edges and the safe area, in pixels.
    Insets GetScreenInsets() const;
};

}  // namespace QuenloSDK::Module::Core
