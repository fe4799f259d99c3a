/*
 * Turns analytics events into text calls on the telemetry recorder and adds an immediate upload
 * where waiting is not wanted. The installer hooks the adapter into the ad, game and deep link
 * families, and their events come back through the service's SendEventToService. An upload follows
 * a forced event, a level start or end, and the selected ad steps, and in the code here it is
 * requested after the event it belongs to. The recorded calls are one shared list, so their order
 * shows the order of work.
 */
#include "publisher-sdk/telemetry/telemetry.h"

#include "engine/core/base/statics.h"
#include "engine/core/base/tagged_static.h"
#include "publisher-sdk/analytics/analytics_game.h"
#include "publisher-sdk/core/json_utility.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/settings.h"

namespace QuenloSDK::Module::Analytics::Telemetry {

namespace Core = ::QuenloSDK::Module::Core;

void TelemetryAnalyticsService::Describe(::Engine::TypeBuilder<TelemetryAnalyticsService>&) {}
void TelemetryInstaller::Describe(::Engine::TypeBuilder<TelemetryInstaller>&) {}

std::vector<std::string>& LocalTelemetrySdk::Calls() {
    // Hands out the list itself, not a copy, so the service appends to it and a test can clear it
    // between steps.
    return ::Engine::TaggedStatic<std::vector<std::string>, LocalTelemetrySdk>();
}

// Static and without arguments, so its address can also be passed as the callback of the ad steps.
void TelemetryUtility::ForceSendEvents() {
    Core::Quenlo::Logger()->LogInfo("Telemetry ForceSendEvents");
    LocalTelemetrySdk::Calls().push_back("upload");
}

void TelemetryAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    Core::Quenlo::Logger()->LogInfo("Initialize Telemetry");
    auto settings = Core::Quenlo::Settings();
    // With no settings object the flag is simply false, and activation still goes ahead.
    const bool log = settings && settings->GetLoggingSettings().IsExternalSdkInfoLogEnabled();
    // The key is handed to the SDK, never logged.
    LocalTelemetrySdk::Calls().push_back(std::string("activate log=") + (log ? "true" : "false"));
    // Success is announced after the activation call has been recorded, so listeners that react to
    // it find the SDK already activated.
    InvokeOnServiceInitialized(Core::InitializationStatus::Success);
}

const IEventFilter* TelemetryAnalyticsService::EventFilter() const {
    return AnalyticsFilter::Get(AnalyticsFilter::Slot::Telemetry);
}

void TelemetryAnalyticsService::SendEventToService(const std::string& eventName, const Properties* properties,
                                                   bool force) {
    // Null and empty properties take the same path: the report then carries the name alone, not an
    // empty {}.
    if (properties && properties->Count() > 0) {
        const std::string json = Core::JsonUtility::Serialize(*properties);
        LocalTelemetrySdk::Calls().push_back("report " + eventName + " " + json);
        Core::Quenlo::Logger()->LogEvent(Name, eventName, *properties);
    } else {
        LocalTelemetrySdk::Calls().push_back("report " + eventName);
        Core::Quenlo::Logger()->LogEvent(Name, eventName, Properties{});
    }
    // Comes after the report, so the forced event is part of what gets uploaded: "report forced",
    // then "upload".
    if (force) TelemetryUtility::ForceSendEvents();
}

TelemetryAnalyticsGame::TelemetryAnalyticsGame(std::shared_ptr<IAnalyticsGameService> service,
                                               std::shared_ptr<IAnalytics> analytics)
    : StandardAnalyticsGame(std::move(service), std::move(analytics), AnalyticsOverridableModule::Telemetry,
                            "TelemetryAnalyticsGame") {}

void TelemetryAnalyticsGame::NotifyLevelStart(int level, const std::string& levelId, Properties* data) {
    // The base call sends the level event, so it has to run first; an upload requested before it
    // would leave that event in the buffer.
    StandardAnalyticsGame::NotifyLevelStart(level, levelId, data);
    TelemetryUtility::ForceSendEvents();
}

void TelemetryAnalyticsGame::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                                  Properties* data) {
    StandardAnalyticsGame::NotifyLevelCompleted(level, levelId, completed, data);
    TelemetryUtility::ForceSendEvents();
}

void TelemetryInstaller::InstallAnalyticsMediationAds(IAnalyticsMediationAdsService&) {
    auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
    // Without a manager the steps are still installed, with a null game service, whereas
    // InstallAnalyticsGame below gives up in that case.
    auto game = manager ? manager->AnalyticsGameService() : nullptr;
    using Steps = SelectedStepsMediationAds;
    // The two-argument call reaches the base class overload, which is visible only through the
    // using declaration in the header. Banners get no steps here, so they report nothing.
    for (AdType type : {AdType::Interstitial, AdType::RewardedVideo})
        InstallAnalyticsMediationAds(
            std::make_shared<Steps>(Service(), type, game, Steps::TryShow | Steps::Impression,
                                    &TelemetryUtility::ForceSendEvents),
            type);
}

void TelemetryInstaller::InstallAnalyticsGame(IAnalyticsGameService&) {
    auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
    // The parameter is a plain reference, but the game object needs shared ownership, so the
    // service is fetched again through the manager.
    if (!manager || !manager->AnalyticsGameService()) return;
    manager->AnalyticsGameService()->AddAnalyticsGame(
        std::make_shared<TelemetryAnalyticsGame>(manager->AnalyticsGameService(), Service()));
}

void TelemetryInstaller::InstallDeepLinkAnalytics(IDeepLinkAnalyticsService& service) {
    service.AddDeepLinkAnalytics(std::make_shared<AttributionDeepLinkAnalytics>(Service()));
}

}  // namespace QuenloSDK::Module::Analytics::Telemetry
