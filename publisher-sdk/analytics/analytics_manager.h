/*
 * Connects each adapter's analytics service to the shared family services through the service
 * locator. An adapter's installer binds and resolves its own service, listens for that service's
 * initialization result, and on success asks the locator for the manager and hands each family
 * service it returns to a virtual hook. A family the manager returns as null is skipped. Order
 * matters: the manager has to be resolvable by the time an adapter's service reports success. The
 * identifier relay stands apart from this path and works on small interfaces that describe just
 * the ids it moves.
 */
#pragma once
// The analytics module: its installer binds the family services and the manager; the manager starts
// every bound analytics service and keeps those that started. AbstractAnalyticsInstaller is the base
// of each adapter's installer: the adapter's family objects are added once its service has started.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "publisher-sdk/analytics/analytics_interfaces.h"
#include "publisher-sdk/core/abstract_module_installer.h"
#include "publisher-sdk/core/bind_info.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/sdk_sections.h"
#include "publisher-sdk/core/services_initializer.h"

namespace QuenloSDK::Module::Analytics {

// Both flags start false and the list starts empty, so an object that nobody fills reads as
// tracking off with no services to start.
class AnalyticsManagerSettings final : public IAnalyticsManagerSettings {
    ENGINE_RECORD_POLY(AnalyticsManagerSettings, void, "QuenloSDK.Module.Analytics.AnalyticsManagerSettings",
                       "QuenloSDK.Module.Analytics")

    bool IsTrackingEnabled() const override { return _isTrackingEnabled; }
    bool UseLegacyEventSystem() const override { return _useLegacyEventSystem; }
    const std::vector<std::shared_ptr<IAnalytics>>& Services() const override { return _services; }

    bool _isTrackingEnabled = false;
    bool _useLegacyEventSystem = false;
    ::Engine::Ref<::Engine::GameObject> ParentObject;
    std::vector<std::shared_ptr<IAnalytics>> _services;
};

class AnalyticsManager final : public IAnalyticsManager,
                               public ::QuenloSDK::Module::Core::ServicesInitializer,
                               public ::QuenloSDK::Module::Core::DependencyInjection::IResolvable {
    ENGINE_RECORD_POLY(AnalyticsManager, void, "QuenloSDK.Module.Analytics.AnalyticsManager",
                       "QuenloSDK.Module.Analytics")

    static constexpr const char* EmptyServiceMessage = "Service with type {0} is empty";

    // The base has to be named here: an unqualified call would reach this same override and
    // recurse without end.
    bool IsInitialized() const override { return ServicesInitializer::IsInitialized(); }
    // Null as long as no such service has been set, so a caller checks the result first, as
    // AbstractAnalyticsInstaller does below. The other family getters follow the same rule.
    std::shared_ptr<IAnalyticsMediationAdsService> AnalyticsMediationAdsService() const override {
        return _mediationAds;
    }
    std::shared_ptr<IAnalyticsGameService> AnalyticsGameService() const override { return _game; }
    std::shared_ptr<IAnalyticsUserService> AnalyticsUserService() const override { return _user; }
    std::shared_ptr<IAnalyticsCrossPromoAdsService> AnalyticsCrossPromoAdsService() const override {
        return _crossPromo;
    }
    std::shared_ptr<IApplicationHealthAnalyticsService> ApplicationHealthAnalyticsService() const override {
        return _health;
    }
    std::shared_ptr<IDeepLinkAnalyticsService> DeepLinkAnalyticsService() const override { return _deepLink; }
    std::shared_ptr<IRemoteConfigAnalyticsService> RemoteConfigAnalyticsService() const override {
        return _remoteConfig;
    }
    ::Engine::Routine Initialize() override;
    // Declaring this override hides the other GetService overloads of IAnalyticsManager, so the
    // using line below brings them back for callers that hold an AnalyticsManager directly.
    std::shared_ptr<IAnalytics> GetService(const ::Engine::Type* type) const override;
    using IAnalyticsManager::GetService;

    void ResolveDependencies(
        ::QuenloSDK::Module::Core::DependencyInjection::IServiceLocator& locator) override;

protected:
    void AvailableServicesOnCollectionChanged() override;
    void BeforeInitializationCallback(::QuenloSDK::Module::Core::InitializationStatus status) override;

private:
    // Keyed by the address of the type object, so a lookup has to use that same object, and there
    // is room for one service per type.
    std::map<const ::Engine::Type*, std::shared_ptr<IAnalytics>> _availableAnalyticServices;
    std::shared_ptr<IAnalyticsManagerSettings> _analyticsManagerSettings;
    std::shared_ptr<IAnalyticsMediationAdsService> _mediationAds;
    std::shared_ptr<IAnalyticsGameService> _game;
    std::shared_ptr<IRemoteConfigAnalyticsService> _remoteConfig;
    std::shared_ptr<IAnalyticsUserService> _user;
    std::shared_ptr<IAnalyticsCrossPromoAdsService> _crossPromo;
    std::shared_ptr<IApplicationHealthAnalyticsService> _health;
    std::shared_ptr<IDeepLinkAnalyticsService> _deepLink;
};

class AnalyticsModuleInstaller final : public ::QuenloSDK::Module::Core::AbstractModuleInstaller {
    ENGINE_RECORD_POLY(AnalyticsModuleInstaller, ::QuenloSDK::Module::Core::AbstractModuleInstaller,
                       "QuenloSDK.Module.Analytics.AnalyticsModuleInstaller", "QuenloSDK.Module.Analytics")

