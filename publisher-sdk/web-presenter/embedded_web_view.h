#pragma once
// EmbeddedWebView: the full-screen in-application web view with a toolbar. This build has no web
// engine: the view records what it would show; UserClose and FailLoad stand for the user's done
// button and a failed load.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/core/script_behaviour.h"

namespace QuenloSDK::Module::WebPresenter {

class EmbeddedWebView final : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(EmbeddedWebView, ::Engine::ScriptBehaviour,
                      "QuenloSDK.Module.WebPresenter.EmbeddedWebView", "QuenloSDK.Module.WebPresenter")

public:
    struct Toolbar {
        bool shown = false;
        bool navigationButtons = false;
        std::string doneButtonText;
        ::Engine::Color backgroundColor;
        ::Engine::Color titleColor;
    };

    // Asked when the user closes the view; true lets it close (the view then destroys itself).
    std::function<bool()> OnShouldClose;
    // (status code, message) of a failed load.
    std::function<void(int, const std::string&)> OnLoadError;

    void ShowToolbar(bool navigationButtons, std::string_view doneButtonText, ::Engine::Color backgroundColor,
                     ::Engine::Color titleColor);
    void SetZoomEnabled(bool enabled) { _zoomEnabled = enabled; }
    void SetFrame(::Engine::Rect frame) { _frame = frame; }
    void Load(std::string_view url) { _url = url; }
    void Show(float transitionSeconds);

    // The user pressed the done button.
    void UserClose();
    void FailLoad(int statusCode, const std::string& message);

    const std::string& Url() const { return _url; }
    ::Engine::Rect Frame() const { return _frame; }
    const Toolbar& GetToolbar() const { return _toolbar; }
    bool ZoomEnabled() const { return _zoomEnabled; }
    bool IsShown() const { return _shown; }
    float TransitionSeconds() const { return _transitionSeconds; }

private:
    std::string _url;
    ::Engine::Rect _frame;
    Toolbar _toolbar;
    bool _zoomEnabled = false;
    bool _shown = false;
    float _transitionSeconds = 0;
};

}  // namespace QuenloSDK::Module::WebPresenter
