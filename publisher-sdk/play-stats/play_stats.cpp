#include "publisher-sdk/play-stats/play_stats.h"

#include "engine/core/base/statics.h"
#include "engine/core/run_on_load.h"
#include "engine/core/text/format.h"
#include "publisher-sdk/core/json_utility.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Analytics::PlayStats {

namespace Core = ::QuenloSDK::Module::Core;

void PlayStatsService::Describe(::Engine::TypeBuilder<PlayStatsService>&) {}
void PlayStatsInstaller::Describe(::Engine::TypeBuilder<PlayStatsInstaller>&) {}

std::vector<std::string>& LocalPlayStatsSdk::Calls() {
    static auto* calls = [] {
        auto* created = new std::vector<std::string>();
        ::Engine::Statics::Register([created] { created->clear(); });
        return created;
    }();
    return *calls;
}

void PlayStatsService::Initialize(bool isTrackingEnabled) {
    AbstractAnalyticsService::Initialize(isTrackingEnabled);
    Core::Quenlo::Logger()->LogInfo("Initialize PlayStats");
    LocalPlayStatsSdk::Calls().push_back("initialize");
    InvokeOnServiceInitialized(Core::InitializationStatus::Success);
}

void PlayStatsService::SendEvent(const std::string& eventName, const Properties* properties, bool force) {
    SendEventToService(eventName, properties, force);
}

void PlayStatsService::SendEventToService(const std::string&, const Properties*, bool) {
    Core::Quenlo::Logger()->LogError("PlayStats event sending not supported");
}

void PlayStatsService::SendGameEvent(ProgressionStatus status, const std::string& progression,
                                     const Properties* properties) {
    const std::string json = properties ? Core::JsonUtility::Serialize(*properties) : "{}";
    LocalPlayStatsSdk::Calls().push_back("progression " + std::to_string(static_cast<int>(status)) + " " +
                                         progression + " " + json);
    static const char* names[] = {"", "Start", "Complete", "Fail"};
    Core::Quenlo::Logger()->LogInfo(
        ::Engine::Format("{0} - {1}", names[static_cast<int>(status)], progression));
}

void PlayStatsService::SendAdEvent(AdAction action, PlayStatsAdType type, const std::string& sdkName,
                                   const std::string& placement, const Properties*) {
    const std::string text = std::to_string(static_cast<int>(action)) + " " +
                             std::to_string(static_cast<int>(type)) + " " + sdkName + " " +
                             (placement.empty() ? "missing" : placement);
    LocalPlayStatsSdk::Calls().push_back("ad " + text);
    Core::Quenlo::Logger()->LogInfo(text);
}

PlayStatsAnalyticsGame::PlayStatsAnalyticsGame(std::shared_ptr<IAnalyticsGameService> gameService,
                                               std::shared_ptr<PlayStatsService> service)
    : AbstractAnalyticsGame(gameService, service, AnalyticsOverridableModule::None),
      _service(std::move(service)) {}

void PlayStatsAnalyticsGame::NotifyLevelStart(int level, const std::string& levelId, Properties* data) {
    if (!_service || !IsShouldNotify(level, MaxNotifyLevel())) return;
    auto properties = CreateLevelProperties(level, levelId, data, "PlayStatsAnalyticsGame");
    _service->SendGameEvent(ProgressionStatus::Start, "level" + std::to_string(level), &properties);
}

void PlayStatsAnalyticsGame::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                                  Properties* data) {
    if (!_service || !IsShouldNotify(level, MaxNotifyLevel())) return;
    auto properties = CreateLevelProperties(level, levelId, data, "PlayStatsAnalyticsGame");
    _service->SendGameEvent(completed ? ProgressionStatus::Complete : ProgressionStatus::Fail,
                            "level" + std::to_string(level), &properties);
}

void PlayStatsInstaller::InstallAnalyticsGame(IAnalyticsGameService&) {
    auto manager = ServiceLocator().Resolve<IAnalyticsManager>();
    if (!manager || !manager->AnalyticsGameService()) return;
    manager->AnalyticsGameService()->AddAnalyticsGame(
        std::make_shared<PlayStatsAnalyticsGame>(manager->AnalyticsGameService(), Service()));
}

void PlayStatsConfiguration::Configure() {
    Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<PlayStatsInstaller>());
}

void PlayStatsConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &PlayStatsConfiguration::Configure);
}

void PlayStatsConfiguration::RegisterTypes() {
    ::Engine::RegisterTypesOf<PlayStatsService, PlayStatsInstaller>();
}

}  // namespace QuenloSDK::Module::Analytics::PlayStats
