#pragma once
// Showing web pages: IWebPresenter; IWebView tells when an in-application page is shown and closed.
// The core's NativeWebPresenter hands the address to the platform's browser.
#include <string_view>

#include "engine/core/base/event.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"

namespace QuenloSDK::Module::Core {

class IWebPresenter {
    ENGINE_INTERFACE(IWebPresenter, "QuenloSDK.Module.Core.IWebPresenter", "QuenloSDK.Module.Core")

public:
    virtual ~IWebPresenter() = default;
    virtual void Show(std::string_view url) = 0;
};

class IWebView {
    ENGINE_INTERFACE(IWebView, "QuenloSDK.Module.Core.IWebView", "QuenloSDK.Module.Core")

public:
    virtual ~IWebView() = default;
    virtual ::Engine::EventSink<>& OnShowed() = 0;
    virtual ::Engine::EventSink<>& OnClosed() = 0;
};

class NativeWebPresenter final : public ::Engine::ScriptBehaviour, public IWebPresenter {
    ENGINE_TYPE(NativeWebPresenter, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Core.NativeWebPresenter",
                "QuenloSDK.Module.Core")

public:
    void Show(std::string_view url) override;
};

}  // namespace QuenloSDK::Module::Core
