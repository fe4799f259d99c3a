#include "publisher-sdk/cloud-analytics/cloud_analytics.h"

#include "engine/core/base/statics.h"
#include "engine/core/run_on_load.h"
#include "engine/core/text/format.h"
#include "publisher-sdk/analytics/analytics_game.h"
#include "publisher-sdk/core/main_thread_dispatcher.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Analytics::Cloud {

namespace Core = ::QuenloSDK::Module::Core;

void CloudAnalyticsService::Describe(::Engine::TypeBuilder<CloudAnalyticsService>& t) {
    t.Implements<ICloudAnalytics>();
}
void CloudInstaller::Describe(::Engine::TypeBuilder<CloudInstaller>&) {}

namespace {
// One value per tag and run: the engine's statics reset restores the initial value.
template <int Tag, class T>
T& RunValue(T initial) {
    static auto* value = [initial] {
        auto* created = new T(initial);
        ::Engine::Statics::Register([created, initial] { *created = initial; });
        return created;
    }();
    return *value;
}
}  // namespace

std::vector<std::string>& LocalCloudAnalyticsSdk::Calls() {
    return RunValue<0, std::vector<std::string>>({});
}
std::string& LocalCloudAnalyticsSdk::DependencyStatus() {
    return RunValue<1, std::string>("Available");
}
std::string& LocalCloudAnalyticsSdk::AppInstanceId() {
    return RunValue<2, std::string>("local-app-instance");
}

::Engine::Event<>& CloudAnalyticsService::OnCloudDependenciesReady() {
    static ::Engine::Event<> event;
    return event;
}

void CloudAnalyticsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    Core::Quenlo::Logger()->LogInfo("Initialize Cloud");
    std::weak_ptr<bool> alive = _alive;
    // The dependency check answers later, on the main thread.
    Core::MainThreadDispatcher().Enqueue([this, alive] {
        if (!alive.lock()) return;
        const std::string status = LocalCloudAnalyticsSdk::DependencyStatus();
        if (status != "Available") {
            Core::Quenlo::Logger()->LogError(
                ::Engine::Format("Could not resolve all Cloud dependencies: {0}", status));
            InvokeOnServiceInitialized(Core::InitializationStatus::Failed);
            return;
        }
        LocalCloudAnalyticsSdk::Calls().push_back("ready");
        OnCloudDependenciesReady().Raise();
        InvokeOnServiceInitialized(Core::InitializationStatus::Success);
    });
}

void CloudAnalyticsService::GetAnalyticsInstanceIdAsync(std::function<void(const std::string&)> callback) {
    Core::MainThreadDispatcher().Enqueue([callback = std::move(callback)] {
        const std::string id = LocalCloudAnalyticsSdk::AppInstanceId();
        if (id.empty())
            Core::Quenlo::Logger()->LogError("Failed to get analytics instance id");
        else if (callback)
            callback(id);
    });
}

void CloudAnalyticsService::SendEventToService(const std::string& eventName, const Properties* properties,
                                               bool) {
    std::string call = "logEvent " + eventName;
    if (properties)
        for (const auto& [key, value] : *properties) {
            if (value.Is<std::int32_t>() && value.GetType() == ::Engine::TypeOf<std::int32_t>())
                call += " int:" + key + "=" + std::to_string(value.Get<std::int32_t>());
            else if (value.Is<std::int64_t>() && value.GetType() == ::Engine::TypeOf<std::int64_t>())
                call += " int:" + key + "=" + std::to_string(value.Get<std::int64_t>());
            else if (value.Is<double>() && value.GetType() == ::Engine::TypeOf<double>())
                call += " double:" + key + "=" + value.ToString();
            else
                call += " text:" + key + "=" + value.ToString();
        }
    LocalCloudAnalyticsSdk::Calls().push_back(call);
    Core::Quenlo::Logger()->LogEvent(Name, eventName, properties ? *properties : Properties{});
}

void CloudInstaller::InstallAnalyticsGame(IAnalyticsGameService&) {
    auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
    if (!manager || !manager->AnalyticsGameService()) return;
    manager->AnalyticsGameService()->AddAnalyticsGame(std::make_shared<StandardAnalyticsGame>(
        manager->AnalyticsGameService(), Service(), AnalyticsOverridableModule::Cloud, "CloudAnalyticsGame"));
}

void CloudAnalyticsConfiguration::Configure() {
    Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<CloudInstaller>());
}

void CloudAnalyticsConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &CloudAnalyticsConfiguration::Configure);
}

void CloudAnalyticsConfiguration::RegisterTypes() {
    ::Engine::RegisterTypesOf<CloudAnalyticsService, CloudInstaller>();
}

}  // namespace QuenloSDK::Module::Analytics::Cloud
