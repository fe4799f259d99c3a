/*
 * Declares an interface that users resolve and the component that implements it from cached screen
 * values. Queries return the last snapshot and do not read the screen, so during a frame's updates
 * they can still show the state before a resize.
 */
#pragma once
// The screen-orientation service on the SDK's persistent object: once per frame, after the updates,
// reports changes of the platform's orientation and of the screen size (with the orientation computed
// from it: portrait when narrower than tall, else landscape).
#include "engine/core/base/event.h"
#include "engine/core/math/vector2.h"
#include "engine/core/screen.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"

namespace QuenloSDK::Module::Core {

enum class Orientation : std::int32_t { Portrait = 0, Landscape = 1 };
ENGINE_ENUM(Orientation, "QuenloSDK.Module.Core.Orientation", "QuenloSDK.Module.Core", Portrait, Landscape)

class IScreenOrientationService {
    ENGINE_INTERFACE(IScreenOrientationService, "QuenloSDK.Module.Core.IScreenOrientationService",
                     "QuenloSDK.Module.Core")

public:
    virtual ~IScreenOrientationService() = default;
    // Raised when the computed value flips, ahead of the size and aspect events of the same frame.
    // 1080x1920 to 1080x2400 stays portrait and raises only those two.
    virtual ::Engine::EventSink<Orientation>& OnOrientationChanged() = 0;
    // Follows the platform's own value and is independent of the size.
    virtual ::Engine::EventSink<::Engine::ScreenOrientation>& OnPlatformOrientationChanged() = 0;
    // Raised when the width or the height differs from the last snapshot.
    virtual ::Engine::EventSink<::Engine::Vector2>& OnScreenSizeChanged() = 0;
    // Accompanies each size change, even when the ratio stays equal: 1280x720 to 1920x1080 raises
    // it with about 1.78 again.
    virtual ::Engine::EventSink<float>& AspectChanged() = 0;
    virtual Orientation CurrentOrientation() const = 0;
    virtual ::Engine::ScreenOrientation CurrentPlatformOrientation() const = 0;
    virtual ::Engine::Vector2 ScreenSize() const = 0;
    // Width divided by height, or 0 while the height is 0; 1080x1920 gives 0.5625.
    virtual float AspectRatio() const = 0;
};

// The event members belong to the component, so a reference to a sink must not be used after the
// component is gone.
class ScreenOrientationService final : public ::Engine::ScriptBehaviour, public IScreenOrientationService {
    ENGINE_TYPE(ScreenOrientationService, ::Engine::ScriptBehaviour,
                "QuenloSDK.Module.Core.ScreenOrientationService", "QuenloSDK.Module.Core")

public:
    ::Engine::EventSink<Orientation>& OnOrientationChanged() override { return _onOrientationChanged; }
    ::Engine::EventSink<::Engine::ScreenOrientation>& OnPlatformOrientationChanged() override {
        return _onPlatformOrientationChanged;
    }
    ::Engine::EventSink<::Engine::Vector2>& OnScreenSizeChanged() override { return _onScreenSizeChanged; }
    ::Engine::EventSink<float>& AspectChanged() override { return _aspectChanged; }
    Orientation CurrentOrientation() const override { return _orientation; }
    ::Engine::ScreenOrientation CurrentPlatformOrientation() const override { return _platformOrientation; }
    ::Engine::Vector2 ScreenSize() const override { return _screenSize; }
    float AspectRatio() const override;

    // Records the screen as it is now, without events.
    void Awake() override;

private:
    void LateUpdate() override;

    // Kept as integers beside the float _screenSize, so that the per-frame comparison is exact.
    int _screenWidth = 0;
    int _screenHeight = 0;
    // A starting value only; Awake replaces it with the one computed from the real size.
    Orientation _orientation = Orientation::Portrait;
    ::Engine::ScreenOrientation _platformOrientation{};
    ::Engine::Vector2 _screenSize;
    ::Engine::Event<Orientation> _onOrientationChanged;
    ::Engine::Event<::Engine::ScreenOrientation> _onPlatformOrientationChanged;
    ::Engine::Event<::Engine::Vector2> _onScreenSizeChanged;
    ::Engine::Event<float> _aspectChanged;
};

}  // namespace QuenloSDK::Module::Core
