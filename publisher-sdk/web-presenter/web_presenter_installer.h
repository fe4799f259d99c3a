#pragma once
// The web presenter module: its configuration hook (after the first scene has loaded) adds the
// installer, which installs at once: an InAppWebPresenter on the SDK's persistent object, bound as
// IWebPresenter and IWebView. Nothing is added when the core settings turn the in-app presenter off.
#include "publisher-sdk/core/abstract_service_installer.h"

namespace QuenloSDK::Module::WebPresenter {

class WebPresenterInstaller final
    : public ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller {
    ENGINE_RECORD_POLY(WebPresenterInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.WebPresenter.WebPresenterInstaller", "QuenloSDK.Module.WebPresenter")

    ::QuenloSDK::Module::Core::DependencyInjection::InstallerPriority Priority() const override {
        return ::QuenloSDK::Module::Core::DependencyInjection::InstallerPriority::Instant;
    }

protected:
    void Install() override;
};

struct WebPresenterConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.WebPresenterConfiguration.Configure";
    static void Configure();
    // Adds Configure to the engine's after-first-scene start-up step.
    static void RegisterRunOnLoad();
};

}  // namespace QuenloSDK::Module::WebPresenter
