/*
 * Declares a component seen through two interfaces: callers open pages through IWebPresenter and
 * follow them through the events of IWebView. The view itself reports back through the private
 * handlers.
 */
#pragma once
// InAppWebPresenter: shows one page at a time in a full-screen embedded view on the SDK's persistent
// object, and tells listeners when it is shown and closed.
#include <string>
#include <string_view>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "publisher-sdk/core/web_presenter.h"
#include "publisher-sdk/web-presenter/embedded_web_view.h"

namespace QuenloSDK::Module::WebPresenter {

class InAppWebPresenter final : public ::Engine::ScriptBehaviour,
                                public ::QuenloSDK::Module::Core::IWebPresenter,
                                public ::QuenloSDK::Module::Core::IWebView {
    ENGINE_TYPE(InAppWebPresenter, ::Engine::ScriptBehaviour,
                "QuenloSDK.Module.WebPresenter.InAppWebPresenter", "QuenloSDK.Module.WebPresenter")

public:
    static constexpr const char* DoneButtonText = "CLOSE";
    static constexpr float ShowTransitionSeconds = 0.4f;

    void Show(std::string_view url) override;
    ::Engine::EventSink<>& OnShowed() override { return _onShowed; }
    ::Engine::EventSink<>& OnClosed() override { return _onClosed; }

    // True from Show until the close callback; a load error does not change it.
    bool IsWebViewActive() const { return _isWebViewActive; }
    // Empty before the first Show and again after a close.
    const std::string& Url() const { return _url; }
    // Empty when no page is open. A copy held by a caller turns false once the engine has
    // destroyed the view.
    const ::Engine::Ref<EmbeddedWebView>& View() const { return _presenter; }

    void Start() override;
    void OnDestroy() override;

private:
    bool OnShouldClose();
    void OnLoadError(int statusCode, const std::string& message);
    void OnScreenSizeChanged();
    void Forget();

    ::Engine::Ref<EmbeddedWebView> _presenter;
    ::Engine::EventToken _screenSizeToken = 0;
    // The guard that limits the presenter to one page; changed together with _url and _presenter.
    bool _isWebViewActive = false;
    std::string _url;
    ::Engine::Event<> _onShowed;
    ::Engine::Event<> _onClosed;
};

}  // namespace QuenloSDK::Module::WebPresenter
