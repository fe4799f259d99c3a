#pragma once
// The telemetry adapter: events go to a buffering telemetry SDK (here a recording stand-in), which is
// asked to upload at once after forced events. Game events come from the standard game family with
// the Telemetry override module; deep links from the attribution service are reported too.
#include <string>
#include <vector>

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

class TelemetryInstaller final
    : public AbstractAnalyticsInstaller<::QuenloSDK::Module::Core::AnalyticsSettings,
                                        TelemetryAnalyticsService> {
    ENGINE_RECORD_POLY(TelemetryInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Analytics.Telemetry.TelemetryInstaller",
                       "QuenloSDK.Module.Analytics")

protected:
    void InstallAnalyticsGame(IAnalyticsGameService& service) override;
    void InstallDeepLinkAnalytics(IDeepLinkAnalyticsService& service) override;
};

struct TelemetryAnalyticsConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.TelemetryAnalyticsConfiguration.Configure";
    static void Configure();
    static void RegisterRunOnLoad();
    static void RegisterTypes();
};

}  // namespace QuenloSDK::Module::Analytics::Telemetry
