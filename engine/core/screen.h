#pragma once
// The screen and the device profile that sets it.
//
// The profile (size, dpi, safe area, orientation, frame rate, multi-touch) is applied at once at
// start-up (Device::ApplyProfile) or at the next frame begin (Device::SetProfile). The Screen
// setters change a single value at once; the next applied profile replaces them.
#include <optional>

#include "engine/core/enum_type.h"
#include "engine/core/math/rect.h"

namespace Engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};
ENGINE_ENUM(ScreenOrientation, "Engine.ScreenOrientation", "Engine", Portrait, PortraitUpsideDown,
            LandscapeLeft, LandscapeRight, AutoRotation)

enum class FullScreenMode {
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3
};
ENGINE_ENUM(FullScreenMode, "Engine.FullScreenMode", "Engine", ExclusiveFullScreen, FullScreenWindow,
            MaximizedWindow, Windowed)

struct DeviceProfile {
    int width = 1080;
    int height = 1920;
    float dpi = 420.0f;
    std::optional<Rect> safeArea;  // pixels, bottom-left origin; none: the whole screen
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    int targetFrameRate = -1;  // -1: the platform default
    bool multiTouch = true;
    bool fullScreen = true;
    FullScreenMode fullScreenMode = FullScreenMode::FullScreenWindow;
    float brightness = 1.0f;

    Rect SafeAreaRect() const { return safeArea ? *safeArea : Rect(0.0f, 0.0f, float(width), float(height)); }
    // Throws ArgumentException naming the first bad value (size or dpi <= 0, a safe area outside
    // the screen, brightness outside 0..1).
    void Validate() const;
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();
    static ScreenOrientation orientation();
    static void set_orientation(ScreenOrientation value);
    static bool fullScreen();
    static void set_fullScreen(bool value);
    static FullScreenMode fullScreenMode();
    static void set_fullScreenMode(FullScreenMode value);
    // 0..1; set values are clamped.
    static float brightness();
    static void set_brightness(float value);
    // A new size (the safe area becomes the whole screen), applied at the next frame begin.
    static void SetResolution(int width, int height, bool fullScreen);
};

class Device {
public:
    // The profile last applied.
    static const DeviceProfile& profile();
    // Applied at the next frame begin (validated now).
    static void SetProfile(const DeviceProfile& profile);
    // Applied at once: screen values, Input::multiTouchEnabled, Application::targetFrameRate.
    static void ApplyProfile(const DeviceProfile& profile);
    // Frame begin: applies a pending profile.
    static void ApplyPending();
};

}  // namespace Engine
