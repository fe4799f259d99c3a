#pragma once
// The cloud analytics adapter: its start waits for the cloud SDK's dependency check (here a scripted
// stand-in answering on a later frame); events become SDK parameters (integers, doubles, else text).
// It reports the revenue of every impression (the revenue filter leaves the networks it names out of
// "ad_impression"), full-view milestones of rewarded and interstitial ads, and thinned level wins.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "publisher-sdk/analytics/analytics_adapter.h"
#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_service.h"

namespace QuenloSDK::Module::Analytics::Cloud {

// The stand-in cloud SDK: "logEvent <name> <kind>:<key>=<value>...", scripted dependency status.
struct LocalCloudAnalyticsSdk {
    static std::vector<std::string>& Calls();
    static std::string& DependencyStatus();  // "Available" unless scripted otherwise
    static std::string& AppInstanceId();
};

class CloudAnalyticsService final : public AbstractAnalyticsService, public IAsyncAnalyticsIdentifierSource {
    ENGINE_RECORD_POLY(CloudAnalyticsService, AbstractAnalyticsService,
                       "QuenloSDK.Module.Analytics.Cloud.CloudAnalyticsService", "QuenloSDK.Module.Analytics")
    static constexpr const char* Name = "Cloud";
    std::string ServiceName() const override { return Name; }
    void Initialize(bool isTrackingEnabled) override;
    // Answers on the main thread; a failure logs and does not call back.
    void GetAnalyticsInstanceIdAsync(std::function<void(const std::string&)> callback) override;
    static ::Engine::EventSink<>& OnCloudDependenciesReady();

protected:
    const IEventFilter* EventFilter() const override {
        return AnalyticsFilter::Get(AnalyticsFilter::Slot::Cloud);
    }
    void SendEventToService(const std::string& eventName, const Properties* properties, bool force) override;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Optional asset: with its platform flag set, impressions of the listed networks (matched as a part
// of the network name, any letter case) are reported only as "custom_ad_impression".
class CloudRevenueFilterSettings final
    : public ::QuenloSDK::Module::Core::SingletonSettingsAsset<CloudRevenueFilterSettings> {
    ENGINE_TYPE(CloudRevenueFilterSettings,
                ::QuenloSDK::Module::Core::SingletonSettingsAsset<CloudRevenueFilterSettings>,
                "QuenloSDK.Module.Analytics.Cloud.CloudRevenueFilterSettings", "QuenloSDK.Module.Analytics")

public:
    static const std::vector<std::string>& DefaultNetworksToFilter();
    bool RevenueFilterEnabled() const { return _revenueFilterEnabledAndroid; }

    bool _revenueFilterEnabledAndroid = false;
    bool _revenueFilterEnabledIos = false;
    std::vector<std::string> _networksToFilter = DefaultNetworksToFilter();
};

class CloudAnalyticsMediationAds final : public FullViewMilestonesAds {
public:
    CloudAnalyticsMediationAds(std::shared_ptr<IAnalyticsMediationAdsService> adsService,
                               std::shared_ptr<IAnalytics> analytics);
    void SendAdImpressionReceived(const IMediationAdActionParams& p) override;

private:
    std::vector<std::string> _networksToIgnore;
};

class CloudInstaller final
    : public AbstractAnalyticsInstaller<::QuenloSDK::Module::Core::AnalyticsSettings, CloudAnalyticsService> {
    ENGINE_RECORD_POLY(CloudInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Analytics.Cloud.CloudInstaller", "QuenloSDK.Module.Analytics")

protected:
    void InstallAnalyticsMediationAds(IAnalyticsMediationAdsService& service) override;
    void InstallAnalyticsGame(IAnalyticsGameService& service) override;
};

struct CloudAnalyticsConfiguration
    : AnalyticsAdapterConfiguration<CloudAnalyticsConfiguration, CloudInstaller, CloudAnalyticsService,
                                    CloudInstaller, CloudRevenueFilterSettings> {
    static constexpr const char* RunOnLoadName = "QuenloSDK.CloudAnalyticsConfiguration.Configure";
};

}  // namespace QuenloSDK::Module::Analytics::Cloud
