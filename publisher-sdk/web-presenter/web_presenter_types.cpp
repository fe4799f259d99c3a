/*
 * Passes the module's three described types to the engine's registration in one call, so a newly
 * described type has to join this template list.
 */
#include "publisher-sdk/web-presenter/web_presenter_types.h"

#include "publisher-sdk/web-presenter/embedded_web_view.h"
#include "publisher-sdk/web-presenter/in_app_web_presenter.h"
#include "publisher-sdk/web-presenter/web_presenter_installer.h"

namespace QuenloSDK::Module::WebPresenter {

void RegisterTypes() {
    ::Engine::RegisterTypesOf<EmbeddedWebView, InAppWebPresenter, WebPresenterInstaller>();
}

}  // namespace QuenloSDK::Module::WebPresenter
