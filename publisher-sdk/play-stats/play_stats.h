#pragma once
// The game-analytics ("PlayStats") adapter: level progress goes to the SDK (here a recording
// stand-in) as progression events and ad steps as typed ad events; named events are refused. The
// ad objects keep the standard dialect's counters: each step runs the standard step into a sink
// (which forwards only the steps PlayStats does not support, so the service refuses them) and
// reports supported steps as typed ad events with the standard parameters and counters.
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/analytics/analytics_adapter.h"
#include "publisher-sdk/analytics/analytics_game.h"
#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_service.h"

namespace QuenloSDK::Module::Analytics::PlayStats {

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };
enum class AdAction { Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4, Request = 5, Loaded = 6 };
enum class PlayStatsAdType { RewardedVideo = 2, Interstitial = 4, Banner = 6 };

// The stand-in SDK: "progression <status> <text> <json>", "ad <action> <type> <sdk> <placement> <json>".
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

// Level progress as progression events: every level, failures sent, last win ignored.
class PlayStatsAnalyticsGame final : public AbstractAnalyticsGame {
public:
    PlayStatsAnalyticsGame(std::shared_ptr<IAnalyticsGameService> gameService,
                           std::shared_ptr<PlayStatsService> service);
    void NotifyLevelStart(int level, const std::string& levelId, Properties* data) override;
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                              Properties* data) override;

protected:
    bool IgnoreLastNotifiedLevelCompleteValue() const override { return true; }
    bool IsSendFailedLevelEventsEnabled() const override { return true; }
    std::string LevelStartEventName() const override { return "game_start_level"; }
    std::string LevelCompleteEventName() const override { return "game_complete_level"; }
    std::string LevelFailEventName() const override { return "game_fail_level"; }
    int NotifyEveryNEvent() const override { return 1; }
    int MaxNotifyLevel() const override { return 1 << 30; }

private:
    std::shared_ptr<PlayStatsService> _service;
};

namespace Detail {
// Where the standard steps write: nowhere, or the service while `Forward` is set.
class StepSink final : public IAnalytics {
public:
    explicit StepSink(std::shared_ptr<IAnalytics> target) : _target(std::move(target)) {}
    std::string ServiceName() const override { return _target ? _target->ServiceName() : ""; }
    void SendEvent(const std::string& eventName, const Properties* properties, bool force) override {
        if (Forward && _target) _target->SendEvent(eventName, properties, force);
    }
    bool Forward = false;

private:
    std::shared_ptr<IAnalytics> _target;
};
struct StepSinkHolder {
    std::shared_ptr<StepSink> _sink;
};
}  // namespace Detail

// One ad type's steps as typed ad events (banner, interstitial or rewarded).
class PlayStatsMediationAds final : private Detail::StepSinkHolder,
                                    public AbstractAnalyticsMediationAdsWithCounters {
public:
    PlayStatsMediationAds(std::shared_ptr<PlayStatsService> service, AdType adType,
                          std::shared_ptr<IAnalyticsGameService> gameService);

    void SendAdRequested(const IMediationAdActionParams& p) override;
    void SendAdLoaded(const IMediationAdActionParams& p) override;
    void SendAdLoadFailed(const IMediationAdActionParams& p) override;
    void SendAdTryShow(const IMediationAdActionParams& p) override;
    void SendAdShow(const IMediationAdActionParams& p) override;
    void SendAdShowFailed(const IMediationAdActionParams& p) override;
    void SendAdNeeded(const IMediationAdActionParams& p) override;
    void SendAdFullyWatched(const IMediationAdActionParams& p) override;
    void SendAdClosed(const IMediationAdActionParams& p) override;
    void SendAdClicked(const IMediationAdActionParams& p) override;
    void SendAdImpressionReceived(const IMediationAdActionParams& p) override;

private:
    using Base = AbstractAnalyticsMediationAdsWithCounters;
    template <class F>
    void Supported(AdAction action, const IMediationAdActionParams& p, F&& standardStep);
    template <class F>
    void Silent(F&& standardStep);
    template <class F>
    void Unsupported(const char* what, F&& standardStep);
    std::string Prefix() const;

    std::shared_ptr<PlayStatsService> _service;
    AdType _adType;
};

class PlayStatsInstaller final
    : public AbstractAnalyticsInstaller<::QuenloSDK::Module::Core::AnalyticsSettings, PlayStatsService> {
    ENGINE_RECORD_POLY(PlayStatsInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Analytics.PlayStats.PlayStatsInstaller",
                       "QuenloSDK.Module.Analytics")

protected:
    void InstallAnalyticsMediationAds(IAnalyticsMediationAdsService& service) override;
    void InstallAnalyticsGame(IAnalyticsGameService& service) override;
    using AbstractAnalyticsInstaller::InstallAnalyticsMediationAds;
};

struct PlayStatsConfiguration : AnalyticsAdapterConfiguration<PlayStatsConfiguration, PlayStatsInstaller,
                                                              PlayStatsService, PlayStatsInstaller> {
    static constexpr const char* RunOnLoadName = "QuenloSDK.PlayStatsConfiguration.Configure";
};

}  // namespace QuenloSDK::Module::Analytics::PlayStats
