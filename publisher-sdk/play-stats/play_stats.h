#pragma once
// The game-analytics ("PlayStats") adapter: level progress goes to the SDK (here a recording
// stand-in) as progression events and ad steps as typed ad events; named events are refused.
#include <string>
#include <vector>

#include "publisher-sdk/analytics/analytics_game.h"
#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_service.h"

namespace QuenloSDK::Module::Analytics::PlayStats {

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
enum class AdAction { Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4, Request = 5, Loaded = 6 };
enum class PlayStatsAdType { RewardedVideo = 2, Interstitial = 4, Banner = 6 };

// The stand-in SDK: "progression <status> <text> <json>", "ad <action> <type> <sdk> <placement>".
struct LocalPlayStatsSdk {
    static std::vector<std::string>& Calls();
};

class PlayStatsService final : public AbstractAnalyticsService {
    ENGINE_RECORD_POLY(PlayStatsService, AbstractAnalyticsService,
                       "QuenloSDK.Module.Analytics.PlayStats.PlayStatsService", "QuenloSDK.Module.Analytics")
    static constexpr const char* Name = "PlayStats";
    std::string ServiceName() const override { return Name; }
    void Initialize(bool isTrackingEnabled) override;
    void SendEvent(const std::string& eventName, const Properties* properties, bool force) override;
    void SendGameEvent(ProgressionStatus status, const std::string& progression,
                       const Properties* properties);
    void SendAdEvent(AdAction action, PlayStatsAdType type, const std::string& sdkName,
                     const std::string& placement, const Properties* properties);

protected:
    const IEventFilter* EventFilter() const override {
        return AnalyticsFilter::Get(AnalyticsFilter::Slot::PlayStats);
    }
    void SendEventToService(const std::string& eventName, const Properties* properties, bool force) override;
};

// Level progress as progression events: every level, failures sent.
class PlayStatsAnalyticsGame final : public AbstractAnalyticsGame {
public:
    PlayStatsAnalyticsGame(std::shared_ptr<IAnalyticsGameService> gameService,
                           std::shared_ptr<PlayStatsService> service);
    void NotifyLevelStart(int level, const std::string& levelId, Properties* data) override;
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                              Properties* data) override;

protected:
    bool IsSendFailedLevelEventsEnabled() const override { return true; }
    std::string LevelStartEventName() const override { return "game_start_level"; }
    std::string LevelCompleteEventName() const override { return "game_complete_level"; }
    std::string LevelFailEventName() const override { return "game_fail_level"; }
    int NotifyEveryNEvent() const override { return 1; }
    int MaxNotifyLevel() const override { return 1 << 30; }

private:
    std::shared_ptr<PlayStatsService> _service;
};

class PlayStatsInstaller final
    : public AbstractAnalyticsInstaller<::QuenloSDK::Module::Core::AnalyticsSettings, PlayStatsService> {
    ENGINE_RECORD_POLY(PlayStatsInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Analytics.PlayStats.PlayStatsInstaller",
                       "QuenloSDK.Module.Analytics")

protected:
    void InstallAnalyticsGame(IAnalyticsGameService& service) override;
};

struct PlayStatsConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.PlayStatsConfiguration.Configure";
    static void Configure();
    static void RegisterRunOnLoad();
    static void RegisterTypes();
};

}  // namespace QuenloSDK::Module::Analytics::PlayStats