    static constexpr const char* ManagerObjectName = "AnalyticsManager";

    // Binds the analytics section of the SDK settings (defaults without an asset).
    AnalyticsModuleInstaller();

    ::QuenloSDK::Module::Core::ModuleType Module() const override {
        return ::QuenloSDK::Module::Core::ModuleType::Analytics;
    }
    ::Engine::Routine Initialize() override;
    void PostInitialize() override;

protected:
    void InstallModule() override;
};

struct AnalyticsModuleConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.AnalyticsModuleConfiguration.Configure";
    // Binds the module installer (made at once) so the modules initializer runs it.
    static void Configure();
    // Adds Configure to the engine's before-first-scene start-up step.
    static void RegisterRunOnLoad();
};

// The publisher's own service as the identifier relay reaches it.
class IAnalyticsIdentifierReceiver {
    ENGINE_INTERFACE(IAnalyticsIdentifierReceiver, "QuenloSDK.Module.Analytics.IAnalyticsIdentifierReceiver",
                     "QuenloSDK.Module.Analytics")

public:
    virtual ~IAnalyticsIdentifierReceiver() = default;
    virtual void SetAttributionId(const std::string& userId) = 0;
    virtual void SetCloudId(const std::string& userId) = 0;
};
// The attribution service's user id.
class IAnalyticsIdentifierSource {
    ENGINE_INTERFACE(IAnalyticsIdentifierSource, "QuenloSDK.Module.Analytics.IAnalyticsIdentifierSource",
                     "QuenloSDK.Module.Analytics")

public:
    virtual ~IAnalyticsIdentifierSource() = default;
    virtual std::string GetUserId() const = 0;
};
// The cloud service's analytics instance id, answered later on the main thread (not on failure).
class IAsyncAnalyticsIdentifierSource {
    ENGINE_INTERFACE(IAsyncAnalyticsIdentifierSource,
                     "QuenloSDK.Module.Analytics.IAsyncAnalyticsIdentifierSource",
                     "QuenloSDK.Module.Analytics")

public:
    virtual ~IAsyncAnalyticsIdentifierSource() = default;
    // The callback may never run, so a caller must not block or keep work open waiting for it. It
    // is taken by value, which lets a source store it past the return of this call.
    virtual void GetAnalyticsInstanceIdAsync(std::function<void(const std::string&)> callback) = 0;
};

// Relays the other services' identifiers into the publisher's own service once both are present.
class AnalyticsServicesEvents final {
    ENGINE_RECORD_POLY(AnalyticsServicesEvents, void, "QuenloSDK.Module.Analytics.AnalyticsServicesEvents",
                       "QuenloSDK.Module.Analytics")
    virtual ~AnalyticsServicesEvents() = default;

    static constexpr float AttributionIdCheckSeconds = 30;

    // On the SDK's routine runner: the attribution user id now and then every 30 s of real time while
    // the application plays, passed on when it changed. Ends at once without both services.
    void StartAttributionIdCheck();
    // With both services: the cloud instance id, when it comes, to the publisher's service.
    void SendCloudIdIfNeeded();

private:
    // The optional keeps "no id seen yet" apart from an id that is an empty string. Behind a
    // shared pointer the value can outlive this object for as long as some other holder, such as a
    // running routine, keeps a copy of the pointer.
    std::shared_ptr<std::optional<std::string>> _lastAttributionId =
        std::make_shared<std::optional<std::string>>();
    ::Engine::RoutineHandle _check;  // one check at a time
};

