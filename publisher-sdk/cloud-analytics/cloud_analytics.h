#pragma once
// The cloud analytics adapter: its start waits for the cloud SDK's dependency check (here a scripted
// stand-in answering on a later frame); events become SDK parameters (integers, doubles, else text).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_service.h"

namespace QuenloSDK::Module::Analytics::Cloud {

// The stand-in cloud SDK: "logEvent <name> <kind>:<key>=<value>...", scripted dependency status.
struct LocalCloudAnalyticsSdk {
    static std::vector<std::string>& Calls();
    static std::string& DependencyStatus();  // "Available" unless scripted otherwise
    static std::string& AppInstanceId();
};

class CloudAnalyticsService final : public AbstractAnalyticsService, public ICloudAnalytics {
    ENGINE_RECORD_POLY(CloudAnalyticsService, AbstractAnalyticsService,
                       "QuenloSDK.Module.Analytics.Cloud.CloudAnalyticsService", "QuenloSDK.Module.Analytics")
    static constexpr const char* Name = "Cloud";
    std::string ServiceName() const override { return Name; }
    void Initialize(bool isTrackingEnabled) override;
    // Answers on the main thread; a failure logs and does not call back.
    void GetAnalyticsInstanceIdAsync(std::function<void(const std::string&)> callback) override;
    static ::Engine::Event<>& OnCloudDependenciesReady();

protected:
    const IEventFilter* EventFilter() const override {
        return AnalyticsFilter::Get(AnalyticsFilter::Slot::Cloud);
    }
    void SendEventToService(const std::string& eventName, const Properties* properties, bool force) override;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class CloudInstaller final
    : public AbstractAnalyticsInstaller<::QuenloSDK::Module::Core::AnalyticsSettings, CloudAnalyticsService> {
    ENGINE_RECORD_POLY(CloudInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Analytics.Cloud.CloudInstaller", "QuenloSDK.Module.Analytics")

protected:
    void InstallAnalyticsGame(IAnalyticsGameService& service) override;
};

struct CloudAnalyticsConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.CloudAnalyticsConfiguration.Configure";
    static void Configure();
    static void RegisterRunOnLoad();
    static void RegisterTypes();
};

}  // namespace QuenloSDK::Module::Analytics::Cloud
