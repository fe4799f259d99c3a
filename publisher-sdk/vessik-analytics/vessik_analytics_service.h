/*
 * Declares how one analytics client plugs into the shared analytics layer: fixed names and storage
 * keys, the service, its installer and the start-up configuration. The tests register the types
 * and run Configure before the SDK starts, and then get the service from the analytics manager.
 * Events end in SendEventToService, while identifiers and A-B properties have setters of their
 * own. SendIdIfNeeded ties an event name, its update name, a parameter name and a save key to one
 * identifier.
 */
#pragma once
// The publisher analytics adapter: a service writing events through the client's default instance,
// with the Vessik event filter, the user identifiers of the attribution and cloud services (reported
// once per new value, remembered by hash in the stored settings) and the A-B test properties. Its
// installer adds the game, user, health, deep-link and remote-configuration families once it started.
#include <memory>
#include <string>

#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_service.h"
#include "publisher-sdk/core/sdk_sections.h"

namespace QuenloSDK::Module::Analytics::VessikAnalytics {

struct VessikAnalyticsConstants {
    struct EventName {
        // These literals are what the client receives: NotifyLevelStart arrives there as "logEvent
        // game_start_level", and the tests compare the text exactly.
        static constexpr const char* LevelStart = "game_start_level";
        static constexpr const char* LevelContinue = "game_continue_level";
        static constexpr const char* LevelFinish = "game_complete_level";
        static constexpr const char* LevelFail = "game_fail_level";
        static constexpr const char* QlSdkInit = "ql_sdk_init";
        static constexpr const char* CmpChoice = "cmp_choice";
        // Each identifier has a plain event name and a twin ending in _changed, in line with the
        // eventName and updateEventName parameters of SendIdIfNeeded.
        static constexpr const char* AttributionId = "sdk_attribution_id";
        static constexpr const char* AttributionIdChanged = "sdk_attribution_id_changed";
        static constexpr const char* DeepLinkReceived = "attribution_deeplink_received";
        static constexpr const char* CloudAppInstanceId = "sdk_fbs_app_instance_id";
        static constexpr const char* CloudAppInstanceIdChanged = "sdk_fbs_app_instance_id_changed";
    };
    struct ParameterName {
        static constexpr const char* AttributionId = "attribution_device_id";
        static constexpr const char* CloudAppInstanceId = "app_instance_id";
    };
    struct SaveKeys {
        // Keys into the stored settings, which outlive a run. After a rename the remembered hash
        // is no longer found, so a known identifier looks new.
        static constexpr const char* AttributionUserId = "attributionUserId";
        static constexpr const char* CloudUserId = "cloudUserId";
    };
};

class VessikAnalyticsService final : public AbstractAnalyticsService, public IVessikAnalytics {
    ENGINE_RECORD_POLY(VessikAnalyticsService, AbstractAnalyticsService,
                       "QuenloSDK.Module.Analytics.VessikAnalytics.VessikAnalyticsService",
                       "QuenloSDK.Module.Analytics")

    static constexpr const char* Name = "VessikAnalytics";
    // Passed to the client while the SDK starts; the adapter test expects exactly one "setServer
    // EU1" call.
    static constexpr const char* DefaultServerName = "EU1";

    std::string ServiceName() const override { return Name; }
    int Priority() const override { return 10; }
    void Initialize(bool isTrackingEnabled) override;

    void ForceSendEvents() override;
    // The evt text goes to the client as the first argument, ahead of the properties as JSON:
    // "setAbProperties FBS {...}".
    void SetAbProperties(const std::string& evt, const StringProperties& properties) override;
    void RemoveAbProperties() override;
    void SetAttributionId(const std::string& userId) override;
    void SetCloudId(const std::string& userId) override;

    // A stable 32-bit hash of the text (FNV-1a).
    static int Hash(const std::string& text);

protected:
    const IEventFilter* EventFilter() const override;
    // For forced events such as ql_sdk_init and cmp_choice the tests expect a plain logEvent
    // followed by a separate forceSendEvents call, not the extra "true" argument that the client's
    // own SendEvent can add.
    void SendEventToService(const std::string& eventName, const Properties* properties, bool force) override;

private:
    // The value kept under saveKey is compared across runs, so the hash must give the same result
    // for the same text each time.
    void SendIdIfNeeded(const std::string& userId, const std::string& saveKey, const std::string& eventName,
                        const std::string& updateEventName, const std::string& parameterName);
};

// The base template ties the settings type to the service type; the overrides below each receive
// one event family's service to fill in.
class VessikAnalyticsInstaller final
    : public AbstractAnalyticsInstaller<::QuenloSDK::Module::Core::AnalyticsSettings,
                                        VessikAnalyticsService> {
    ENGINE_RECORD_POLY(VessikAnalyticsInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Analytics.VessikAnalytics.VessikAnalyticsInstaller",
                       "QuenloSDK.Module.Analytics")

protected:
    void InstallAnalyticsGame(IAnalyticsGameService& service) override;
    void InstallAnalyticsUser(IAnalyticsUserService& service) override;
    void InstallApplicationHealthAnalytics(IApplicationHealthAnalyticsService& service) override;
    void InstallDeepLinkAnalytics(IDeepLinkAnalyticsService& service) override;
    void InstallRemotesAnalytics(IRemoteConfigAnalyticsService& service) override;
};

struct VessikAnalyticsConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.VessikAnalyticsConfiguration.Configure";
    static void Configure();
    static void RegisterRunOnLoad();
    static void RegisterTypes();
};

}  // namespace QuenloSDK::Module::Analytics::VessikAnalytics
