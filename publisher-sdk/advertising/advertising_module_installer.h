#pragma once
// The advertising module: its installer binds the advertising settings and the manager; its start
// binds the source markers, runs the manager's start-up to the end, connects the mediator (web view
// and consent form lock the banner and interstitials while they show) and binds the facade.
#include <functional>
#include <memory>
#include <vector>

#include "publisher-sdk/advertising/advertising_interfaces.h"
#include "publisher-sdk/core/abstract_module_installer.h"
#include "publisher-sdk/core/sdk_sections.h"

namespace QuenloSDK::Module::Advertising {

class MediationAdsSettings final : public IMediationAdsSettings {
    ENGINE_RECORD_POLY(MediationAdsSettings, void, "QuenloSDK.Module.Advertising.MediationAdsSettings",
                       "QuenloSDK.Module.Advertising")
    explicit MediationAdsSettings(bool tracking = false) : _isTrackingEnabled(tracking) {}
    bool IsTrackingEnabled() const override { return _isTrackingEnabled; }

private:
    bool _isTrackingEnabled;
};

class CrossPromoAdsSettings final : public ICrossPromoAdsSettings {
    ENGINE_RECORD_POLY(CrossPromoAdsSettings, void, "QuenloSDK.Module.Advertising.CrossPromoAdsSettings",
                       "QuenloSDK.Module.Advertising")
};

class AdvertisingMediator final {
    ENGINE_RECORD_POLY(AdvertisingMediator, void, "QuenloSDK.Module.Advertising.AdvertisingMediator",
                       "QuenloSDK.Module.Advertising")

    static constexpr const char* WebViewLockReason = "DisplayWebView";
    static constexpr const char* ConsentFormLockReason = "DisplayCMP";

    AdvertisingMediator();
    ~AdvertisingMediator();
    AdvertisingMediator(const AdvertisingMediator&) = delete;
    AdvertisingMediator& operator=(const AdvertisingMediator&) = delete;

private:
    void Lock(const char* reason);
    void Unlock(const char* reason);
    struct Subscription {
        ::Engine::EventSink<>* event;
        ::Engine::EventToken token;
        std::function<bool()> alive;  // the source may be an engine object destroyed before us
    };
    std::vector<Subscription> _subscriptions;
    std::shared_ptr<void> _consentManager;
};

class MediationManagerModuleInstaller final
    : public ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller {
    ENGINE_RECORD_POLY(MediationManagerModuleInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Advertising.MediationManagerModuleInstaller",
                       "QuenloSDK.Module.Advertising")

    ::QuenloSDK::Module::Core::DependencyInjection::InstallerPriority Priority() const override {
        return ::QuenloSDK::Module::Core::DependencyInjection::InstallerPriority::Module;
    }

protected:
    void Install() override {}
};

class AdvertisingModuleInstaller final : public ::QuenloSDK::Module::Core::AbstractModuleInstaller {
    ENGINE_RECORD_POLY(AdvertisingModuleInstaller, ::QuenloSDK::Module::Core::AbstractModuleInstaller,
                       "QuenloSDK.Module.Advertising.AdvertisingModuleInstaller",
                       "QuenloSDK.Module.Advertising")

    // Binds a copy of the SDK settings' advertising section (defaults without an asset).
    AdvertisingModuleInstaller();

    ::QuenloSDK::Module::Core::ModuleType Module() const override {
        return ::QuenloSDK::Module::Core::ModuleType::Advertising;
    }
    ::Engine::Routine Initialize() override;

protected:
    void InstallModule() override;
    bool IsModuleNeedToBeInstalled() const override;
};

struct AdvertisingModuleConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.AdvertisingModuleConfiguration.Configure";
    static void Configure();
    // Adds Configure to the engine's after-first-scene start-up step.
    static void RegisterRunOnLoad();
};

}  // namespace QuenloSDK::Module::Advertising
