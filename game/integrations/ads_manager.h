#pragma once
// AdsManager: the game's entry point to advertising, an integration module over the publisher's
// facade (QuenloAdvertising). It adds the game's rules: ads stay locked from the SDK's start until
// a level has loaded; a player-data flag (no ads) locks interstitials and banners; interstitials
// obey the remote minimum level, cooldown and placement list (InterstitialParams); the game pauses
// under one key while a full-screen ad is open; a rewarded video reports one RewardedWatchResult to
// its caller; and rewarded availability is tracked per placement for the buttons that offer it.
// Without the SDK nothing is ever available, and the level flow treats a missing manager as "no
// interstitial". Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "game/integrations/integration_manager.h"
#include "game/integrations/remote_params.h"
#include "publisher-sdk/core/ad_types.h"
#include "studio/core/service_locator.h"
#include "studio/mvvm/value_provider.h"

namespace Game::Scripts::Runtime::Integrations {

using AdType = ::QuenloSDK::Module::Advertising::AdType;

enum class RewardedWatchResult : std::int32_t { Success = 0, Cancelled = 1, Failed = 2 };
ENGINE_ENUM(RewardedWatchResult, "Game.Scripts.Runtime.Integrations.RewardedWatchResult", "Game.Scripts",
            Success, Cancelled, Failed)

class AdsManager;

// A per-network extension, registered and started by the manager.
class AdsIntegrator : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(AdsIntegrator, ::Engine::ScriptBehaviour,
                      "Game.Scripts.Runtime.Integrations.AdsIntegrator", "Game.Scripts")

public:
    static constexpr const char* TcfKey = "IABTCF_TCString";
    virtual void InitializeIntegrator(AdsManager& manager) = 0;

protected:
    // value: consent can no longer be changed (true without a consent manager); tcf: the cached string.
    static void ColledGDPRConcentValues(bool& value, std::string& tcf);
};

class AdsManager : public IntegrationModule {
    ENGINE_TYPE(AdsManager, IntegrationModule, "Game.Scripts.Runtime.Integrations.AdsManager", "Game.Scripts")

public:
    static constexpr const char* PauseKey = "AdsManager";
    static constexpr const char* NoAdsReason = "AdsManager";
    static constexpr const char* StartUpReason = "preloading";
    static constexpr const char* BannerPlacement = "main-menu";
    static constexpr const char* WebPresenterReason = "web-presenter";
    static constexpr const char* LowLevelReason = "level below the interstitial minimum";
    static constexpr const char* CooldownReason = "interstitial cooldown";
    static constexpr const char* PlacementReason = "placement not in the interstitial list";
    static constexpr const char* PendingRewardedMessage = "AdsManager: a rewarded video is already pending";
    static constexpr const char* ResetRewardedMessage = "AdsManager: rewarded video callback reset";

    void Init(IntegrationManager& root) override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnDestroy() override;

    bool ShouldShowIntersAndBanners() const { return !_noAdsState.Value(); }
    bool NoAdsState() const { return _noAdsState.Value(); }
    bool IsShowingBanner() const { return _isShowingBanner; }

    // Interstitials.
    bool IsLocalPassInterstitial(const std::string& placement, std::string& errorResponse) const;
    bool IsLocalPassInterstitial(const std::string& placement) const {
        std::string ignored;
        return IsLocalPassInterstitial(placement, ignored);
    }
    // Whether the SDK has an interstitial ready for the placement.
    bool IsInterstitialAvailable(const std::string& placement) const;
    void TryToShowInterstitial(const std::string& placement);
    void ShowInterstitial(const std::string& placement);
    void ResetInterTimer();
    float LastInterTime() const { return _lastInterTime; }
    bool IsShowingInterstitial() const { return _isShowingInterstitial; }
    bool IsRequestedShowingInterstitial() const { return _isRequestedShowingInterstitial; }
    const InterstitialParams& Params() const { return _params; }
    // true when an interstitial is requested, false when it closes or fails to show.
    ::Engine::OwnedEvent<AdsManager, bool> onChangedInterState;

    // Rewarded videos: onCompleted is called once, when the video closes or fails to show.
    void ShowRewardedVideo(const std::string& placement,
                           std::function<void(RewardedWatchResult)> onCompleted);
    void ResetRewardedVideoCallback();
    bool HasPendingRewardedVideo() const { return static_cast<bool>(_rewardedVideoCallback); }

    // Availability tracking (rewarded-ad buttons).
    static std::string AdAvailableKey(const std::string& placement, AdType adType);
    using ChangedCallback = ::Engine::Event<>::Handler;
    void TrackAdAvailabilityChange(const std::string& placement, AdType adType,
                                   const ChangedCallback& changed);
    // Removes one registration equal to `changed`.
    void StopTrackAdAvailabilityChange(const std::string& placement, AdType adType,
                                       const ChangedCallback& changed);
    bool IsTrackedAdAvailable(const std::string& placement, AdType adType) const;
    bool IsTrackedAdContains(const std::string& placement, AdType adType) const;
    static ::Engine::EventSink<>& sOnRewardedVideoChanged();

    ::Tarnwick::Core::Runtime::ServiceLocatorPattern::ServiceLocator& AdditionalIntegrationServiceLocator() {
        return *_integrators;
    }

    void set_RawParams(::Tarnwick::MVVM::Runtime::ValueProvider<std::optional<std::string>> value) {
        _rawParams = std::move(value);
    }
    void set_NoAdsState(::Tarnwick::MVVM::Runtime::ValueProvider<bool> value) {
        _noAdsState = std::move(value);
    }

private:
    void OnQuenloInitialized();
    void OnAfterLevelLoad();
    void UpdateAddStates();
    void ShowOrHideBanner();
    void OnNoAdsChanged();
    void OnAdOpened(AdType type);
    void OnAdClosed(AdType type);
    void OnAdShowFailed(AdType type);
    void FinishRewardedVideo(bool failed);
    void UpdateAvailable(AdType type);
    void UpdateAvailable();
    void Refresh(const std::string& key);
    void ParseParams();
    float Now() const;
    void Unsubscribe();

    ::Tarnwick::MVVM::Runtime::ValueProvider<std::optional<std::string>> _rawParams{
        std::optional<std::string>("2;30;*")};
    ::Tarnwick::MVVM::Runtime::ValueProvider<bool> _noAdsState{false};
    IntegrationManager* _root = nullptr;
    std::shared_ptr<::Tarnwick::Core::Runtime::ServiceLocatorPattern::ServiceLocator> _integrators =
        std::make_shared<::Tarnwick::Core::Runtime::ServiceLocatorPattern::ServiceLocator>();
    std::vector<::Engine::Ref<AdsIntegrator>> _integratorList;
    InterstitialParams _params;
    std::map<std::string, bool> _availability;
    std::map<std::string, int> _trackers;
    bool _reachable = false;
    bool _sdkReady = false;
    bool _isShowingBanner = false;
    bool _rewarded = false;
    bool _isShowingInterstitial = false;
    bool _isRequestedShowingInterstitial = false;
    float _lastInterTime = -2147483648.0f;
    std::function<void(RewardedWatchResult)> _rewardedVideoCallback;
    std::vector<std::function<void()>> _unsubscribe;
    ::Engine::EventToken _rawParamsToken{};
    ::Engine::EventToken _initializedToken{};
    ::Engine::EventToken _afterLoadToken{};
};

}  // namespace Game::Scripts::Runtime::Integrations
