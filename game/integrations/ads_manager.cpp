/*
 * Connects the publisher's ad facade to the game's own rules and state. Init waits for the SDK;
 * OnQuenloInitialized then locks the tracked types and subscribes to ad events, and the first
 * level load after that lifts the lock and shows or hides the banner. A show request passes local
 * checks, records itself as pending and goes to the facade, whose open, close and failure events
 * drive the pause, the flags and the interstitial timer. Availability is a cached map that the
 * refresh methods rewrite before raising one shared event. Handlers capture this, so Unsubscribe
 * must run before the object goes.
 */
#include "game/integrations/ads_manager.h"

#include <algorithm>

#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/network_reachability.h"
#include "engine/core/text/string_util.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "game/integrations/integration_components.h"
#include "game/timing/game_pause.h"
#include "publisher-sdk/advertising/quenlo_advertising.h"
#include "publisher-sdk/core/app_utility.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/web_presenter.h"
#include "publisher-sdk/privacy/quenlo_privacy_policy.h"
#include "studio/components/safe_area_fitter.h"
#include "studio/scene-management/world_graph_manager.h"

namespace Game::Scripts::Runtime::Integrations {

namespace Ads = ::QuenloSDK::Module::Advertising;
namespace Sdk = ::QuenloSDK::Module::Core;
using Facade = Ads::QuenloAdvertising;
using ::Tarnwick::SceneManagement::Runtime::WorldGraphManager;

namespace {
// The start-up lock and its release both walk this list, so a type added here is locked and
// unlocked as a pair under StartUpReason.
constexpr AdType Tracked[] = {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner};

// A show the SDK refuses without any ad event: nothing else would end the request.
bool RefusedAtOnce(Ads::AdActionResultType result) {
    return result == Ads::AdActionResultType::NotAvailable || result == Ads::AdActionResultType::NoInternet;
}

// Runs the action one frame after it is started (stops with its host).
::Engine::Routine FrameLater(std::function<void()> action) {
    // The action is a by-value coroutine parameter, so it lives in the coroutine frame and a
    // temporary lambda passed in survives this suspension.
    co_await ::Engine::NextFrame{};
    action();
}
}  // namespace

void AdsIntegrator::ColledGDPRConcentValues(bool& value, std::string& tcf) {
    tcf = Sdk::AppUtility().GetCachedStringValue(TcfKey);
    auto consent = ::QuenloSDK::Module::PrivacyPolicy::QuenloPrivacyPolicy::ConsentManager();
    // The null test comes first, so a missing consent manager gives true without being
    // dereferenced.
    value = !consent || !consent->IsUserConsentMutable();
}

void AdsManager::Describe(::Engine::TypeBuilder<AdsManager>& t) {
    t.Field("_rawParams", &AdsManager::_rawParams).SerializeField();
    t.Field("_noAdsState", &AdsManager::_noAdsState).SerializeField();
}

namespace {
::Engine::Event<>& RewardedVideoChanged() {
    // The event is held through Statics, so every AdsManager shares one. The file-local accessor
    // returns the Event that can be raised, while the public one exposes only the EventSink.
    struct Slot {
        std::shared_ptr<::Engine::Event<>> event = std::make_shared<::Engine::Event<>>();
    };
    return *::Engine::Statics::Instance<Slot>().event;
}
}  // namespace

::Engine::EventSink<>& AdsManager::sOnRewardedVideoChanged() {
    return RewardedVideoChanged();
}

void AdsManager::Init(IntegrationManager& root) {
    _root = &root;
    // Each Init starts with a new locator, because a type can be registered only once: two child
    // integrators of the same class make Register throw.
    _integrators = std::make_shared<::Tarnwick::Core::Runtime::ServiceLocatorPattern::ServiceLocator>();
    auto integrators = GetComponentsInChildren<AdsIntegrator>(false);
    // Sibling order becomes the start order of the integrators. The sort is stable, so equal
    // indices, possible under different parents, keep the order in which the children were found.
    std::stable_sort(integrators.begin(), integrators.end(), [](const auto& a, const auto& b) {
        return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    _integratorList.clear();
    for (const auto& integrator : integrators)
        if (integrator) {
            _integratorList.push_back(integrator);
            _integrators->Register(integrator->GetType(),
                                   ::Tarnwick::Core::Runtime::ServiceLocatorPattern::BoxService(integrator));
        }
    // Interstitials and banners stay off until OnQuenloInitialized has read the no-ads flag.
    // Rewarded videos are not subject to that flag, so their loading is switched on at once.
    Facade::SetAdLoadingStatus(AdType::Banner, false);
    Facade::SetAdLoadingStatus(AdType::Interstitial, false);
    Facade::SetAdLoadingStatus(AdType::RewardedVideo, true);
    // The token is kept in a member so that Unsubscribe can drop the wait if the manager is
    // destroyed before the SDK is ready.
    AfterQuenloInitialized(_initializedToken, [this] { OnQuenloInitialized(); });
}

void AdsManager::OnQuenloInitialized() {
    _sdkReady = true;
    for (AdType type : Tracked) Facade::LockAd(type, StartUpReason);
    // Pairs every Add with a stored Remove. The inner capture binds to the facade's event itself,
    // not to the local parameter, so the remover still works after this lambda has returned.
    auto watch = [this](::Engine::EventSink<AdType>& event, void (AdsManager::*handler)(AdType)) {
        const auto token = event.Add([this, handler](AdType type) { (this->*handler)(type); });
        _unsubscribe.push_back([&event, token] { event.Remove(token); });
    };
    watch(Facade::OnAdOpened(), &AdsManager::OnAdOpened);
    watch(Facade::OnAdClosed(), &AdsManager::OnAdClosed);
    // UpdateAvailable is overloaded; the handler parameter's type picks the overload that takes an
    // AdType.
    watch(Facade::OnAdLoaded(), &AdsManager::UpdateAvailable);
    watch(Facade::OnAdShowFailed(), &AdsManager::OnAdShowFailed);
    // The reward is only noted here. The caller hears of it when the ad closes, where
    // FinishRewardedVideo turns the flag into a result.
    const auto rewarded = Facade::OnRewardedVideoAdRewarded().Add([this] { _rewarded = true; });
    _unsubscribe.push_back([rewarded] { Facade::OnRewardedVideoAdRewarded().Remove(rewarded); });
    // Kept in its own token rather than in _unsubscribe, because the handler removes itself on its
    // first call.
    _afterLoadToken = WorldGraphManager::Level().AfterLoad().Add(
        [this](const ::Engine::Ref<WorldGraphManager>&,
               const ::Engine::Ref<::Tarnwick::SceneManagement::Runtime::SceneHandle>&,
               ::Engine::Scene) { OnAfterLevelLoad(); });

    // The banner is locked while the web view is shown, under a separate reason from the start-up
    // and no-ads locks. The remover holds the shared pointer, which keeps the view alive until its
    // handlers are gone.
    if (auto view = std::dynamic_pointer_cast<Sdk::IWebView>(Sdk::Quenlo::WebPresenter())) {
        const auto showed = view->OnShowed().Add([] { Facade::LockAd(AdType::Banner, WebPresenterReason); });
        const auto closed =
            view->OnClosed().Add([] { Facade::UnlockAd(AdType::Banner, WebPresenterReason); });
        _unsubscribe.push_back([view, showed, closed] {
            view->OnShowed().Remove(showed);
            view->OnClosed().Remove(closed);
        });
    }
    if (_noAdsState.InPropertyMode()) {
        const auto token = _noAdsState.VoidValueChanged().Add([this] { OnNoAdsChanged(); });
        _unsubscribe.push_back([this, token] { _noAdsState.VoidValueChanged().Remove(token); });
    }
    UpdateAddStates();
    UpdateAvailable();
    if (ShouldShowIntersAndBanners()) {
        Facade::SetAdLoadingStatus(AdType::Interstitial, true);
        Facade::SetAdLoadingStatus(AdType::Banner, true);
    }
    // Integrators start last, once the locks, the event handlers and the first availability pass
    // are in place.
    for (const auto& integrator : _integratorList)
        if (integrator) integrator->InitializeIntegrator(*this);
}

void AdsManager::OnAfterLevelLoad() {
    // Runs for one level load only: it unsubscribes itself, and the zeroed token tells Unsubscribe
    // that nothing is left to remove.
    if (_afterLoadToken) WorldGraphManager::Level().AfterLoad().Remove(_afterLoadToken);
    _afterLoadToken = 0;
    for (AdType type : Tracked) Facade::UnlockAd(type, StartUpReason);
    ShowOrHideBanner();
}

// Applies the current no-ads flag to the locks and can be repeated at will. Rewarded videos are
// left out, so they stay on offer to players with the flag set.
void AdsManager::UpdateAddStates() {
    for (AdType type : {AdType::Banner, AdType::Interstitial}) {
        if (ShouldShowIntersAndBanners())
            Facade::UnlockAd(type, NoAdsReason);
        else
            Facade::LockAd(type, NoAdsReason);
    }
}

void AdsManager::ShowOrHideBanner() {
    if (ShouldShowIntersAndBanners())
        Facade::DisplayBanner(BannerPlacement, {});
    else
        Facade::HideBanner({});
}

void AdsManager::OnNoAdsChanged() {
    // Locks change before the banner call, so when the flag clears, the banner's no-ads lock is
    // already lifted by the time it is displayed.
    UpdateAddStates();
    ShowOrHideBanner();
}

void AdsManager::Start() {
    ParseParams();
    if (_rawParams.InPropertyMode())
        _rawParamsToken = _rawParams.VoidValueChanged().Add([this] { ParseParams(); });
}

void AdsManager::Update() {
    const bool reachable = ::Engine::Network::IsReachable();
    // _reachable starts false, so the first frame with a connection counts as a change too.
    // Storing the new value before starting the coroutine gives one refresh per change instead of
    // one per frame.
    if (reachable != _reachable) {
        _reachable = reachable;
        StartCoroutine(FrameLater([this] { UpdateAvailable(); }));
    }
}

void AdsManager::OnApplicationFocus(bool focus) {
    if (focus) UpdateAvailable();
}

void AdsManager::Unsubscribe() {
    // A zero token means never subscribed or already removed. Zeroing the tokens and clearing the
    // list makes a second call do nothing.
    if (_initializedToken) Sdk::Quenlo::OnInitialized().Remove(_initializedToken);
    if (_afterLoadToken) WorldGraphManager::Level().AfterLoad().Remove(_afterLoadToken);
    if (_rawParamsToken) _rawParams.VoidValueChanged().Remove(_rawParamsToken);
    _initializedToken = _afterLoadToken = _rawParamsToken = 0;
    for (auto& remove : _unsubscribe) remove();
    _unsubscribe.clear();
}

void AdsManager::OnDestroy() {
    Unsubscribe();
    // A full-screen ad never outlives its manager's pause.
    Level::GamePause::RemovePause(PauseKey);
}

// The parse result is ignored. On a new manager, a rule string that cannot be parsed, such as
// "not;rules", leaves the default rules in force.
void AdsManager::ParseParams() {
    (void)_params.TryParse(_rawParams.Value().value_or(""));
}

float AdsManager::Now() const {
    return static_cast<float>(::Engine::Time::time());
}

// Applies the game's rules without asking the SDK; the first rule that fails supplies the reason.
// With "1;10;end" at level 2, placement "fail" passes the level and the cooldown and is refused by
// the placement list. The no-ads refusal leaves the reason empty, which keeps
// TryToShowInterstitial from logging it.
bool AdsManager::IsLocalPassInterstitial(const std::string& placement, std::string& errorResponse) const {
    errorResponse.clear();
    if (!ShouldShowIntersAndBanners()) return false;
    const int level = _root ? _root->LevelNumber() : 0;
    if (level < _params.MinInterLevel()) {
        errorResponse = LowLevelReason;
        return false;
    }
    // With a cooldown of 30 and the last ad at 100, time 129 is refused (30 > 29) and 130 passes
    // (30 > 30 is false). The timer starts about two billion seconds in the past, so the first ad
    // is never held back.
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
    return Facade::IsAdAvailable(AdType::Interstitial, placement);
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

// Checks the no-ads flag and SDK readiness but not level, cooldown or placement; those rules apply
// only through TryToShowInterstitial.
void AdsManager::ShowInterstitial(const std::string& placement) {
    if (!ShouldShowIntersAndBanners()) return;
    if (!IsInterstitialAvailable(placement)) {
        IntegrationManager::Log("AdsManager: no interstitial ready at " + placement);
        return;
    }
    // Set before the facade call, so a refusal answered inside that call finds the request flag,
    // and listeners see true before false.
    _isRequestedShowingInterstitial = true;
    onChangedInterState.Raise(true);
    Facade::ShowInterstitialVideo(placement, [this](Ads::AdActionResultType result) {
        if (RefusedAtOnce(result) && _isRequestedShowingInterstitial && !_isShowingInterstitial)
            OnAdShowFailed(AdType::Interstitial);
    });
}

void AdsManager::ResetInterTimer() {
    _lastInterTime = Now();
}

void AdsManager::OnAdOpened(AdType type) {
    switch (type) {
        case AdType::RewardedVideo:
            Level::GamePause::SetPause(PauseKey);
            break;
        case AdType::Interstitial:
            IntegrationManager::Log("AdsManager: interstitial opened");
            Level::GamePause::SetPause(PauseKey);
            _isShowingInterstitial = true;
            _isRequestedShowingInterstitial = false;
            break;
        case AdType::Banner:
            _isShowingBanner = true;
            ::Tarnwick::Components::Runtime::SafeAreaFitter::set_IsUpdateBottomArea(true);
            break;
        default:
            break;
    }
}

void AdsManager::OnAdClosed(AdType type) {
    switch (type) {
        case AdType::RewardedVideo:
            FinishRewardedVideo(false);
            break;
        case AdType::Interstitial:
            IntegrationManager::Log("AdsManager: interstitial closed");
            // The cooldown runs from the close, so the time spent watching does not count towards
            // it.
            _lastInterTime = Now();
            Level::GamePause::RemovePause(PauseKey);
            _isShowingInterstitial = false;
            _isRequestedShowingInterstitial = false;
            onChangedInterState.Raise(false);
            break;
        case AdType::Banner:
            _isShowingBanner = false;
            ::Tarnwick::Components::Runtime::SafeAreaFitter::set_IsUpdateBottomArea(false);
            break;
        default:
            break;
    }
    // Runs for a closed ad of any type, a frame after the close event.
    StartCoroutine(FrameLater([this] { UpdateAddStates(); }));
}

// Ends a show that did not happen. A failed interstitial leaves _lastInterTime alone and so starts
// no cooldown, whereas a failed rewarded video restarts it through FinishRewardedVideo.
void AdsManager::OnAdShowFailed(AdType type) {
    if (type == AdType::RewardedVideo) {
        FinishRewardedVideo(true);
    } else if (type == AdType::Interstitial) {
        IntegrationManager::Log("AdsManager: interstitial failed to show");
        Level::GamePause::RemovePause(PauseKey);
        _isRequestedShowingInterstitial = false;
        onChangedInterState.Raise(false);
    }
    UpdateAvailable();
}

// The placement must be tracked first: an untracked key reads as unavailable and the request ends
// there. On either early return onCompleted is not called.
void AdsManager::ShowRewardedVideo(const std::string& placement,
                                   std::function<void(RewardedWatchResult)> onCompleted) {
    if (_rewardedVideoCallback) {
        IntegrationManager::Log(PendingRewardedMessage);
        return;
    }
    if (!IsTrackedAdAvailable(placement, AdType::RewardedVideo)) return;
    // Stored before the facade call, because a refusal can arrive before that call returns and is
    // acted on only while a callback is pending.
    _rewardedVideoCallback = std::move(onCompleted);
    Facade::ShowRewardVideo(placement, [this](Ads::AdActionResultType result) {
        if (RefusedAtOnce(result) && _rewardedVideoCallback) FinishRewardedVideo(true);
    });
}

// Close, failure and refusal all end here. Failure outranks the reward flag; without it, a close
// after the reward event gives Success and a close before it gives Cancelled. Restarting the
// interstitial timer keeps one from following straight after the video.
void AdsManager::FinishRewardedVideo(bool failed) {
    _lastInterTime = Now();
    Level::GamePause::RemovePause(PauseKey);
    auto callback = std::move(_rewardedVideoCallback);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly;
    // HasPendingRewardedVideo then reads false while the callback runs.
    _rewardedVideoCallback = nullptr;
    if (callback)
        callback(failed      ? RewardedWatchResult::Failed
                 : _rewarded ? RewardedWatchResult::Success
                             : RewardedWatchResult::Cancelled);
    _rewarded = false;
    ResetRewardedVideoCallback();
    UpdateAvailable(AdType::RewardedVideo);
}

void AdsManager::ResetRewardedVideoCallback() {
    _rewardedVideoCallback = nullptr;
    IntegrationManager::Log(ResetRewardedMessage);
}

// Joins type and placement, as in "RewardedVideo.revive". UpdateAvailable splits at the dot and
// reads only the second piece as the placement, so a placement must not contain a dot.
std::string AdsManager::AdAvailableKey(const std::string& placement, AdType adType) {
    return ::Engine::Enum::ToString(adType) + "." + placement;
}

// The first registration of a key creates its entry; later ones only raise the count. An empty
// callback still counts but subscribes to nothing. A real one is also called at once, so a button
// can set its starting state.
void AdsManager::TrackAdAvailabilityChange(const std::string& placement, AdType adType,
                                           const ChangedCallback& changed) {
    const std::string key = AdAvailableKey(placement, adType);
    if (!_trackers.count(key)) {
        _availability[key] = _sdkReady && Facade::IsAdAvailable(AdType::RewardedVideo, placement);
        _trackers[key] = 0;
    }
    ++_trackers[key];
    if (!changed) return;
    sOnRewardedVideoChanged().Add(changed);
    changed();
}

void AdsManager::StopTrackAdAvailabilityChange(const std::string& placement, AdType adType,
                                               const ChangedCallback& changed) {
    const std::string key = AdAvailableKey(placement, adType);
    auto it = _trackers.find(key);
    // An unknown key returns before the shared event is touched. Otherwise the count falls, and at
    // zero both maps drop the key: two trackers go 2, 1 (kept), 0 (erased).
    if (it == _trackers.end()) return;
    --it->second;
    sOnRewardedVideoChanged().Remove(changed);
    if (it->second <= 0) {
        _trackers.erase(it);
        _availability.erase(key);
    }
}

bool AdsManager::IsTrackedAdAvailable(const std::string& placement, AdType adType) const {
    auto it = _availability.find(AdAvailableKey(placement, adType));
    return it != _availability.end() && it->second;
}

bool AdsManager::IsTrackedAdContains(const std::string& placement, AdType adType) const {
    return _availability.count(AdAvailableKey(placement, adType)) != 0;
}

void AdsManager::UpdateAvailable(AdType type) {
    const std::string name = ::Engine::Enum::ToString(type);
    for (auto& [key, available] : _availability) {
        const auto pieces = ::Engine::Split(key, '.', ::Engine::SplitOptions::RemoveEmptyEntries);
        if (pieces.size() < 2 || pieces[0] != name) continue;
        available = _sdkReady && Facade::IsAdAvailable(type, pieces[1]);
    }
    // Raised after the loop, even when no value changed, so handlers see a fully updated map and
    // may add or remove trackers without disturbing the iteration.
    RewardedVideoChanged().Raise();
}

void AdsManager::UpdateAvailable() {
    for (auto& [key, available] : _availability) {
        const auto pieces = ::Engine::Split(key, '.', ::Engine::SplitOptions::RemoveEmptyEntries);
        AdType type = AdType::None;
        // An entry whose type name does not parse keeps its previous value.
        if (pieces.size() < 2 || !::Engine::Enum::TryParse(pieces[0], type)) continue;
        available = _sdkReady && Facade::IsAdAvailable(type, pieces[1]);
    }
    RewardedVideoChanged().Raise();
}

}  // namespace Game::Scripts::Runtime::Integrations
