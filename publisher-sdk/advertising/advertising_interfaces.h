/*
 * Defines the contracts and event types that tie ad sources to the advertising manager. A source
 * has one event per AdStep, which passes the source itself and shared parameters; the manager
 * subscribes to these and raises its own events without the source argument for the steps it
 * forwards. AdsSourceEvents stores the source events, giving subscribers the sink side and derived
 * managers the side that raises. Requests travel the other way, through TryShowAdByModule and
 * TryHideAdByModule, and their outcome comes back in an AdCallback.
 */
#pragma once
// Contracts of the advertising module: an ad source (IAdsManager: the mediation ads or the
// cross-promotion ads), its banner controller, and the advertising manager that the facade stands
// on. Results go to one-shot callbacks; events carry the step's parameters. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/base/event.h"
#include "engine/core/routine.h"
#include "engine/core/type.h"
#include "publisher-sdk/core/ad_types.h"

namespace QuenloSDK::Module::Advertising {

using AdCallback = std::function<void(AdActionResultType)>;
using PreShowCallback = std::function<void()>;

// Declared ahead of its definition because the event aliases below already name IAdsManager&.
class IAdsManager;
using AdSourceEvent = ::Engine::Event<IAdsManager&, const std::shared_ptr<IAdActionParams>&>;
using AdSourceEventSink = ::Engine::EventSink<IAdsManager&, const std::shared_ptr<IAdActionParams>&>;
using AdEvent = ::Engine::Event<const std::shared_ptr<IAdActionParams>&>;
using AdEventSink = ::Engine::EventSink<const std::shared_ptr<IAdActionParams>&>;

// The steps of an ad that modules, controllers and sources report, one event each.
enum class AdStep : int {
    // The values double as array indexes in AdStepEvents, so they have to run from 0 without gaps:
    // Request is 0 and Impression is 8.
    Request,
    Respond,
    TryShow,
    Opened,
    Closed,
    Clicked,
    Needed,
    FullyWatched,
    Impression
};
// Sizes both AllAdSteps and the storage in AdStepEvents, so it has to match the number of AdStep
// values.
inline constexpr int AdStepCount = 9;
// A new step needs an entry here, a larger AdStepCount and a case in IAdsManager::On, which
// otherwise falls through to the impression event.
inline constexpr AdStep AllAdSteps[AdStepCount] = {AdStep::Request, AdStep::Respond,      AdStep::TryShow,
                                                   AdStep::Opened,  AdStep::Closed,       AdStep::Clicked,
                                                   AdStep::Needed,  AdStep::FullyWatched, AdStep::Impression};

// One event of type E per step.
template <class E>
class AdStepEvents {
public:
    // The index is not range-checked, so the argument has to be one of the declared steps. The
    // reference points into this object and is valid for as long as it lives.
    E& operator[](AdStep step) { return _events[static_cast<int>(step)]; }

private:
    E _events[AdStepCount];
};

// Any ad controller; banners also implement IBannerController.
class IAdsController {
public:
    virtual ~IAdsController() = default;
    virtual bool IsShowing() const = 0;
    virtual std::string Placement() const = 0;
    virtual void SetPlacement(const std::string& placement) = 0;
};

// The base is virtual so that a class combining this with another IAdsController interface still
// has a single IAdsController part, and the conversion to that base stays unambiguous.
class IBannerController : public virtual IAdsController {
public:
    virtual bool IsBannerShowing() const = 0;
    virtual void ShowBanner(const std::string& placement, AdCallback callback) = 0;
    virtual void HideBanner(AdCallback callback) = 0;
};

class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual AdSourceEventSink& OnAdRequest() = 0;
    virtual AdSourceEventSink& OnAdRespond() = 0;
    virtual AdSourceEventSink& OnAdTryShow() = 0;
    virtual AdSourceEventSink& OnAdOpened() = 0;
    virtual AdSourceEventSink& OnAdClosed() = 0;
    virtual AdSourceEventSink& OnAdClicked() = 0;
    virtual AdSourceEventSink& OnAdNeeded() = 0;
    virtual AdSourceEventSink& OnAdsFullyWatch() = 0;
    virtual AdSourceEventSink& OnAdImpression() = 0;
    // AdvertisingManager::Initialize polls this after awaiting Initialize(), so a source that
    // never turns true here keeps the whole module waiting.
    virtual bool IsInitialized() const = 0;
    virtual ::Engine::Routine Initialize() = 0;
    // May be null for a type the source has no controller for; BannerController() copes, since a
    // dynamic_cast of null gives null.
    virtual IAdsController* GetAdsControllerForAdType(AdType adType) = 0;
    // Says whether the source serves the type at all, and decides which source gets the banner.
    // IsAdTypeAvailable asks the narrower question for one placement at the moment of the call.
    virtual bool IsAdTypeEnabled(AdType adType) const = 0;
    virtual std::string GetPlacementForAdType(AdType adType) = 0;
    virtual bool IsAdTypeAvailable(AdType adType, const std::string& placement) = 0;
    // For full-screen types the advertising manager locks the banner in preShowCallback and
    // unlocks it in callback. An implementation that calls the first must therefore also call the
    // second, or the banner stays locked.
    virtual void TryShowAdByModule(AdType type, const std::string& placement, PreShowCallback preShowCallback,
                                   AdCallback callback) = 0;
    virtual void TryHideAdByModule(AdType type, AdCallback callback) = 0;
    // The event of a step.
    AdSourceEventSink& On(AdStep step) {
        switch (step) {
            case AdStep::Request:
                return OnAdRequest();
            case AdStep::Respond:
                return OnAdRespond();
            case AdStep::TryShow:
                return OnAdTryShow();
            case AdStep::Opened:
                return OnAdOpened();
            case AdStep::Closed:
                return OnAdClosed();
            case AdStep::Clicked:
                return OnAdClicked();
            case AdStep::Needed:
                return OnAdNeeded();
            case AdStep::FullyWatched:
                return OnAdsFullyWatch();
            case AdStep::Impression:
                // Leaves the switch for the return below it, so the function also returns a valid
                // sink on the path after the switch.
                break;
        }
        return OnAdImpression();
    }
    // The banner controller, or none.
    IBannerController* BannerController() {
        // A dynamic_cast is needed because IAdsController is a virtual base, from which
        // static_cast cannot go down. A controller that is not a banner controller yields null.
        return dynamic_cast<IBannerController*>(GetAdsControllerForAdType(AdType::Banner));
    }
};

