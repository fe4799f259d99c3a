/*
 * Routes ad requests to the mediation or cross-promotion source and relays what those sources
 * report. Initialize subscribes to each configured source before starting it; from then on a
 * source event goes to analytics and, for most steps, on to the manager's own event. Banner state
 * converges in UpdateBannerVisibility, which is rerun when a banner loads, a banner lock changes
 * or a cross-promotion banner has been hidden, and which compares the wanted flag with the locks
 * and the active source. A timed routine moves the banner from cross-promotion to mediation, and
 * full-screen ads lock the banner while they run.
 */
#include "publisher-sdk/advertising/advertising_manager.h"

#include <algorithm>

#include "engine/core/network_reachability.h"
#include "engine/core/waits.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/routine_utility.h"

namespace QuenloSDK::Module::Advertising {

namespace Core = ::QuenloSDK::Module::Core;
namespace Analytics = ::QuenloSDK::Module::Analytics;

void AdvertisingManager::Describe(::Engine::TypeBuilder<AdvertisingManager>& t) {
    t.Implements<IAdvertisingManager>();
}

// Creates an empty lock list for each of the four types. The entries matter even when empty:
// IsAdTypeAvailable rejects a type without a list, and LockAd and UnlockAd ignore it.
AdvertisingManager::AdvertisingManager() {
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo, AdType::InGameAds})
        _lockAdReasons[type];
}

// The handlers capture a raw this, so they have to be removed before the object goes. This runs in
// the destructor body, while the shared pointers to the sources, and with them the sinks, are
// still held.
AdvertisingManager::~AdvertisingManager() {
    UnsubscribeAll();
    StopSwapRoutine();
}

void AdvertisingManager::UnsubscribeAll() {
    for (auto& [event, token] : _subscriptions) event->Remove(token);
    _subscriptions.clear();
}

// Resolved on first use and then cached. A failed lookup is not remembered, so the next call tries
// again; callers have to handle null.
Core::AdvertisingSettings* AdvertisingManager::Settings() {
    if (!_advertisingSettings)
        _advertisingSettings = Core::Quenlo::ServiceLocator()->Resolve<Core::AdvertisingSettings>();
    return _advertisingSettings.get();
}

Core::IRoutineRunner* AdvertisingManager::Runner() {
    if (!_routineRunner) _routineRunner = Core::Quenlo::ServiceLocator()->Resolve<Core::IRoutineRunner>();
    return _routineRunner.get();
}

// Looks the source up again on later calls for as long as the locator returns null, so it can be
// registered after this manager was created.
std::shared_ptr<IMediationAdsManager> AdvertisingManager::MediationAdsManager() {
    if (!_mediationAdsManager)
        _mediationAdsManager = Core::Quenlo::ServiceLocator()->Resolve<IMediationAdsManager>();
    return _mediationAdsManager;
}

std::shared_ptr<ICrossPromoAdsManager> AdvertisingManager::CrossPromoAdsManager() {
    if (!_crossPromoAdsManager)
        _crossPromoAdsManager = Core::Quenlo::ServiceLocator()->Resolve<ICrossPromoAdsManager>();
    return _crossPromoAdsManager;
}

// Null when the parameters belong to another kind of source. The handlers then leave out analytics
// but still raise the manager's event.
const IMediationAdActionParams* AdvertisingManager::AsMediation(
    const std::shared_ptr<IAdActionParams>& p) const {
    return dynamic_cast<const IMediationAdActionParams*>(p.get());
}
const ICrossPromoAdActionParams* AdvertisingManager::AsCrossPromo(
    const std::shared_ptr<IAdActionParams>& p) const {
    return dynamic_cast<const ICrossPromoAdActionParams*>(p.get());
}

