/*
 * Declares the manager that sits between callers and the ad sources, with the state its decisions
 * rest on. Services and sources are cached shared pointers, filled on first use or during
 * Initialize. Whether a banner may show follows from the lock lists and the wanted flag, while the
 * swap handle and the accumulated time drive the hand-over between sources. The subscription list
 * ties the sources' events to this object and is cleared on destruction.
 */
#pragma once
// AdvertisingManager: the rules common to every ad source. Per-type lock lists, the full-screen
// test, which source serves a type, the banner's wanted visibility and its hand-over from the
// cross-promotion banner to the mediation banner, and the reporting of every source step to the
// analytics before the manager raises its own event. Must be held by a shared pointer.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "publisher-sdk/advertising/advertising_interfaces.h"
#include "publisher-sdk/analytics/analytics_interfaces.h"
#include "publisher-sdk/core/module_type.h"
#include "publisher-sdk/core/routine_runner.h"
#include "publisher-sdk/core/sdk_sections.h"

namespace QuenloSDK::Module::Advertising {

// Initialize and the swap routine call shared_from_this, and the show and hide callbacks take weak
// pointers, which is why shared ownership is required. An instance on the stack would make the
// first two throw.
class AdvertisingManager final : public IAdvertisingManager,
                                 public std::enable_shared_from_this<AdvertisingManager> {
    ENGINE_RECORD_POLY(AdvertisingManager, void, "QuenloSDK.Module.Advertising.AdvertisingManager",
                       "QuenloSDK.Module.Advertising")

    static constexpr const char* FullScreenAdLockReason = "FullScreenAdsShowing";

    AdvertisingManager();
    ~AdvertisingManager() override;

    // Available on the concrete class only; IAdvertisingManager does not expose it.
    AdEventSink& OnAdNeeded() { return _onAdNeeded; }
    AdEventSink& OnAdLoadingTimeout() { return _onAdLoadingTimeout; }
    ::Engine::EventSink<::QuenloSDK::Module::Core::InitializationStatus>& OnInitialized() {
        return _onInitialized;
    }
    AdEventSink& OnAdRequest() override { return _onAdRequest; }
    AdEventSink& OnAdRespond() override { return _onAdRespond; }
    AdEventSink& OnAdTryShow() override { return _onAdTryShow; }
    AdEventSink& OnAdOpened() override { return _onAdOpened; }
    AdEventSink& OnAdClosed() override { return _onAdClosed; }
    AdEventSink& OnAdClicked() override { return _onAdClicked; }
    AdEventSink& OnAdsFullyWatch() override { return _onAdsFullyWatch; }

    std::shared_ptr<IMediationAdsManager> MediationAdsManager() override;
    std::shared_ptr<ICrossPromoAdsManager> CrossPromoAdsManager() override;
    // Turns true at the end of Initialize, after the configured sources have reported that they
    // are ready.
    bool IsInitialized() const override { return _isInitialized; }
    bool IsFullScreenAdShowing() override;
    bool IsBannerShowing() override;
    ::Engine::Routine Initialize() override;
    bool IsAdTypeAvailable(AdType adType, const std::string& placement) override;
    std::string GetPlacementForAdType(AdType adType) override;
    void TryShowAdByModule(AdType type, const std::string& placement, AdCallback callback) override;
    void TryHideAdByModule(AdType type, AdCallback callback) override;
    void LockAd(AdType adType, const std::string& reason) override;
    void UnlockAd(AdType adType, const std::string& reason) override;

    // The locks standing for the type (none for a type without a list).
    std::vector<std::string> LockReasons(AdType adType) const;

private:
    // The source that should serve the type, as opposed to GetShowingAdsManagerForAdType, which
    // returns the one with an ad on screen. Both may return null, and the pointers are not owned
    // by the caller.
    IAdsManager* GetActiveAdsManagerForAdType(AdType adType);
    IAdsManager* GetShowingAdsManagerForAdType(AdType adType);
    void PreShowAdCallback(AdType type);
    void PostShowAdCallback(AdType type, AdActionResultType result, const AdCallback& callback);
    // The single place where the banner is shown or hidden to match the current state; call it
    // after changing anything that state depends on.
    void UpdateBannerVisibility(const std::string& placement, AdCallback callback);
    // Pass true when a mediation banner is replacing the cross-promotion one, so that analytics
    // does not see a disappearance and a new show. It does nothing if no cross-promotion banner is
    // showing.
    void HideCrossPromoBannerIfNeeded(bool changeBannerVisibilityFlag);
    ::Engine::Routine SwapToMediationBanner();
    void StopSwapRoutine();
    ::QuenloSDK::Module::Core::AdvertisingSettings* Settings();
    ::QuenloSDK::Module::Core::IRoutineRunner* Runner();

    void SubscribeMediation(IAdsManager& source);
    void SubscribeCrossPromo(ICrossPromoAdsManager& source);
    void UnsubscribeAll();
    const IMediationAdActionParams* AsMediation(const std::shared_ptr<IAdActionParams>& p) const;
    const ICrossPromoAdActionParams* AsCrossPromo(const std::shared_ptr<IAdActionParams>& p) const;

    AdEvent _onAdNeeded;
    AdEvent _onAdLoadingTimeout;
    // Holds reasons in the order they were added, duplicates included. An empty list means the
    // type is unlocked, a missing entry that it cannot be shown through this manager.
    std::map<AdType, std::vector<std::string>> _lockAdReasons;
    // What the callers asked for, kept apart from what is on screen, so a banner hidden by a lock
    // can return when the lock is lifted.
    bool _isNeedShowBanner = false;
    // Marks a running hand-over between banners. Set when the cross-promotion banner is hidden for
    // a mediation one, and cleared when the mediation show it suppresses comes through.
    bool _skipBannerVisibilityEvent = false;
    // Display time already counted towards the hand-over. It is not reset when the routine stops,
    // so hiding and showing the banner does not restart the full wait.
    float _firstBannerShowingTime = 0;
    ::Engine::RoutineHandle _swapToMediationBannerRoutine;
    std::shared_ptr<::QuenloSDK::Module::Core::AdvertisingSettings> _advertisingSettings;
    std::shared_ptr<::QuenloSDK::Module::Core::IRoutineRunner> _routineRunner;
    // Also keeps alive the sinks that _subscriptions points into, so it must not be released
    // before UnsubscribeAll has run.
    std::shared_ptr<IMediationAdsManager> _mediationAdsManager;
    std::shared_ptr<ICrossPromoAdsManager> _crossPromoAdsManager;
    std::shared_ptr<IMediationAdsSettings> _mediationAdsSettings;
    std::shared_ptr<ICrossPromoAdsSettings> _crossPromoAdsSettings;
    // Stays null if the source is not configured or the service is not found; the handlers check
    // it before each use.
    std::shared_ptr<::QuenloSDK::Module::Analytics::IAnalyticsMediationAdsService> _analyticsMediationAds;
    std::shared_ptr<::QuenloSDK::Module::Analytics::IAnalyticsCrossPromoAdsService> _analyticsCrossPromoAds;
    // The sink pointers are not owned. Each is paired with the token that its Remove call needs.
    std::vector<std::pair<AdSourceEventSink*, ::Engine::EventToken>> _subscriptions;
    ::Engine::Event<::QuenloSDK::Module::Core::InitializationStatus> _onInitialized;
    AdEvent _onAdRequest, _onAdRespond, _onAdTryShow, _onAdOpened, _onAdClosed, _onAdClicked,
        _onAdsFullyWatch;
    bool _isInitialized = false;
};

}  // namespace QuenloSDK::Module::Advertising