// Adds direct access to the two full-screen controllers, whose IsShowing() the advertising manager
// reads to tell whether a full-screen ad is up. It accepts null from both getters.
class IMediationAdsManager : public IAdsManager {
    ENGINE_INTERFACE(IMediationAdsManager, "QuenloSDK.Module.Advertising.IMediationAdsManager",
                     "QuenloSDK.Module.Advertising")

public:
    virtual IAdsController* InterstitialController() = 0;
    virtual IAdsController* RewardedVideoController() = 0;
    virtual void ValidateIntegration() = 0;
};

class ICrossPromoAdsManager : public IAdsManager {
    ENGINE_INTERFACE(ICrossPromoAdsManager, "QuenloSDK.Module.Advertising.ICrossPromoAdsManager",
                     "QuenloSDK.Module.Advertising")

public:
    // The advertising manager reports a data refresh to analytics just like an impression, as a
    // show followed by an impression.
    virtual AdSourceEventSink& OnAdDataRefreshed() = 0;
    virtual AdSourceEventSink& OnAdLoadingTimeout() = 0;
    // While false, the cross-promotion source keeps the banner if it has banners enabled.
    // SwapToMediationBanner sets it once the display time is used up, which lets mediation take
    // over when the network is reachable.
    virtual bool WasBannerShown() const = 0;
    virtual void set_WasBannerShown(bool value) = 0;
};