::Engine::Routine AdvertisingManager::Initialize() {
    // Keeps the manager alive while the coroutine is suspended, and requires that a shared pointer
    // already owns it; otherwise shared_from_this throws.
    auto self = shared_from_this();
    auto locator = Core::Quenlo::ServiceLocator();
    // Done before either source is initialized, so that they start with the active module list
    // already in place.
    if (auto* settings = Settings()) settings->ActiveLoadingAdModules = settings->LoadingAdModules();
    _mediationAdsSettings = locator->Resolve<IMediationAdsSettings>();
    _crossPromoAdsSettings = locator->Resolve<ICrossPromoAdsSettings>();
    // Both the settings and the manager have to resolve. With no settings, the && stops before
    // MediationAdsManager() is called and the source is left alone.
    if (_mediationAdsSettings && MediationAdsManager()) {
        _analyticsMediationAds = locator->Resolve<Analytics::IAnalyticsMediationAdsService>();
        // Subscribing comes before Initialize() so that events raised during start-up are reported
        // too, and after the analytics lookup so that the first of them finds the service.
        SubscribeMediation(*_mediationAdsManager);
        co_await _mediationAdsManager->Initialize();
    }
    if (_crossPromoAdsSettings && CrossPromoAdsManager()) {
        _analyticsCrossPromoAds = locator->Resolve<Analytics::IAnalyticsCrossPromoAdsService>();
        SubscribeCrossPromo(*_crossPromoAdsManager);
        co_await _crossPromoAdsManager->Initialize();
    }
    ::Engine::WaitUntil sources{[this] {
        // A source whose pointer is still null counts as ready, so a build with just one source
        // does not wait for the other.
        const bool mediation = !_mediationAdsManager || _mediationAdsManager->IsInitialized();
        const bool crossPromo = !_crossPromoAdsManager || _crossPromoAdsManager->IsInitialized();
        return mediation && crossPromo;
    }};
    co_await sources;
    _onInitialized.Raise(Core::InitializationStatus::Success);
    _isInitialized = true;
}

void AdvertisingManager::SubscribeMediation(IAdsManager& source) {
    // Registers the handler and stores the sink with its token, which is what UnsubscribeAll needs
    // later. The lambda passes the manager as an argument, so the handlers themselves capture
    // nothing.
    auto add = [this](AdSourceEventSink& event, auto handler) {
        _subscriptions.emplace_back(
            &event, event.Add([this, handler](IAdsManager&, const std::shared_ptr<IAdActionParams>& p) {
                handler(*this, p, AsMediation(p));
            }));
    };
    using P = const std::shared_ptr<IAdActionParams>&;
    using M = const IMediationAdActionParams*;
    add(source.OnAdRequest(), [](AdvertisingManager& m, P p, M mp) {
        if (m._analyticsMediationAds && mp) m._analyticsMediationAds->SendAdRequested(*mp);
        m._onAdRequest(p);
    });
    add(source.OnAdRespond(), [](AdvertisingManager& m, P p, M mp) {
        // Only Error and Success are reported for a response; other results still reach the
        // manager's event below.
        if (m._analyticsMediationAds && mp) {
            if (p->ActionResultType() == AdActionResultType::Error)
                m._analyticsMediationAds->SendAdLoadFailed(*mp);
            if (p->ActionResultType() == AdActionResultType::Success)
                m._analyticsMediationAds->SendAdLoaded(*mp);
        }
        m._onAdRespond(p);
        // A newly loaded banner may be one that was asked for earlier, so the visibility is worked
        // out again. If no banner is wanted, this leads to the hide branch instead.
        if (p->GetAdType() == AdType::Banner && p->ActionResultType() == AdActionResultType::Success)
            m.UpdateBannerVisibility(m.GetPlacementForAdType(AdType::Banner), nullptr);
    });
    add(source.OnAdTryShow(), [](AdvertisingManager& m, P p, M mp) {
        if (m._analyticsMediationAds && mp) m._analyticsMediationAds->SendAdTryShow(*mp);
        m._onAdTryShow(p);
    });
    add(source.OnAdOpened(), [](AdvertisingManager& m, P p, M mp) {
        // Has to come before the analytics below: if a cross-promotion banner is showing, this
        // sets _skipBannerVisibilityEvent, which the Success case then reads.
        if (p->GetAdType() == AdType::Banner) m.HideCrossPromoBannerIfNeeded(true);
        if (m._analyticsMediationAds && mp) {
            switch (p->ActionResultType()) {
                case AdActionResultType::Error:
                case AdActionResultType::NoInternet:
                case AdActionResultType::NotAvailable:
                    m._analyticsMediationAds->SendAdShowFailed(*mp);
                    break;
                case AdActionResultType::Success:
                    // A mediation banner that replaces a visible cross-promotion banner is a
                    // continuation, not a new show, so SendAdShow is left out once and the flag is
                    // used up.
                    if (p->GetAdType() == AdType::Banner && m._skipBannerVisibilityEvent)
                        m._skipBannerVisibilityEvent = false;
                    else
                        m._analyticsMediationAds->SendAdShow(*mp);
                    break;
                default:
                    break;
            }
        }
        m._onAdOpened(p);
    });
    add(source.OnAdClicked(), [](AdvertisingManager& m, P p, M mp) {
        if (m._analyticsMediationAds && mp) m._analyticsMediationAds->SendAdClicked(*mp);
        m._onAdClicked(p);
    });
    add(source.OnAdNeeded(), [](AdvertisingManager& m, P p, M mp) {
        if (m._analyticsMediationAds && mp) m._analyticsMediationAds->SendAdNeeded(*mp);
        m._onAdNeeded(p);
    });
    // Goes to analytics alone; the manager has no impression event to raise.
    add(source.OnAdImpression(), [](AdvertisingManager& m, P, M mp) {
        if (m._analyticsMediationAds && mp) m._analyticsMediationAds->SendAdImpressionReceived(*mp);
    });
    add(source.OnAdsFullyWatch(), [](AdvertisingManager& m, P p, M mp) {
        if (m._analyticsMediationAds && mp) m._analyticsMediationAds->SendAdFullyWatched(*mp);
        m._onAdsFullyWatch(p);
    });
    add(source.OnAdClosed(), [](AdvertisingManager& m, P p, M mp) {
        if (m._analyticsMediationAds && mp) m._analyticsMediationAds->SendAdClosed(*mp);
        m._onAdClosed(p);
    });
}

