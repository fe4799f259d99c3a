#pragma once
// The social SDK adapter: it only starts the social SDK (here a recording stand-in that finishes its
// start on a later frame) with limited data use and the player's tracking choice, and marks the app
// activated. Named events are refused.
#include <string>
#include <vector>

#include "publisher-sdk/analytics/analytics_adapter.h"
#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_service.h"

namespace QuenloSDK::Module::Analytics::Social {

// The stand-in social SDK: every call as text.
struct LocalSocialSdk {
    static std::vector<std::string>& Calls();
    // Whether the start succeeds (scripted).
    static bool& InitializesSuccessfully();
};

class SocialAnalyticsService final : public AbstractAnalyticsService {
    ENGINE_RECORD_POLY(SocialAnalyticsService, AbstractAnalyticsService,
                       "QuenloSDK.Module.Analytics.Social.SocialAnalyticsService",
                       "QuenloSDK.Module.Analytics")
    static constexpr const char* Name = "Social";
    static constexpr const char* DataProcessingStrings = "LDU";
    std::string ServiceName() const override { return Name; }
    void Initialize(bool isTrackingEnabled) override;
    // No gate: every event is refused with an error line.
    void SendEvent(const std::string& eventName, const Properties* properties, bool force) override;
    void SetAdvertiserTracking(bool value);

protected:
    const IEventFilter* EventFilter() const override;
    void SendEventToService(const std::string& eventName, const Properties* properties, bool force) override;

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class SocialInstaller final : public AbstractAnalyticsInstaller<::QuenloSDK::Module::Core::AnalyticsSettings,
                                                                SocialAnalyticsService> {
    ENGINE_RECORD_POLY(SocialInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Analytics.Social.SocialInstaller", "QuenloSDK.Module.Analytics")
};

struct SocialAnalyticsConfiguration
    : AnalyticsAdapterConfiguration<SocialAnalyticsConfiguration, SocialInstaller, SocialAnalyticsService,
                                    SocialInstaller> {
    static constexpr const char* RunOnLoadName = "QuenloSDK.SocialAnalyticsConfiguration.Configure";
};

}  // namespace QuenloSDK::Module::Analytics::Social
