#pragma once
// The telemetry adapter: events go to a buffering telemetry SDK (here a recording stand-in), which is
// asked to upload at once after forced events, level starts and ends, and the two ad steps it reports
// (interstitial and rewarded try-show and impression, standard dialect). Deep links from the
// attribution service are reported too.
#include <string>
#include <vector>

#include "publisher-sdk/analytics/analytics_adapter.h"
#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_service.h"

namespace QuenloSDK::Module::Analytics::Telemetry {

// The stand-in telemetry SDK: every call as text ("activate", "report <name> [json]", "upload").
struct LocalTelemetrySdk {
    static std::vector<std::string>& Calls();
};

struct TelemetryUtility {
    static void ForceSendEvents();
};

class TelemetryAnalyticsService final : public AbstractAnalyticsService {
    ENGINE_RECORD_POLY(TelemetryAnalyticsService, AbstractAnalyticsService,
                       "QuenloSDK.Module.Analytics.Telemetry.TelemetryAnalyticsService",
                       "QuenloSDK.Module.Analytics")
    static constexpr const char* Name = "Telemetry";
    std::string ServiceName() const override { return Name; }
    void Initialize(bool isTrackingEnabled) override;

protected:
    const IEventFilter* EventFilter() const override;
    void SendEventToService(const std::string& eventName, const Properties* properties, bool force) override;
};

// The standard game dialect; the SDK uploads at once after level starts and ends.
class TelemetryAnalyticsGame final : public StandardAnalyticsGame {
public:
    TelemetryAnalyticsGame(std::shared_ptr<IAnalyticsGameService> service,
                           std::shared_ptr<IAnalytics> analytics);
    void NotifyLevelStart(int level, const std::string& levelId, Properties* data) override;
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                              Properties* data) override;
};

class TelemetryInstaller final
    : public AbstractAnalyticsInstaller<::QuenloSDK::Module::Core::AnalyticsSettings,
                                        TelemetryAnalyticsService> {
    ENGINE_RECORD_POLY(TelemetryInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Analytics.Telemetry.TelemetryInstaller",
                       "QuenloSDK.Module.Analytics")

protected:
    void InstallAnalyticsMediationAds(IAnalyticsMediationAdsService& service) override;
    void InstallAnalyticsGame(IAnalyticsGameService& service) override;
    void InstallDeepLinkAnalytics(IDeepLinkAnalyticsService& service) override;
    using AbstractAnalyticsInstaller::InstallAnalyticsMediationAds;
};

struct TelemetryAnalyticsConfiguration
    : AnalyticsAdapterConfiguration<TelemetryAnalyticsConfiguration, TelemetryInstaller,
                                    TelemetryAnalyticsService, TelemetryInstaller> {
    static constexpr const char* RunOnLoadName = "QuenloSDK.TelemetryAnalyticsConfiguration.Configure";
};

}  // namespace QuenloSDK::Module::Analytics::Telemetry