void AdvertisingManager::SubscribeCrossPromo(ICrossPromoAdsManager& source) {
    auto add = [this](AdSourceEventSink& event, auto handler) {
        _subscriptions.emplace_back(
            &event, event.Add([this, handler](IAdsManager&, const std::shared_ptr<IAdActionParams>& p) {
                handler(*this, p, AsCrossPromo(p));
            }));
    };
    using P = const std::shared_ptr<IAdActionParams>&;
    using C = const ICrossPromoAdActionParams*;
    // Shared by the impression and data-refreshed events, so a refresh of the ad's content counts
    // as a new show and a new impression.
    auto impression = [](AdvertisingManager& m, P, C cp) {
        if (!m._analyticsCrossPromoAds || !cp) return;
        m._analyticsCrossPromoAds->SendAdShow(*cp);
        m._analyticsCrossPromoAds->SendAdImpressionReceived(*cp);
    };
    add(source.OnAdRequest(), [](AdvertisingManager& m, P p, C) { m._onAdRequest(p); });
    add(source.OnAdRespond(), [](AdvertisingManager& m, P p, C) {
        m._onAdRespond(p);
        if (p->GetAdType() == AdType::Banner && p->ActionResultType() == AdActionResultType::Success)
            m.UpdateBannerVisibility(m.GetPlacementForAdType(AdType::Banner), nullptr);
    });
    add(source.OnAdTryShow(), [](AdvertisingManager& m, P p, C) { m._onAdTryShow(p); });
    add(source.OnAdOpened(), [](AdvertisingManager& m, P p, C cp) {
        // A successful open is reported as a visibility change; SendAdShow is sent by the
        // impression handler above.
        if (m._analyticsCrossPromoAds && cp) {
            if (p->ActionResultType() == AdActionResultType::Success)
                m._analyticsCrossPromoAds->SendAdVisibilityChanged(*cp, true);
            if (p->ActionResultType() == AdActionResultType::Error)
                m._analyticsCrossPromoAds->SendAdPlayError(*cp);
        }
        m._onAdOpened(p);
    });
    add(source.OnAdClicked(), [](AdvertisingManager& m, P p, C cp) {
        if (m._analyticsCrossPromoAds && cp) m._analyticsCrossPromoAds->SendAdClicked(*cp);
        m._onAdClicked(p);
    });
    add(source.OnAdNeeded(), [](AdvertisingManager& m, P p, C) { m._onAdNeeded(p); });
    add(source.OnAdImpression(), impression);
    add(source.OnAdDataRefreshed(), impression);
    add(source.OnAdLoadingTimeout(), [](AdvertisingManager& m, P, C cp) {
        if (m._analyticsCrossPromoAds && cp) m._analyticsCrossPromoAds->SendAdLoadingTimeout(*cp);
    });
    add(source.OnAdsFullyWatch(), [](AdvertisingManager& m, P p, C) { m._onAdsFullyWatch(p); });
    add(source.OnAdClosed(), [](AdvertisingManager& m, P p, C cp) {
        if (m._analyticsCrossPromoAds && cp) {
            m._analyticsCrossPromoAds->SendAdClosed(*cp);
            // During a hand-over the mediation banner has already opened, so the close is not
            // reported as the banner disappearing. With WasBannerShown() true and the flag set,
            // SendAdClosed is sent but the visibility change is not. An ordinary hide sends both.
            const bool skip = m._crossPromoAdsManager && m._crossPromoAdsManager->WasBannerShown() &&
                              m._skipBannerVisibilityEvent;
            if (p->GetAdType() == AdType::Banner && !skip)
                m._analyticsCrossPromoAds->SendAdVisibilityChanged(*cp, false);
        }
        m._onAdClosed(p);
    });
}

