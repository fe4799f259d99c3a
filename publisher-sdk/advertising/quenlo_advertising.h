#pragma once
// QuenloAdvertising: the game's one place to ask for ads (rewarded videos, interstitials, the
// banner), check availability, lock types and switch loading, and hear ad events. Without an
// advertising manager the show and hide calls log "Advertising not initialised." and never call
// back. The instance (made once the advertising module has started) connects the manager's events.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/base/event.h"
#include "publisher-sdk/advertising/advertising_interfaces.h"

namespace QuenloSDK::Module::Advertising {

class QuenloAdvertising final {
    ENGINE_RECORD_POLY(QuenloAdvertising, void, "QuenloSDK.Module.Advertising.QuenloAdvertising",
                       "QuenloSDK.Module.Advertising")

    static constexpr const char* AdvertisingNotInitialisedMessage = "Advertising not initialised.";

    // Subscribes to the manager's events (none when there is no manager yet).
    QuenloAdvertising();
    ~QuenloAdvertising();
    QuenloAdvertising(const QuenloAdvertising&) = delete;
    QuenloAdvertising& operator=(const QuenloAdvertising&) = delete;
    // Unsubscribes and forgets the cached manager.
    void Dispose();

    static bool IsAdAvailable(AdType adType, const std::string& placement);
    static void ShowRewardVideo(const std::string& placement, AdCallback resultAction);
    static void ShowInterstitialVideo(const std::string& placement, AdCallback resultAction);
    static void DisplayBanner(const std::string& placement, AdCallback resultAction);
    static void HideBanner(AdCallback resultAction);
    static void SetAdLoadingStatus(AdType adType, bool canBeLoaded);
    static void LockAd(AdType adType, const std::string& reason);
    static void UnlockAd(AdType adType, const std::string& reason);
    static bool IsVideoAdsShowing();
    static std::string RewardPlacement();
    static std::string InterstitialPlacement();
    static std::string BannerPlacement();
    static void ValidateIntegration();
    // The cached manager; while none is cached, resolved on every call.
    static std::shared_ptr<IAdvertisingManager> AdvertisingManager();
    // The facade object bound by the advertising module, or none before it has started.
    static std::shared_ptr<QuenloAdvertising> Instance();

    static ::Engine::EventSink<AdType>& OnAdLoaded();
    static ::Engine::EventSink<AdType>& OnAdTryShow();
    static ::Engine::EventSink<AdType>& OnAdOpened();
    static ::Engine::EventSink<AdType>& OnAdClosed();
    static ::Engine::EventSink<AdType>& OnAdClicked();
    static ::Engine::EventSink<AdType>& OnAdShowFailed();
    static ::Engine::EventSink<>& OnRewardedVideoAdRewarded();

private:
    static void Show(AdType type, const std::string& placement, AdCallback resultAction);
    std::shared_ptr<IAdvertisingManager> _manager;
    std::vector<std::pair<AdEventSink*, ::Engine::EventToken>> _subscriptions;
};

}  // namespace QuenloSDK::Module::Advertising
