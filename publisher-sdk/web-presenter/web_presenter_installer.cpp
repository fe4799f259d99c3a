/*
 * Puts the in-app presenter on the SDK's root object and binds both of its interfaces to that one
 * component. Configure hands the installer to the service locator, and RegisterRunOnLoad makes the
 * engine call Configure.
 */
#include "publisher-sdk/web-presenter/web_presenter_installer.h"

#include "engine/core/run_on_load.h"
#include "publisher-sdk/core/object_binding.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/web-presenter/in_app_web_presenter.h"

namespace QuenloSDK::Module::WebPresenter {

namespace Core = ::QuenloSDK::Module::Core;

void WebPresenterInstaller::Describe(::Engine::TypeBuilder<WebPresenterInstaller>&) {}

void WebPresenterInstaller::Install() {
    // Only settings that are present and say no stop the installation; with no settings bound, the
    // presenter is installed.
    if (auto core = ServiceLocator().Resolve<Core::CoreSettings>(); core && !core->UseInAppWebPresenter())
        return;
    auto root = Core::Quenlo::Instance()->RootObject();
    // Without a root object there is nothing to carry the component, so nothing is bound either.
    if (!root) return;
    auto presenter = root->AddComponent<InAppWebPresenter>();
    // Both bindings take the same presenter, so events heard through IWebView belong to pages
    // opened through IWebPresenter.
    ServiceLocator().Bind<Core::IWebPresenter>()->FromMethod(
        Core::LiveObject<Core::IWebPresenter>(presenter));
    ServiceLocator().Bind<Core::IWebView>()->FromMethod(Core::LiveObject<Core::IWebView>(presenter));
}

void WebPresenterConfiguration::Configure() {
    Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<WebPresenterInstaller>());
}

void WebPresenterConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &WebPresenterConfiguration::Configure);
}

}  // namespace QuenloSDK::Module::WebPresenter