// Asks the two mediation controllers only. Without a mediation source the answer is false.
bool AdvertisingManager::IsFullScreenAdShowing() {
    auto mediation = MediationAdsManager();
    if (!mediation) return false;
    auto* inter = mediation->InterstitialController();
    auto* rewarded = mediation->RewardedVideoController();
    return (inter && inter->IsShowing()) || (rewarded && rewarded->IsShowing());
}

bool AdvertisingManager::IsBannerShowing() {
    auto* source = GetShowingAdsManagerForAdType(AdType::Banner);
    return source != nullptr;
}

// Picks the source that should serve a type now, whether or not it is showing anything. The raw
// pointer stays valid after the local shared pointers are gone because the members hold the same
// objects.
IAdsManager* AdvertisingManager::GetActiveAdsManagerForAdType(AdType adType) {
    auto mediation = MediationAdsManager();
    auto crossPromo = CrossPromoAdsManager();
    switch (adType) {
        case AdType::RewardedVideo:
        case AdType::Interstitial:
            return mediation.get();
        case AdType::InGameAds:
            return crossPromo.get();
        case AdType::Banner:
            // Cross-promotion comes first until its banner has had its time, and again whenever
            // the network is down. For example, with WasBannerShown() true it is still chosen
            // offline, but online the choice passes to mediation below. If its banners are
            // disabled, mediation is returned here, which may be null.
            if (crossPromo && (!crossPromo->WasBannerShown() || !::Engine::Network::IsReachable()))
                return crossPromo->IsAdTypeEnabled(AdType::Banner)
                           ? static_cast<IAdsManager*>(crossPromo.get())
                           : mediation.get();
            // Reached when cross-promotion has had its turn and the network is up, or when there
            // is no such source. Mediation with banners disabled gives the banner back to
            // cross-promotion, or null if that is missing.
            if (mediation && mediation->IsAdTypeEnabled(AdType::Banner)) return mediation.get();
            return crossPromo.get();
        default:
            return nullptr;
    }
}

// Looks at what is on screen, which can differ from the active source during a hand-over. Types
// other than the two full-screen ones and the banner give null.
IAdsManager* AdvertisingManager::GetShowingAdsManagerForAdType(AdType adType) {
    auto mediation = MediationAdsManager();
    switch (adType) {
        case AdType::RewardedVideo:
        case AdType::Interstitial: {
            IAdsController* controller = !mediation ? nullptr
                                         : adType == AdType::RewardedVideo
                                             ? mediation->RewardedVideoController()
                                             : mediation->InterstitialController();
            return controller && controller->IsShowing() ? mediation.get() : nullptr;
        }
        case AdType::Banner: {
            if (mediation)
                if (auto* banner = mediation->BannerController(); banner && banner->IsBannerShowing())
                    return mediation.get();
            if (auto crossPromo = CrossPromoAdsManager())
                if (auto* banner = crossPromo->BannerController(); banner && banner->IsBannerShowing())
                    return crossPromo.get();
            return nullptr;
        }
        default:
            return nullptr;
    }
}

// A showing full-screen ad blocks all types, the banner included. After that a single remaining
// lock reason is enough to refuse, and only then is the active source asked.
bool AdvertisingManager::IsAdTypeAvailable(AdType adType, const std::string& placement) {
    if (IsFullScreenAdShowing()) return false;
    auto locks = _lockAdReasons.find(adType);
    if (locks == _lockAdReasons.end() || !locks->second.empty()) return false;
    IAdsManager* source = GetActiveAdsManagerForAdType(adType);
    return source && source->IsAdTypeAvailable(adType, placement);
}

std::string AdvertisingManager::GetPlacementForAdType(AdType adType) {
    IAdsManager* source = GetActiveAdsManagerForAdType(adType);
    return source ? source->GetPlacementForAdType(adType) : std::string();
}

