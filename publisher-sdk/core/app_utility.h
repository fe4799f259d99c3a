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
    // Device pixels per layout unit: the screen's dots per inch over 160, at least 1.
    int GetScreenScale() const;
};

// The device's media volume through the native sound utility; not muted at full volume without one.
struct SoundUtility {
    static constexpr const char* ClassName = "com.customsdk.apputility.SoundUtility";
    static bool IsMuted();
    // 0..1: the volume over the maximum volume.
    static float Volume();
};

}  // namespace QuenloSDK::Module::Core
