/*
 * Relays ad manager events to the game and forwards the game's static calls to that manager. The
 * constructor caches the manager and hooks its events; each handler reduces an IAdActionParams to
 * a bare AdType, or to nothing for rewards, and raises the matching static event. Those events
 * live outside the instance, so a listener can register before an instance exists and stays
 * registered when one is disposed. Static calls look the manager up each time and cope with
 * getting none. Dispose undoes what the constructor set up and can run twice.
 */
#include "publisher-sdk/advertising/quenlo_advertising.h"

#include "engine/core/base/statics.h"
#include "engine/core/base/tagged_static.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Advertising {

namespace Core = ::QuenloSDK::Module::Core;

namespace {
// T serves as both the stored type and its tag, so each distinct T gets its own object. Any T used
// here needs a Clear method, because the lambda handed to TaggedStatic calls it to reset the
// value.
template <class T>
T& StaticOf() {
    return ::Engine::TaggedStatic<T, T>([](T& value) { value.Clear(); });
}
// These empty derived structs exist to be different types. With plain Event<AdType> as T, loaded,
// opened and closed listeners would all land in one shared event.
struct LoadedEvent : ::Engine::Event<AdType> {};
struct TryShowEvent : ::Engine::Event<AdType> {};
struct OpenedEvent : ::Engine::Event<AdType> {};
struct ClosedEvent : ::Engine::Event<AdType> {};
struct ClickedEvent : ::Engine::Event<AdType> {};
struct FailedEvent : ::Engine::Event<AdType> {};
struct RewardedEvent : ::Engine::Event<> {};
// Wraps the pointer so that it has the Clear method StaticOf calls; resetting it releases this
// share of the manager.
struct CachedManager {
    std::shared_ptr<IAdvertisingManager> manager;
    void Clear() { manager.reset(); }
};
}  // namespace

void QuenloAdvertising::Describe(::Engine::TypeBuilder<QuenloAdvertising>&) {}

::Engine::EventSink<AdType>& QuenloAdvertising::OnAdLoaded() {
    return StaticOf<LoadedEvent>();
}
::Engine::EventSink<AdType>& QuenloAdvertising::OnAdTryShow() {
    return StaticOf<TryShowEvent>();
}
::Engine::EventSink<AdType>& QuenloAdvertising::OnAdOpened() {
    return StaticOf<OpenedEvent>();
}
::Engine::EventSink<AdType>& QuenloAdvertising::OnAdClosed() {
    return StaticOf<ClosedEvent>();
}
::Engine::EventSink<AdType>& QuenloAdvertising::OnAdClicked() {
    return StaticOf<ClickedEvent>();
}
::Engine::EventSink<AdType>& QuenloAdvertising::OnAdShowFailed() {
    return StaticOf<FailedEvent>();
}
::Engine::EventSink<>& QuenloAdvertising::OnRewardedVideoAdRewarded() {
    return StaticOf<RewardedEvent>();
}

// A manager found through the locator is not stored here, since only the constructor fills the
// cache. The result can be null, so callers test it before use.
std::shared_ptr<IAdvertisingManager> QuenloAdvertising::AdvertisingManager() {
    auto& cached = StaticOf<CachedManager>().manager;
    if (cached) return cached;
    return Core::Quenlo::ServiceLocator()->Resolve<IAdvertisingManager>();
}

std::shared_ptr<QuenloAdvertising> QuenloAdvertising::Instance() {
    return Core::Quenlo::ServiceLocator()->Resolve<QuenloAdvertising>();
}

QuenloAdvertising::QuenloAdvertising() {
    _manager = Core::Quenlo::ServiceLocator()->Resolve<IAdvertisingManager>();
    // With no manager, _subscriptions stays empty and the cache is left as it was, which leaves
    // Dispose nothing to undo.
    if (!_manager) return;
    StaticOf<CachedManager>().manager = _manager;
    // Stores the sink's address beside the token, because a token can only be removed from the
    // sink that issued it. The sink must therefore still exist when Dispose runs. Null event
    // parameters are dropped here, so the handlers below can take a reference.
    auto add = [this](AdEventSink& event, std::function<void(const IAdActionParams&)> handler) {
        _subscriptions.emplace_back(&event, event.Add([handler](const std::shared_ptr<IAdActionParams>& p) {
            if (p) handler(*p);
        }));
    };
    // A response with any result other than Success raises no event here, so OnAdLoaded listeners
    // hear of successful loads only.
    add(_manager->OnAdRespond(), [](const IAdActionParams& p) {
        if (p.ActionResultType() == AdActionResultType::Success) StaticOf<LoadedEvent>()(p.GetAdType());
    });
    add(_manager->OnAdTryShow(), [](const IAdActionParams& p) { StaticOf<TryShowEvent>()(p.GetAdType()); });
    // One manager event feeds two public ones: Success means opened, and every other result, Skip
    // included, is reported as a failed show.
    add(_manager->OnAdOpened(), [](const IAdActionParams& p) {
        if (p.ActionResultType() == AdActionResultType::Success)
            StaticOf<OpenedEvent>()(p.GetAdType());
        else
            StaticOf<FailedEvent>()(p.GetAdType());
    });
    // A skipped ad was still on screen, so Skip counts as closed just like Success. Other results
    // raise nothing.
    add(_manager->OnAdClosed(), [](const IAdActionParams& p) {
        const auto result = p.ActionResultType();
        if (result == AdActionResultType::Success || result == AdActionResultType::Skip)
            StaticOf<ClosedEvent>()(p.GetAdType());
    });
    add(_manager->OnAdClicked(), [](const IAdActionParams& p) { StaticOf<ClickedEvent>()(p.GetAdType()); });
    // The reward event carries no type, so the filter has to be here; a fully watched interstitial
    // must not grant a reward.
    add(_manager->OnAdsFullyWatch(), [](const IAdActionParams& p) {
        if (p.GetAdType() == AdType::RewardedVideo) StaticOf<RewardedEvent>()();
    });
}

