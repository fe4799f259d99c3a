/*
 * Keeps a snapshot of the screen, compares it with the live screen once per frame and raises
 * events for the differences. Awake has to take the first snapshot, or the first frame would
 * report the whole screen as a change.
 */
#include "publisher-sdk/core/screen_orientation_service.h"

namespace QuenloSDK::Module::Core {

void ScreenOrientationService::Describe(::Engine::TypeBuilder<ScreenOrientationService>& t) {
    t.Implements<IScreenOrientationService>();
}

namespace {
// A square screen counts as landscape.
Orientation Computed(int width, int height) {
    return width < height ? Orientation::Portrait : Orientation::Landscape;
}
}  // namespace

float ScreenOrientationService::AspectRatio() const {
    return _screenHeight == 0 ? 0.0f : static_cast<float>(_screenWidth) / static_cast<float>(_screenHeight);
}

void ScreenOrientationService::Awake() {
    _platformOrientation = ::Engine::Screen::orientation();
    _screenWidth = ::Engine::Screen::width();
    _screenHeight = ::Engine::Screen::height();
    _orientation = Computed(_screenWidth, _screenHeight);
    _screenSize = ::Engine::Vector2(static_cast<float>(_screenWidth), static_cast<float>(_screenHeight));
}

void ScreenOrientationService::LateUpdate() {
    const auto platform = ::Engine::Screen::orientation();
    // Handled before the size check, whose early return would otherwise hide a turn that leaves
    // the size as it was.
    if (platform != _platformOrientation) {
        _platformOrientation = platform;
        _onPlatformOrientationChanged.Raise(platform);
    }
    const int width = ::Engine::Screen::width();
    const int height = ::Engine::Screen::height();
    if (width == _screenWidth && height == _screenHeight) return;
    // Size and orientation are stored before their events are raised, so a handler that queries
    // the service gets the new values.
    _screenWidth = width;
    _screenHeight = height;
    _screenSize = ::Engine::Vector2(static_cast<float>(width), static_cast<float>(height));
    const Orientation orientation = Computed(width, height);
    if (orientation != _orientation) {
        _orientation = orientation;
        _onOrientationChanged.Raise(orientation);
    }
    _onScreenSizeChanged.Raise(_screenSize);
    _aspectChanged.Raise(AspectRatio());
}

}  // namespace QuenloSDK::Module::Core
