#pragma once
// AbTestControl reports the remote configuration's active A-B tests (test name -> group) to the
// analytics services once the remote configuration is ready, and again at each AbTestData refill.
// RemoteAnalyticsBridge hands the facade's request/response reports to the analytics module.
// RemoteControlConfiguration adds both, and the event control, to the remote-configuration module.
#include <memory>
#include <string>

#include "publisher-sdk/analytics/analytics_interfaces.h"
#include "publisher-sdk/remote-config/iremote_config.h"
#include "publisher-sdk/remote-config/remote_data_classes.h"

namespace QuenloSDK::Module::RemoteConfig::AbTest {

class AbTestControl final {
    ENGINE_RECORD_POLY(AbTestControl, void, "QuenloSDK.Module.RemoteConfig.AbTest.AbTestControl",
                       "QuenloSDK.Module.RemoteConfig")

    AbTestControl();
    virtual ~AbTestControl();
    void Dispose();

    // "FBS" for the cloud provider, "GMA" for play statistics, "Unknown" otherwise.
    static std::string ServiceKey();

private:
    void OnRemotesInitialize();
    void OnAbTestDataUpdated(const AbTestData& data);

    std::shared_ptr<::QuenloSDK::Module::Analytics::IAnalyticsManager> _analyticsManager;
    std::shared_ptr<AbTestData> _abTestData;
    ::Engine::EventToken _updatedToken = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace QuenloSDK::Module::RemoteConfig::AbTest

namespace QuenloSDK::Module::RemoteConfig {

class RemoteAnalyticsBridge final : public IRemoteConfigAnalyticsService {
    ENGINE_RECORD_POLY(RemoteAnalyticsBridge, void, "QuenloSDK.Module.RemoteConfig.RemoteAnalyticsBridge",
                       "QuenloSDK.Module.RemoteConfig")

    void SendRemotesRequested(const std::string& serviceName) override;
    void SendRemotesResponse(const std::string& serviceName, const Values& values) override;
    void SendRemotesUpdate(const std::string& serviceName, const Values& values) override;
    void SendRemotesResponseError(const std::string& serviceName, const std::string& error) override;

private:
    static std::shared_ptr<::QuenloSDK::Module::Analytics::IRemoteConfigAnalyticsService> Target();
};

struct RemoteControlConfiguration {
    // Adds the bridge and the event control to the module's installation, the A-B test control to
    // its post-initialisation.
    static void Configure();
    static void RegisterTypes();
};

}  // namespace QuenloSDK::Module::RemoteConfig
