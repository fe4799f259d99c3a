/*
 * Opens one embedded view at a time and keeps the flag, the address and the view reference in
 * step. Show sets them and raises the shown event; the view's close callback resets them and
 * raises the closed event. Between Start and OnDestroy a screen size subscription refits the open
 * view.
 */
#include "publisher-sdk/web-presenter/in_app_web_presenter.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/text/format.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/screen_orientation_service.h"

namespace QuenloSDK::Module::WebPresenter {

using ::QuenloSDK::Module::Core::IScreenOrientationService;
using ::QuenloSDK::Module::Core::Quenlo;

void InAppWebPresenter::Describe(::Engine::TypeBuilder<InAppWebPresenter>& t) {
    t.ImplementsAll<::QuenloSDK::Module::Core::IWebPresenter, ::QuenloSDK::Module::Core::IWebView>();
}

namespace {
::Engine::Rect FullScreen() {
    return ::Engine::Rect(0.0f, 0.0f, static_cast<float>(::Engine::Screen::width()),
                          static_cast<float>(::Engine::Screen::height()));
}
}  // namespace

// A second call while a page is open is logged and dropped; it is not queued.
void InAppWebPresenter::Show(std::string_view url) {
    if (_isWebViewActive) {
        // The open page keeps its address.
        Quenlo::Logger()->LogInfo("Can't open url '" + std::string(url) +
                                  "', cause web view already displayed!");
        return;
    }
    _url = url;
    _presenter = gameObject()->AddComponent<EmbeddedWebView>();
    // Both handlers are set before Load and Show, so the view has them from the first moment it
    // can fail or close.
    _presenter->OnShouldClose = [this] { return OnShouldClose(); };
    _presenter->OnLoadError = [this](int status, const std::string& message) {
        OnLoadError(status, message);
    };
    _presenter->ShowToolbar(true, DoneButtonText, ::Engine::Color(1, 1, 1, 1), ::Engine::Color(0, 0, 0, 1));
    _presenter->SetZoomEnabled(true);
    _presenter->SetFrame(FullScreen());
    _presenter->Load(_url);
    _presenter->Show(ShowTransitionSeconds);
    // Set before the event is raised, so a listener that calls Show again is refused instead of
    // adding a second view.
    _isWebViewActive = true;
    _onShowed.Raise();
}

// Never vetoes the close. The state is reset before listeners run, so one of them can open the
// next page at once.
bool InAppWebPresenter::OnShouldClose() {
    Forget();
    _isWebViewActive = false;
    _url.clear();
    _onClosed.Raise();
    return true;
}

// Logs only: the view stays open and active until the user closes it.
void InAppWebPresenter::OnLoadError(int statusCode, const std::string& message) {
    Quenlo::Logger()->LogInfo(
        ::Engine::Format("URL '{0}' load failed with status '{1}', error: '{2}'", _url, statusCode, message));
}

// Detaches the callbacks, which capture this presenter, before letting go of the view. Does no
// harm when no view is open.
void InAppWebPresenter::Forget() {
    if (_presenter) {
        _presenter->OnShouldClose = nullptr;
        _presenter->OnLoadError = nullptr;
    }
    _presenter = nullptr;
}

void InAppWebPresenter::OnScreenSizeChanged() {
    if (_presenter) _presenter->SetFrame(FullScreen());
}

void InAppWebPresenter::Start() {
    // Without the service the token stays 0 and the frame is not refitted.
    if (auto service = Quenlo::ServiceLocator()->Resolve<IScreenOrientationService>())
        _screenSizeToken =
            service->OnScreenSizeChanged().Add([this](::Engine::Vector2) { OnScreenSizeChanged(); });
}

void InAppWebPresenter::OnDestroy() {
    // The subscription captures this object, so it must be removed here; token 0 means there was
    // none.
    if (_screenSizeToken != 0)
        if (auto service = Quenlo::ServiceLocator()->Resolve<IScreenOrientationService>())
            service->OnScreenSizeChanged().Remove(_screenSizeToken);
    _screenSizeToken = 0;
    Forget();
}

}  // namespace QuenloSDK::Module::WebPresenter