void AdvertisingManager::TryShowAdByModule(AdType type, const std::string& placement, AdCallback callback) {
    IAdsManager* source = GetActiveAdsManagerForAdType(type);
    // The locks and the full-screen test are applied here, before the source is contacted, and a
    // refusal is reported through the callback at once.
    if (!source || !IsAdTypeAvailable(type, placement)) {
        if (callback) callback(AdActionResultType::NotAvailable);
        return;
    }
    // The source may call back after this manager is gone, so the callbacks hold a weak pointer
    // rather than extending its life.
    std::weak_ptr<AdvertisingManager> weak = weak_from_this();
    if (type == AdType::Banner) {
        _isNeedShowBanner = true;
        source->TryShowAdByModule(AdType::Banner, placement, nullptr, callback);
        UpdateBannerVisibility(placement, callback);
    }
    source->TryShowAdByModule(
        type, placement,
        [weak, type] {
            if (auto self = weak.lock()) self->PreShowAdCallback(type);
        },
        [weak, type, callback](AdActionResultType result) {
            // If the manager no longer exists there is no lock left to remove, but the caller
            // still gets its result.
            if (auto self = weak.lock())
                self->PostShowAdCallback(type, result, callback);
            else if (callback)
                callback(result);
        });
}

// Adds the banner lock when a full-screen ad is about to show and applies it at once. Other types
// leave the locks untouched.
void AdvertisingManager::PreShowAdCallback(AdType type) {
    if (type != AdType::RewardedVideo && type != AdType::Interstitial) return;
    _lockAdReasons[AdType::Banner].push_back(FullScreenAdLockReason);
    UpdateBannerVisibility(GetPlacementForAdType(AdType::Banner), nullptr);
}

void AdvertisingManager::PostShowAdCallback(AdType type, AdActionResultType result,
                                            const AdCallback& callback) {
    // The lock goes before the caller is told, so a callback that asks for the banner does not
    // find this lock still in place. If the ad failed before PreShowAdCallback ran, UnlockAd finds
    // no such reason and does nothing.
    if (type == AdType::RewardedVideo || type == AdType::Interstitial)
        UnlockAd(AdType::Banner, FullScreenAdLockReason);
    if (callback) callback(result);
}

// Brings the banner into line with _isNeedShowBanner, the locks and the active source. It can be
// called repeatedly, since it derives the decision from current state each time. Without a banner
// controller it returns without calling the callback.
void AdvertisingManager::UpdateBannerVisibility(const std::string& placement, AdCallback callback) {
    const bool wanted = _isNeedShowBanner && IsAdTypeAvailable(AdType::Banner, placement);
    IAdsManager* source = GetActiveAdsManagerForAdType(AdType::Banner);
    IBannerController* controller = source ? source->BannerController() : nullptr;
    if (!controller) return;
    auto crossPromo = CrossPromoAdsManager();
    if (wanted) {
        // The hand-over timer starts only when cross-promotion has the banner and there is a
        // mediation source to hand over to. The IsRunning test keeps repeated updates from
        // starting a second timer.
        if (crossPromo && source == crossPromo.get() && MediationAdsManager() &&
            !_swapToMediationBannerRoutine.IsRunning())
            if (auto* runner = Runner()) _swapToMediationBannerRoutine = runner->Run(SwapToMediationBanner());
        const bool isCrossPromo = crossPromo && source == crossPromo.get();
        Core::Quenlo::Logger()->LogInfo(
            std::string(isCrossPromo ? "CrossPromoAdsManager" : "MediationAdsManager") + " show banner ");
        controller->ShowBanner(placement, std::move(callback));
        return;
    }
    // Stopped first so that time without a visible banner is not counted towards the hand-over.
    StopSwapRoutine();
    // The active source may already be mediation while a cross-promotion banner is still up, and
    // hiding the active controller alone would leave it there. Passing false keeps its visibility
    // change reported as a real hide.
    HideCrossPromoBannerIfNeeded(false);
    controller->HideBanner(std::move(callback));
}

void AdvertisingManager::HideCrossPromoBannerIfNeeded(bool changeBannerVisibilityFlag) {
    auto crossPromo = CrossPromoAdsManager();
    if (!crossPromo) return;
    auto* banner = crossPromo->BannerController();
    if (!banner || !banner->IsBannerShowing()) return;
    // Set before the hide request, so that a close event raised during that call already sees it.
    if (changeBannerVisibilityFlag) _skipBannerVisibilityEvent = true;
    std::weak_ptr<AdvertisingManager> weak = weak_from_this();
    crossPromo->TryHideAdByModule(AdType::Banner, [weak](AdActionResultType) {
        // Once the banner is gone the state is worked out again, as the active source or the locks
        // may have changed meanwhile.
        if (auto self = weak.lock())
            self->UpdateBannerVisibility(self->GetPlacementForAdType(AdType::Banner), nullptr);
    });
}

