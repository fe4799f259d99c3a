#pragma once
// Pieces the analytics adapters share.
//
// - AnalyticsAdapterConfiguration: the load-time trio of an adapter (Configure adds its installer to
//   the SDK container, RegisterRunOnLoad puts Configure into the after-first-scene start-up step,
//   RegisterTypes registers its types). Self names the step through Self::RunOnLoadName.
// - AttributionDeepLinkAnalytics: reports deep links of the attribution service ("attribution" in
//   any letter case) as "attribution_deeplink_received" with the deep-link map unchanged.
// - LevelAchievedAnalyticsGame: wins only, thinned to every fifth level up to 20, as
//   "af_level_achieved" followed by the level number.
// - FullViewMilestonesAds: fully watched rewarded and interstitial ads as milestone events named
//   after the stored full-view count, thinned by the module's override sets; other steps send nothing.
// - SelectedStepsMediationAds: the standard dialect with counters for the steps `passed` holds;
//   any other step sends nothing and moves no counter. `after` runs after each passed step.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/run_on_load.h"
#include "engine/core/type_of.h"
#include "publisher-sdk/analytics/analytics_game.h"
#include "publisher-sdk/analytics/analytics_mediation_ads.h"
#include "publisher-sdk/analytics/analytics_service.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Analytics {

template <class Self, class TInstaller, class... TTypes>
struct AnalyticsAdapterConfiguration {
    static void Configure() {
        ::QuenloSDK::Module::Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<TInstaller>());
    }
    static void RegisterRunOnLoad() {
        ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, Self::RunOnLoadName,
                                      &AnalyticsAdapterConfiguration::Configure);
    }
    static void RegisterTypes() { ::Engine::RegisterTypesOf<TTypes...>(); }
};

class AttributionDeepLinkAnalytics : public IDeepLinkAnalytics {
public:
    static constexpr const char* EventName = "attribution_deeplink_received";
    explicit AttributionDeepLinkAnalytics(std::shared_ptr<IAnalytics> analytics)
        : _analytics(std::move(analytics)) {}
    void SendDeepLinkReceived(const std::string& serviceName, const Properties& deepLink) override;

private:
    std::shared_ptr<IAnalytics> _analytics;
};

class LevelAchievedAnalyticsGame : public AbstractAnalyticsGame {
public:
    static constexpr const char* EventName = "af_level_achieved";
    using AbstractAnalyticsGame::AbstractAnalyticsGame;

protected:
    bool IsSendFailedLevelEventsEnabled() const override { return false; }
    std::string LevelStartEventName() const override { return ""; }
    std::string LevelCompleteEventName() const override { return EventName; }
    std::string LevelFailEventName() const override { return ""; }
    int NotifyEveryNEvent() const override { return 5; }
    int MaxNotifyLevel() const override { return 20; }
    std::string GetLevelCompleteEventName(int level, bool) const override {
        return EventName + std::to_string(level);
    }
};

class FullViewMilestonesAds : public IAnalyticsMediationAds {
public:
    static constexpr int RewardedMaximum = 10;
    static constexpr int InterstitialMaximum = 15;
    static constexpr const char* RewardedEventName = "af_ad_reward";
    static constexpr const char* InterstitialEventName = "af_ad_interstitial";

    FullViewMilestonesAds(std::shared_ptr<IAnalyticsMediationAdsService> adsService,
                          std::shared_ptr<IAnalytics> analytics, AnalyticsOverridableModule module,
                          std::string className);
    void SendAdFullyWatched(const IMediationAdActionParams& p) override;

protected:
    std::shared_ptr<IAnalytics> _analytics;

private:
    std::weak_ptr<IAnalyticsMediationAdsService> _adsService;
    std::optional<std::set<int>> _rewardedEventsOverride;
    std::optional<std::set<int>> _interstitialEventsOverride;
    std::string _className;
};

class SelectedStepsMediationAds : public AbstractAnalyticsMediationAdsWithCounters {
public:
    enum Step : unsigned {
        Requested = 1u << 0,
        Loaded = 1u << 1,
        LoadFailed = 1u << 2,
        TryShow = 1u << 3,
        Show = 1u << 4,
        ShowFailed = 1u << 5,
        Needed = 1u << 6,
        FullyWatched = 1u << 7,
        Closed = 1u << 8,
        Clicked = 1u << 9,
        Impression = 1u << 10,
        All = (1u << 11) - 1,
    };
    SelectedStepsMediationAds(std::shared_ptr<IAnalytics> analytics, AdType adType,
                              std::shared_ptr<IAnalyticsGameService> gameService, unsigned passed,
                              std::function<void()> after = {});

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
    void Pass(Step step, F&& send);
    unsigned _passed;
    std::function<void()> _after;
};

}  // namespace QuenloSDK::Module::Analytics
