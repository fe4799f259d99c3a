/*
 * Keeps the state a web view would show and plays the user's close and a failed load through the
 * two callbacks.
 */
#include "publisher-sdk/web-presenter/embedded_web_view.h"

namespace QuenloSDK::Module::WebPresenter {

void EmbeddedWebView::ShowToolbar(bool navigationButtons, std::string_view doneButtonText,
                                  ::Engine::Color backgroundColor, ::Engine::Color titleColor) {
    _toolbar = Toolbar{true, navigationButtons, std::string(doneButtonText), backgroundColor, titleColor};
}

void EmbeddedWebView::Show(float transitionSeconds) {
    _shown = true;
    _transitionSeconds = transitionSeconds;
}

void EmbeddedWebView::UserClose() {
    if (!_shown) return;
    // Without a handler the view closes; a handler that returns false keeps it open.
    const bool close = !OnShouldClose || OnShouldClose();
    if (!close) return;
    // Cleared before the destruction, so another UserClose returns at the guard above.
    _shown = false;
    ::Engine::Object::Destroy(this);
}

void EmbeddedWebView::FailLoad(int statusCode, const std::string& message) {
    if (OnLoadError) OnLoadError(statusCode, message);
}

}  // namespace QuenloSDK::Module::WebPresenter