// The source events of an IAdsManager (or an interface derived from it), held by step.
template <class I>
class AdsSourceEvents : public I {
public:
    // These overrides return the sink type, so outside code can subscribe but raising stays with
    // the derived manager through Source().
    AdSourceEventSink& OnAdRequest() override { return _events[AdStep::Request]; }
    AdSourceEventSink& OnAdRespond() override { return _events[AdStep::Respond]; }
    AdSourceEventSink& OnAdTryShow() override { return _events[AdStep::TryShow]; }
    AdSourceEventSink& OnAdOpened() override { return _events[AdStep::Opened]; }
    AdSourceEventSink& OnAdClosed() override { return _events[AdStep::Closed]; }
    AdSourceEventSink& OnAdClicked() override { return _events[AdStep::Clicked]; }
    AdSourceEventSink& OnAdNeeded() override { return _events[AdStep::Needed]; }
    AdSourceEventSink& OnAdsFullyWatch() override { return _events[AdStep::FullyWatched]; }
    AdSourceEventSink& OnAdImpression() override { return _events[AdStep::Impression]; }

protected:
    // What the manager itself raises.
    AdSourceEvent& Source(AdStep step) { return _events[step]; }

private:
    // Lives inside the manager, so sinks handed out dangle once the manager is destroyed;
    // subscribers have to remove themselves first or keep it alive.
    AdStepEvents<AdSourceEvent> _events;
};

// Its presence in the service locator also acts as a switch: without it,
// AdvertisingManager::Initialize neither subscribes to nor initializes the mediation source.
class IMediationAdsSettings {
    ENGINE_INTERFACE(IMediationAdsSettings, "QuenloSDK.Module.Advertising.IMediationAdsSettings",
                     "QuenloSDK.Module.Advertising")

public:
    virtual ~IMediationAdsSettings() = default;
    virtual bool IsTrackingEnabled() const = 0;
};

// Has no settings of its own to read; resolving it is what makes AdvertisingManager::Initialize
// bring up the cross-promotion source.
class ICrossPromoAdsSettings {
    ENGINE_INTERFACE(ICrossPromoAdsSettings, "QuenloSDK.Module.Advertising.ICrossPromoAdsSettings",
                     "QuenloSDK.Module.Advertising")

public:
    virtual ~ICrossPromoAdsSettings() = default;
};

class IAdvertisingManager {
    ENGINE_INTERFACE(IAdvertisingManager, "QuenloSDK.Module.Advertising.IAdvertisingManager",
                     "QuenloSDK.Module.Advertising")

public:
    virtual ~IAdvertisingManager() = default;
    virtual AdEventSink& OnAdRequest() = 0;
    virtual AdEventSink& OnAdRespond() = 0;
    virtual AdEventSink& OnAdTryShow() = 0;
    virtual AdEventSink& OnAdOpened() = 0;
    virtual AdEventSink& OnAdClosed() = 0;
    virtual AdEventSink& OnAdClicked() = 0;
    virtual AdEventSink& OnAdsFullyWatch() = 0;
    virtual std::shared_ptr<IMediationAdsManager> MediationAdsManager() = 0;
    virtual std::shared_ptr<ICrossPromoAdsManager> CrossPromoAdsManager() = 0;
    virtual bool IsInitialized() const = 0;
    // Not const, as the implementation may resolve the ad source on first use.
    virtual bool IsFullScreenAdShowing() = 0;
    virtual bool IsBannerShowing() = 0;
    virtual ::Engine::Routine Initialize() = 0;
    virtual bool IsAdTypeAvailable(AdType adType, const std::string& placement) = 0;
    virtual std::string GetPlacementForAdType(AdType adType) = 0;
    virtual void TryShowAdByModule(AdType type, const std::string& placement, AdCallback callback) = 0;
    virtual void TryHideAdByModule(AdType type, AdCallback callback) = 0;
    // Each call adds one lock, even for a reason already present, and UnlockAd removes one.
    // Locking "menu" twice therefore takes two unlocks before the type is free again.
    virtual void LockAd(AdType adType, const std::string& reason) = 0;
    virtual void UnlockAd(AdType adType, const std::string& reason) = 0;
};

}  // namespace QuenloSDK::Module::Advertising
