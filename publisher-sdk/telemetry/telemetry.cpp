#include "publisher-sdk/telemetry/telemetry.h"

#include <algorithm>
#include <cctype>

#include "engine/core/base/statics.h"
#include "engine/core/run_on_load.h"
#include "publisher-sdk/analytics/analytics_game.h"
#include "publisher-sdk/core/json_utility.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/settings.h"

namespace QuenloSDK::Module::Analytics::Telemetry {

namespace Core = ::QuenloSDK::Module::Core;

void TelemetryAnalyticsService::Describe(::Engine::TypeBuilder<TelemetryAnalyticsService>&) {}
void TelemetryInstaller::Describe(::Engine::TypeBuilder<TelemetryInstaller>&) {}

std::vector<std::string>& LocalTelemetrySdk::Calls() {
    static auto* calls = [] {
        auto* created = new std::vector<std::string>();
        ::Engine::Statics::Register([created] { created->clear(); });
        return created;
    }();
    return *calls;
}

void TelemetryUtility::ForceSendEvents() {
    Core::Quenlo::Logger()->LogInfo("Telemetry ForceSendEvents");
    LocalTelemetrySdk::Calls().push_back("upload");
}

void TelemetryAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    Core::Quenlo::Logger()->LogInfo("Initialize Telemetry");
    auto settings = Core::Quenlo::Settings();
    const bool log = settings && settings->GetLoggingSettings().IsExternalSdkInfoLogEnabled();
    // The key is handed to the SDK, never logged.
    LocalTelemetrySdk::Calls().push_back(std::string("activate log=") + (log ? "true" : "false"));
    InvokeOnServiceInitialized(Core::InitializationStatus::Success);
}

const IEventFilter* TelemetryAnalyticsService::EventFilter() const {
    return AnalyticsFilter::Get(AnalyticsFilter::Slot::Telemetry);
}

void TelemetryAnalyticsService::SendEventToService(const std::string& eventName, const Properties* properties,
                                                   bool force) {
    if (properties && properties->Count() > 0) {
        const std::string json = Core::JsonUtility::Serialize(*properties);
        LocalTelemetrySdk::Calls().push_back("report " + eventName + " " + json);
        Core::Quenlo::Logger()->LogEvent(Name, eventName, *properties);
    } else {
        LocalTelemetrySdk::Calls().push_back("report " + eventName);
        Core::Quenlo::Logger()->LogEvent(Name, eventName, Properties{});
    }
    if (force) TelemetryUtility::ForceSendEvents();
}

namespace {
class TelemetryDeeplinkAnalytics final : public IDeepLinkAnalytics {
public:
    explicit TelemetryDeeplinkAnalytics(std::shared_ptr<TelemetryAnalyticsService> service)
        : _service(std::move(service)) {}
    void SendDeepLinkReceived(const std::string& serviceName, const std::string& deepLink) override {
        std::string lower = serviceName;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (lower != "attribution" || !_service) return;
        Properties properties;
        properties.Set("deep_link", ::Engine::Boxed::From(deepLink));
        _service->SendEvent("attribution_deeplink_received", &properties, false);
    }

private:
    std::shared_ptr<TelemetryAnalyticsService> _service;
};
}  // namespace

void TelemetryInstaller::InstallAnalyticsGame(IAnalyticsGameService&) {
    auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
    if (!manager || !manager->AnalyticsGameService()) return;
    manager->AnalyticsGameService()->AddAnalyticsGame(std::make_shared<StandardAnalyticsGame>(
        manager->AnalyticsGameService(), Service(), AnalyticsOverridableModule::Telemetry,
        "TelemetryAnalyticsGame"));
}

void TelemetryInstaller::InstallDeepLinkAnalytics(IDeepLinkAnalyticsService& service) {
    service.AddDeepLinkAnalytics(std::make_shared<TelemetryDeeplinkAnalytics>(Service()));
}

void TelemetryAnalyticsConfiguration::Configure() {
    Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<TelemetryInstaller>());
}

void TelemetryAnalyticsConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &TelemetryAnalyticsConfiguration::Configure);
}

void TelemetryAnalyticsConfiguration::RegisterTypes() {
    ::Engine::RegisterTypesOf<TelemetryAnalyticsService, TelemetryInstaller>();
}

}  // namespace QuenloSDK::Module::Analytics::Telemetry