void AdvertisingManager::StopSwapRoutine() {
    if (!_swapToMediationBannerRoutine.IsRunning()) return;
    // Uses the cached runner instead of Runner(), which avoids a lookup during destruction; a
    // running handle can only have come from that same runner.
    if (_routineRunner) _routineRunner->Stop(_swapToMediationBannerRoutine);
    _swapToMediationBannerRoutine = {};
}

::Engine::Routine AdvertisingManager::SwapToMediationBanner() {
    auto self = shared_from_this();
    // Waits for the part of the display time not yet used. With a setting of 30 and 12 already
    // counted in earlier runs, the wait is 18. If the settings cannot be resolved, the total is 1.
    const float wait = (Settings() ? Settings()->TimeBeforeLoadMediationBannerAfterCrossPromoShow() : 1.0f) -
                       _firstBannerShowingTime;
    // The elapsed time is added step by step, so a routine stopped halfway keeps its progress in
    // _firstBannerShowingTime for the next run.
    co_await Core::RoutineUtility::WaitWithoutBackgroundTime(
        wait, [this](float step) { _firstBannerShowingTime += step; });
    // Read before the source changes and before the wait for the network, so it records whether a
    // banner was up when the display time ran out.
    const bool wasShowing = IsBannerShowing();
    if (auto crossPromo = CrossPromoAdsManager()) {
        // Hands the placement over while cross-promotion still counts as the active source, so the
        // mediation banner continues under the same one.
        if (auto mediation = MediationAdsManager())
            if (auto* banner = mediation->BannerController())
                banner->SetPlacement(crossPromo->GetPlacementForAdType(AdType::Banner));
        // From here on GetActiveAdsManagerForAdType prefers mediation, but only with a reachable
        // network; offline the cross-promotion banner keeps its place, hence the wait below.
        crossPromo->set_WasBannerShown(true);
    }
    ::Engine::WaitWhile offline{[] { return !::Engine::Network::IsReachable(); }};
    co_await offline;
    auto mediation = MediationAdsManager();
    if (wasShowing && mediation && mediation->BannerController())
        TryShowAdByModule(AdType::Banner, GetPlacementForAdType(AdType::Banner), nullptr);
}

void AdvertisingManager::TryHideAdByModule(AdType type, AdCallback callback) {
    if (type == AdType::Banner) {
        // Cleared even when nothing is showing, so that a banner that finishes loading later is
        // not put on screen by its respond event. The timer is stopped because it could show the
        // banner again.
        _isNeedShowBanner = false;
        StopSwapRoutine();
    }
    // Asks for the showing source, not the active one, so a cross-promotion banner can still be
    // hidden after mediation has become the preferred source.
    IAdsManager* source = GetShowingAdsManagerForAdType(type);
    if (!source) {
        if (callback) callback(AdActionResultType::NotAvailable);
        return;
    }
    source->TryHideAdByModule(type, std::move(callback));
}

// For the banner the lock takes effect immediately. For other types it only makes later
// availability checks fail; an ad already on screen stays.
void AdvertisingManager::LockAd(AdType adType, const std::string& reason) {
    auto it = _lockAdReasons.find(adType);
    if (it == _lockAdReasons.end()) return;
    it->second.push_back(reason);
    if (adType == AdType::Banner) UpdateBannerVisibility(GetPlacementForAdType(AdType::Banner), nullptr);
}

void AdvertisingManager::UnlockAd(AdType adType, const std::string& reason) {
    auto it = _lockAdReasons.find(adType);
    if (it == _lockAdReasons.end()) return;
    // Removes a single occurrence, so other holders of the same reason keep their lock. An unknown
    // reason changes nothing and triggers no banner update.
    auto found = std::find(it->second.begin(), it->second.end(), reason);
    if (found == it->second.end()) return;
    it->second.erase(found);
    if (adType == AdType::Banner) UpdateBannerVisibility(GetPlacementForAdType(AdType::Banner), nullptr);
}

std::vector<std::string> AdvertisingManager::LockReasons(AdType adType) const {
    auto it = _lockAdReasons.find(adType);
    return it == _lockAdReasons.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace QuenloSDK::Module::Advertising
