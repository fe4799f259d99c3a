/*
 * Passes the address given to Show straight to the engine's UrlOpener and registers the presenter
 * as an IWebPresenter.
 */
#include "publisher-sdk/core/web_presenter.h"

#include "engine/core/url_opener.h"

namespace QuenloSDK::Module::Core {

void NativeWebPresenter::Describe(::Engine::TypeBuilder<NativeWebPresenter>& t) {
    t.Implements<IWebPresenter>();
}

void NativeWebPresenter::Show(std::string_view url) {
    ::Engine::UrlOpener::Open(url);
}

}  // namespace QuenloSDK::Module::Core