// Base of every adapter's installer (TSettings: the adapter's settings section, bound by its module).
template <class TSettings, class TService>
class AbstractAnalyticsInstaller
    : public ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller {
public:
    ::QuenloSDK::Module::Core::DependencyInjection::InstallerPriority Priority() const override {
        return ::QuenloSDK::Module::Core::DependencyInjection::InstallerPriority::AnalyticsService;
    }
    // Install reads this when it runs: turning the flag off later does not undo a binding already
    // made.
    virtual bool IsEnabled() const { return _isEnabled; }
    const std::shared_ptr<TService>& Service() const { return _service; }

protected:
    // Binds nothing unless the general analytics settings and the adapter's own settings can both
    // be resolved and the adapter is enabled. With the general section present but TSettings
    // absent, for example, TService is not bound here, Service() stays null and no hook runs.
    void Install() override {
        auto& locator = ServiceLocator();
        if (!locator.template Resolve<::QuenloSDK::Module::Core::AnalyticsSettings>() ||
            !locator.template Resolve<TSettings>() || !IsEnabled())
            return;
        // The binding has to be in place before the next line resolves TService. The resolved
        // object is also the one Service() returns.
        locator.template Bind<TService>()->template AsSingleton<TService>();
        _service = locator.template Resolve<TService>();
        if (!_service) return;
        // Resolving does not tell whether the service has started, so the family objects wait for
        // its result. The handler captures this as a raw pointer, which means the installer has to
        // live as long as the subscription.
        _token = _service->OnServiceInitialized().Add(
            [this](::QuenloSDK::Module::Core::IInitializable&,
                   ::QuenloSDK::Module::Core::InitializationStatus status) { OnServiceInitialized(status); });
    }
    // Hooks with empty bodies, so an adapter overrides just the families it reports to. Two of
    // these names also have an overload below that takes an object and an ad type. Overriding the
    // hook in a derived class hides that overload, so the adapter needs a using declaration or a
    // qualified call to reach it.
    virtual void InstallAnalyticsMediationAds(IAnalyticsMediationAdsService&) {}
    virtual void InstallAnalyticsGame(IAnalyticsGameService&) {}
    virtual void InstallAnalyticsUser(IAnalyticsUserService&) {}
    virtual void InstallAnalyticsCrossPromoAds(IAnalyticsCrossPromoAdsService&) {}
    virtual void InstallApplicationHealthAnalytics(IApplicationHealthAnalyticsService&) {}
    virtual void InstallDeepLinkAnalytics(IDeepLinkAnalyticsService&) {}
    virtual void InstallRemotesAnalytics(IRemoteConfigAnalyticsService&) {}

    // Only for ad types the advertising settings enable.
    void InstallAnalyticsMediationAds(std::shared_ptr<IAnalyticsMediationAds> ads, AdType adType) {
        // Looked up at call time. The object is dropped without a message when one of these is
        // missing or the ad type is off.
        auto settings = ServiceLocator().template Resolve<::QuenloSDK::Module::Core::AdvertisingSettings>();
        auto manager = ServiceLocator().template Resolve<IAnalyticsManager>();
        if (!settings || !manager || !manager->AnalyticsMediationAdsService() ||
            !settings->IsAdTypeEnabled(adType))
            return;
        manager->AnalyticsMediationAdsService()->AddAnalyticsAds(std::move(ads), adType);
    }
    // Only for ad types both the advertising and the cross-promotion settings enable.
    void InstallAnalyticsCrossPromoAds(std::shared_ptr<IAnalyticsCrossPromoAds> ads, AdType adType) {
        auto settings = ServiceLocator().template Resolve<::QuenloSDK::Module::Core::AdvertisingSettings>();
        auto crossPromo = ServiceLocator().template Resolve<::QuenloSDK::Module::Core::CrossPromoSettings>();
        auto manager = ServiceLocator().template Resolve<IAnalyticsManager>();
        if (!settings || !crossPromo || !manager || !manager->AnalyticsCrossPromoAdsService()) return;
        // Both sections have to agree: with interstitials on in the advertising settings but off
        // for cross-promotion, the object is not added.
        if (!settings->IsAdTypeEnabled(adType) || !crossPromo->IsAdTypeEnabled(adType)) return;
        manager->AnalyticsCrossPromoAdsService()->AddAnalyticsCrossPromoAds(std::move(ads), adType);
    }

    bool _isEnabled = true;

private:
    void OnServiceInitialized(::QuenloSDK::Module::Core::InitializationStatus status) {
        // Any other status leaves the subscription in place, so a failure followed by a later
        // success still installs the adapter's objects.
        if (status != ::QuenloSDK::Module::Core::InitializationStatus::Success) return;
        // Unsubscribing comes before the install, so a further success report does not run the
        // hooks again and add a second set of objects. It also means the manager must be found
        // now, as no second try follows.
        if (_service && _token) _service->OnServiceInitialized().Remove(_token);
        _token = 0;
        InstallAnalytics();
    }
    void InstallAnalytics() {
        auto manager = ServiceLocator().template Resolve<IAnalyticsManager>();
        if (!manager) return;
        const bool hasAds = static_cast<bool>(
            ServiceLocator().template Resolve<::QuenloSDK::Module::Core::AdvertisingSettings>());
        // The mediation hook also needs the advertising settings. The cross-promotion hook below
        // has no such test here; its helper checks both settings sections for each ad type
        // instead.
        if (hasAds)
            if (auto s = manager->AnalyticsMediationAdsService()) InstallAnalyticsMediationAds(*s);
        if (auto s = manager->AnalyticsGameService()) InstallAnalyticsGame(*s);
        if (auto s = manager->AnalyticsUserService()) InstallAnalyticsUser(*s);
        if (auto s = manager->AnalyticsCrossPromoAdsService()) InstallAnalyticsCrossPromoAds(*s);
        if (auto s = manager->ApplicationHealthAnalyticsService()) InstallApplicationHealthAnalytics(*s);
        if (auto s = manager->DeepLinkAnalyticsService()) InstallDeepLinkAnalytics(*s);
        if (auto s = manager->RemoteConfigAnalyticsService()) InstallRemotesAnalytics(*s);
    }

    std::shared_ptr<TService> _service;
    ::Engine::EventToken _token = 0;
};

}  // namespace QuenloSDK::Module::Analytics
