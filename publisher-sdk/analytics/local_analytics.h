#pragma once
// LocalAnalytics: the stand-in for the outside analytics services. It starts a frame after it is
// asked (as an outside SDK answers), records every event that passes its gate with its parameters
// in the AnalyticsSink, and logs it (personal data redacted). Its installer adds the SDK's standard
// family objects once it has started.
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_service.h"

namespace QuenloSDK::Module::Analytics {

struct RecordedEvent {
    std::string Service;
    std::string Name;
    Properties Parameters;
    bool Force = false;
};

// Every event the local services received, in order. Main thread.
struct AnalyticsSink {
    static std::vector<RecordedEvent>& Events();
    static void Clear() { Events().clear(); }
    // The names in order.
    static std::vector<std::string> Names();
    // The first recorded event of that name, or none.
    static const RecordedEvent* Find(const std::string& name);
};

class LocalAnalyticsService final : public AbstractAnalyticsService {
    ENGINE_RECORD_POLY(LocalAnalyticsService, AbstractAnalyticsService,
                       "QuenloSDK.Module.Analytics.LocalAnalyticsService", "QuenloSDK.Module.Analytics")

    static constexpr const char* Name = "LocalAnalytics";

    std::string ServiceName() const override { return Name; }
    void Initialize(bool isTrackingEnabled) override;
    int Priority() const override { return 0; }

protected:
    const IEventFilter* EventFilter() const override { return nullptr; }
    void SendEventToService(const std::string& eventName, const Properties* properties, bool force) override;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class LocalAnalyticsInstaller final
    : public AbstractAnalyticsInstaller<::QuenloSDK::Module::Core::AnalyticsSettings, LocalAnalyticsService> {
    ENGINE_RECORD_POLY(LocalAnalyticsInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Analytics.LocalAnalyticsInstaller", "QuenloSDK.Module.Analytics")

protected:
    void InstallAnalyticsMediationAds(IAnalyticsMediationAdsService& service) override;
    void InstallAnalyticsGame(IAnalyticsGameService& service) override;
    void InstallAnalyticsUser(IAnalyticsUserService& service) override;
    void InstallAnalyticsCrossPromoAds(IAnalyticsCrossPromoAdsService& service) override;
    void InstallApplicationHealthAnalytics(IApplicationHealthAnalyticsService& service) override;
    void InstallRemotesAnalytics(IRemoteConfigAnalyticsService& service) override;
    using AbstractAnalyticsInstaller::InstallAnalyticsCrossPromoAds;
    using AbstractAnalyticsInstaller::InstallAnalyticsMediationAds;
};

struct LocalAnalyticsConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.LocalAnalyticsConfiguration.Configure";
    static void Configure();
    // Adds Configure to the engine's after-first-scene start-up step.
    static void RegisterRunOnLoad();
};

}  // namespace QuenloSDK::Module::Analytics
