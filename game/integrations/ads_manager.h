#pragma once
// AdsManager: the game's entry point to advertising, an integration module. It adds the game's
// interstitial rules to the advertising service behind it (AdsService): the no-ads flag, the remote
// minimum level, cooldown and placement list (InterstitialParams). The game pauses under one key
// while a full-screen ad shows. Without a service nothing is ever available, and the level flow
// treats a missing manager as "no interstitial".
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/base/event.h"
#include "engine/core/type.h"
#include "game/integrations/integration_manager.h"
#include "game/integrations/remote_params.h"
#include "studio/mvvm/value_provider.h"

namespace Game::Scripts::Runtime::Integrations {

// What the manager needs of the publisher's advertising facade.
class AdsService {
public:
    virtual ~AdsService() = default;
    virtual bool IsInterstitialAvailable(const std::string& placement) const = 0;
    virtual void ShowInterstitialVideo(const std::string& placement) = 0;
};

class AdsManager : public IntegrationModule {
    ENGINE_TYPE(AdsManager, IntegrationModule, "Game.Scripts.Runtime.Integrations.AdsManager", "Game.Scripts")

public:
    static constexpr const char* PauseKey = "AdsManager";
    static constexpr const char* LowLevelReason = "level below the interstitial minimum";
    static constexpr const char* CooldownReason = "interstitial cooldown";
    static constexpr const char* PlacementReason = "placement not in the interstitial list";

    void Init(IntegrationManager& root) override;
    void Start() override;
    void OnDestroy() override;

    bool ShouldShowIntersAndBanners() const { return !_noAdsState.Value(); }
    bool IsLocalPassInterstitial(const std::string& placement, std::string& errorResponse) const;
    bool IsLocalPassInterstitial(const std::string& placement) const {
        std::string ignored;
        return IsLocalPassInterstitial(placement, ignored);
    }
    // Whether the service has an interstitial ready for the placement.
    bool IsInterstitialAvailable(const std::string& placement) const;
    void TryToShowInterstitial(const std::string& placement);
    void ShowInterstitial(const std::string& placement);
    void ResetInterTimer();

    // The service's interstitial events.
    void OnInterstitialOpened();
    void OnInterstitialClosed();
    void OnInterstitialShowFailed();

    float LastInterTime() const { return _lastInterTime; }
    bool IsShowingInterstitial() const { return _isShowingInterstitial; }
    bool IsRequestedShowingInterstitial() const { return _isRequestedShowingInterstitial; }
    const InterstitialParams& Params() const { return _params; }
    ::Engine::Event<bool> onChangedInterState;

    void set_Service(std::shared_ptr<AdsService> service) { _service = std::move(service); }
    void set_RawParams(::Tarnwick::MVVM::Runtime::ValueProvider<std::optional<std::string>> value) {
        _rawParams = std::move(value);
    }
    void set_NoAdsState(::Tarnwick::MVVM::Runtime::ValueProvider<bool> value) {
        _noAdsState = std::move(value);
    }

private:
    void ParseParams();
    float Now() const;

    ::Tarnwick::MVVM::Runtime::ValueProvider<std::optional<std::string>> _rawParams{
        std::optional<std::string>("2;30;*")};
    ::Tarnwick::MVVM::Runtime::ValueProvider<bool> _noAdsState{false};
    IntegrationManager* _root = nullptr;
    std::shared_ptr<AdsService> _service;
    InterstitialParams _params;
    float _lastInterTime = -2147483648.0f;
    bool _isShowingInterstitial = false;
    bool _isRequestedShowingInterstitial = false;
    ::Engine::EventToken _rawParamsToken{};
};

}  // namespace Game::Scripts::Runtime::Integrations