QuenloAdvertising::~QuenloAdvertising() {
    Dispose();
}

// Handlers are removed while _manager still holds the manager, and the pointer is released last.
// Clearing the list and the pointer makes a second call, such as the destructor's after an
// explicit Dispose, do nothing.
void QuenloAdvertising::Dispose() {
    for (auto& [event, token] : _subscriptions) event->Remove(token);
    _subscriptions.clear();
    // The comparison keeps a cache entry that another instance has since filled with a different
    // manager.
    if (_manager && StaticOf<CachedManager>().manager == _manager) StaticOf<CachedManager>().manager.reset();
    _manager.reset();
}

bool QuenloAdvertising::IsAdAvailable(AdType adType, const std::string& placement) {
    auto manager = AdvertisingManager();
    return manager && manager->IsAdTypeAvailable(adType, placement);
}

void QuenloAdvertising::Show(AdType type, const std::string& placement, AdCallback resultAction) {
    auto manager = AdvertisingManager();
    if (!manager) {
        Core::Quenlo::Logger()->LogError(AdvertisingNotInitialisedMessage);
        return;
    }
    manager->TryShowAdByModule(type, placement, std::move(resultAction));
}

void QuenloAdvertising::ShowRewardVideo(const std::string& placement, AdCallback resultAction) {
    Show(AdType::RewardedVideo, placement, std::move(resultAction));
}
void QuenloAdvertising::ShowInterstitialVideo(const std::string& placement, AdCallback resultAction) {
    Show(AdType::Interstitial, placement, std::move(resultAction));
}
void QuenloAdvertising::DisplayBanner(const std::string& placement, AdCallback resultAction) {
    Show(AdType::Banner, placement, std::move(resultAction));
}

void QuenloAdvertising::HideBanner(AdCallback resultAction) {
    auto manager = AdvertisingManager();
    if (!manager) {
        Core::Quenlo::Logger()->LogError(AdvertisingNotInitialisedMessage);
        return;
    }
    manager->TryHideAdByModule(AdType::Banner, std::move(resultAction));
}

void QuenloAdvertising::SetAdLoadingStatus(AdType adType, bool canBeLoaded) {
    auto settings = Core::Quenlo::Settings();
    if (!settings) return;
    // The bound copy is what loaders read; the asset's section follows it.
    auto bound = Core::Quenlo::ServiceLocator()->Resolve<Core::AdvertisingSettings>();
    // Either target may be missing: the bound copy is null when none is registered. If both
    // pointers name the same object, the second pass changes nothing, because setting or clearing
    // the same bits twice gives the same value.
    for (Core::AdvertisingSettings* target : {&settings->GetAdvertisingSettings(), bound.get()}) {
        if (!target) continue;
        const auto bits = static_cast<std::int32_t>(adType);
        auto current = static_cast<std::int32_t>(target->ActiveLoadingAdModules);
        // Touches only the bits of adType. For example, with current 5 and bits 2, enabling gives
        // 7, and disabling from 7 gives 5 again.
        current = canBeLoaded ? (current | bits) : (current & ~bits);
        target->ActiveLoadingAdModules = static_cast<AdType>(current);
    }
}

// Without a manager the lock is not remembered for later; the request ends with an info line,
// where Show and HideBanner log an error.
void QuenloAdvertising::LockAd(AdType adType, const std::string& reason) {
    if (auto manager = AdvertisingManager())
        manager->LockAd(adType, reason);
    else
        Core::Quenlo::Logger()->LogInfo(AdvertisingNotInitialisedMessage);
}

void QuenloAdvertising::UnlockAd(AdType adType, const std::string& reason) {
    if (auto manager = AdvertisingManager())
        manager->UnlockAd(adType, reason);
    else
        Core::Quenlo::Logger()->LogInfo(AdvertisingNotInitialisedMessage);
}

bool QuenloAdvertising::IsVideoAdsShowing() {
    auto manager = AdvertisingManager();
    return manager && manager->IsFullScreenAdShowing();
}

std::string QuenloAdvertising::RewardPlacement() {
    auto manager = AdvertisingManager();
    return manager ? manager->GetPlacementForAdType(AdType::RewardedVideo) : std::string();
}
std::string QuenloAdvertising::InterstitialPlacement() {
    auto manager = AdvertisingManager();
    return manager ? manager->GetPlacementForAdType(AdType::Interstitial) : std::string();
}
std::string QuenloAdvertising::BannerPlacement() {
    auto manager = AdvertisingManager();
    return manager ? manager->GetPlacementForAdType(AdType::Banner) : std::string();
}

void QuenloAdvertising::ValidateIntegration() {
    auto manager = AdvertisingManager();
    if (!manager) return;
    // The manager may have no mediation part, in which case there is nothing to validate.
    if (auto mediation = manager->MediationAdsManager()) mediation->ValidateIntegration();
}

}  // namespace QuenloSDK::Module::Advertising
