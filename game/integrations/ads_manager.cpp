#include "game/integrations/ads_manager.h"

#include "engine/core/time.h"
#include "game/timing/game_pause.h"

namespace Game::Scripts::Runtime::Integrations {

void AdsManager::Describe(::Engine::TypeBuilder<AdsManager>& t) {
    t.Field("_rawParams", &AdsManager::_rawParams).SerializeField();
    t.Field("_noAdsState", &AdsManager::_noAdsState).SerializeField();
}

void AdsManager::Init(IntegrationManager& root) {
    _root = &root;
}

void AdsManager::Start() {
    ParseParams();
    if (_rawParams.InPropertyMode())
        _rawParamsToken = _rawParams.VoidValueChanged().Add([this] { ParseParams(); });
}

void AdsManager::OnDestroy() {
    if (_rawParamsToken) _rawParams.VoidValueChanged().Remove(_rawParamsToken);
    // A full-screen ad never outlives its manager's pause.
    Level::GamePause::RemovePause(PauseKey);
}

void AdsManager::ParseParams() {
    (void)_params.TryParse(_rawParams.Value().value_or(""));
}

float AdsManager::Now() const {
    return static_cast<float>(::Engine::Time::time());
}

bool AdsManager::IsLocalPassInterstitial(const std::string& placement, std::string& errorResponse) const {
    errorResponse.clear();
    if (!ShouldShowIntersAndBanners()) return false;
    const int level = _root ? _root->LevelNumber() : 0;
    if (level < _params.MinInterLevel()) {
        errorResponse = LowLevelReason;
        return false;
    }
    if (_params.InterCooldown() > Now() - _lastInterTime) {
        errorResponse = CooldownReason;
        return false;
    }
    if (!_params.HasPlacement(placement)) {
        errorResponse = PlacementReason;
        return false;
    }
    return true;
}

bool AdsManager::IsInterstitialAvailable(const std::string& placement) const {
    return _service && _service->IsInterstitialAvailable(placement);
}

void AdsManager::TryToShowInterstitial(const std::string& placement) {
    IntegrationManager::Log("AdsManager: seconds since the last interstitial " +
                            std::to_string(Now() - _lastInterTime));
    std::string reason;
    if (IsLocalPassInterstitial(placement, reason)) {
        IntegrationManager::Log("AdsManager: showing an interstitial at " + placement);
        ShowInterstitial(placement);
    } else if (!reason.empty()) {
        IntegrationManager::Log("AdsManager: no interstitial: " + reason);
    }
}

void AdsManager::ShowInterstitial(const std::string& placement) {
    if (!ShouldShowIntersAndBanners()) return;
    if (!IsInterstitialAvailable(placement)) {
        IntegrationManager::Log("AdsManager: no interstitial ready at " + placement);
        return;
    }
    _isRequestedShowingInterstitial = true;
    onChangedInterState.Raise(true);
    _service->ShowInterstitialVideo(placement);
}

void AdsManager::ResetInterTimer() {
    _lastInterTime = Now();
}

void AdsManager::OnInterstitialOpened() {
    Level::GamePause::SetPause(PauseKey);
    _isShowingInterstitial = true;
    _isRequestedShowingInterstitial = false;
}

void AdsManager::OnInterstitialClosed() {
    _lastInterTime = Now();
    Level::GamePause::RemovePause(PauseKey);
    _isShowingInterstitial = false;
    _isRequestedShowingInterstitial = false;
    onChangedInterState.Raise(false);
}

void AdsManager::OnInterstitialShowFailed() {
    Level::GamePause::RemovePause(PauseKey);
    _isRequestedShowingInterstitial = false;
    onChangedInterState.Raise(false);
}

}  // namespace Game::Scripts::Runtime::Integrations
