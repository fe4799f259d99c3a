/*
 * Carries an ad request by type down to a module of some ad service, and the module's steps back
 * up as events. The manager holds a controller for each of rewarded, interstitial and banner; a
 * controller gathers modules from the services and shows through one that is available. It
 * subscribes to those modules and raises events of its own, so listeners above need not know which
 * module served the ad. Services and modules are held by shared pointers, while event links and
 * the active banner are plain pointers that rely on them. Installers and run-on-load entries bring
 * in the mediation service and the social adapter at start-up.
 */
#pragma once
// The mediation side of advertising: ad modules (loading behind the loading switch, events, result
// rules, the rewarded close delay), the three controllers (availability, show with the stored
// callback, the banner with its queued show), the mediation ads manager (an ad source of the
// advertising manager) and the adapter of the outside mediation SDK with its retry back-off.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "publisher-sdk/advertising/ad_action_params.h"
#include "publisher-sdk/advertising/advertising_interfaces.h"
#include "publisher-sdk/advertising/local_mediation_network.h"
#include "publisher-sdk/advertising/retail_ads_adapter.h"
#include "publisher-sdk/analytics/analytics_interfaces.h"
#include "publisher-sdk/core/abstract_service_installer.h"
#include "publisher-sdk/core/iinitializable.h"
#include "publisher-sdk/core/sdk_sections.h"
#include "publisher-sdk/core/services_initializer.h"

namespace QuenloSDK::Module::Advertising {

using ParamsPtr = std::shared_ptr<AbstractMediationAdActionParams>;
using ModuleEvent = ::Engine::Event<const ParamsPtr&>;
using ModuleEventSink = ::Engine::EventSink<const ParamsPtr&>;

class IAdvertisingService;

// One ad type of one service.
class EventAdsImplementor : public std::enable_shared_from_this<EventAdsImplementor> {
    // Members are initialized in declaration order, so moving this below the sinks would bind them
    // to an event set that is not yet constructed. The references also rule out assigning one
    // module to another; modules are passed around by shared pointer.
    AdStepEvents<ModuleEvent> _events;  // first: the sinks below refer to it

public:
    // The type is fixed here and has no setter. A subclass constructor must not call
    // shared_from_this, which works only once a shared pointer owns the object; Initialize is the
    // later place for such work.
    explicit EventAdsImplementor(AdType type) : _adType(type) {}
    virtual ~EventAdsImplementor();

    AdType GetAdType() const { return _adType; }
    // Leads to the same events as the named sinks below: On(AdStep::Opened) and OnAdOpened are one
    // object, so a listener added through both is added twice.
    ModuleEventSink& On(AdStep step) { return _events[step]; }
    ModuleEventSink& OnImpressionDataReceive = _events[AdStep::Impression];
    ModuleEventSink& OnAdRequested = _events[AdStep::Request];
    ModuleEventSink& OnAdRespond = _events[AdStep::Respond];
    ModuleEventSink& OnAdTryShow = _events[AdStep::TryShow];
    ModuleEventSink& OnAdOpened = _events[AdStep::Opened];
    ModuleEventSink& OnAdClosed = _events[AdStep::Closed];
    ModuleEventSink& OnAdClick = _events[AdStep::Clicked];
    ModuleEventSink& OnAdFullyWatch = _events[AdStep::FullyWatched];
    ModuleEventSink& OnAdNeeded = _events[AdStep::Needed];

    // Requests a load once loading of the type is allowed (one pending request at a time).
    void LoadAd();
    // Whether loading is allowed now: automatic loading, or the type's bit in the active loading types.
    bool IsAdCanBeLoaded() const;
    void AdNeeded(const std::string& placement);
    virtual bool IsAvailable() const = 0;
    virtual void Show(const std::string& placement) = 0;
    // Optional, unlike IsAvailable and Show: a full-screen module can leave it out, and hiding it
    // then does nothing.
    virtual void HideBanner() {}
    virtual void Initialize() {}

protected:
    // What the module and its ad network report.
    void RaiseStep(AdStep step, const ParamsPtr& params) { _events[step].Raise(params); }
    virtual void StartLoadingAd();
    virtual std::string MediationName() const = 0;
    ParamsPtr NewParams(AdActionResultType result) const;

    void Invoke_OnAdShow(const ParamsPtr& p);
    void Invoke_OnAdHide(const ParamsPtr& p);
    void Invoke_OnAdRespond(const ParamsPtr& p);
    void Invoke_OnAdTryShow(const ParamsPtr& p);
    void Invoke_OnAdFullyWatch(const ParamsPtr& p);

    // Belongs to the module and not to one show, so a true left from an earlier show would count
    // for the next one unless it is set back.
    bool isFullyWatched = false;
    // An own copy of the text, since Show gets its placement by reference and later steps of the
    // ad can arrive after that call has returned.
    std::string cachedPlacement;
    std::string lastLoadedCreativeId;
    std::string lastLoadedAdNetwork;

private:
    ::Engine::Routine WaitAndLoad();
    ::Engine::Routine HoldClose(ParamsPtr p);
    // HoldClose above takes its params by value, unlike the Invoke methods: a routine can go on
    // after the call that started it has returned, and a reference could dangle by then.
    AdType _adType;
    ::Engine::RoutineHandle _loading;
    ::Engine::RoutineHandle _closeDelay;
    // State of the module as a whole, like the single _closeDelay handle, so one module can track
    // one held close at a time.
    bool _closeHeld = false;
};

// An ad service; the object is also an IInitializable, started by the mediation ads manager.
class IAdvertisingService {
    ENGINE_INTERFACE(IAdvertisingService, "QuenloSDK.Module.Advertising.IAdvertisingService",
                     "QuenloSDK.Module.Advertising")

public:
    virtual ~IAdvertisingService() = default;
    virtual std::string ServiceName() const = 0;
    virtual std::string ServiceVersion() const = 0;
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    // Returns a reference, so it is valid only while the service lives, and adding a module may
    // invalidate iterators into it. Copy the shared pointers to keep modules longer.
    virtual const std::vector<std::shared_ptr<EventAdsImplementor>>& SupportedAdsModules() const = 0;
    virtual void ValidateIntegration() = 0;
};

// One class serves full-screen and banner types alike; the AdType given at construction tells them
// apart, which is why the banner interface is the base even for rewarded and interstitial.
class AdvertisingController : public IBannerController {
public:
    explicit AdvertisingController(AdType type) : _adType(type) {}
    virtual ~AdvertisingController();

    AdSourceEventSink& On(AdStep step) { return _events[step]; }

    void Initialize(IAdsManager& owner, const std::vector<std::shared_ptr<IAdvertisingService>>& services);
    bool IsShowing() const override { return _isShowing; }
    void SetShowing(bool value);
    std::string Placement() const override { return _advertisingPlacement; }
    void SetPlacement(const std::string& placement) override { _advertisingPlacement = placement; }
    // Tells whether some service supplied a module for this type, not whether an ad is ready;
    // AvailableModule answers that.
    bool HasModules() const { return !_modules.empty(); }
    // The first available module after telling each that an ad is needed (full-screen types).
    EventAdsImplementor* AvailableModule(const std::string& placement);
    // Stores the callback and shows through an available module; NotAvailable otherwise.
    void Show(const std::string& placement, AdCallback callback);
    // Only appends to the queue; nothing runs here. Whatever the action captures must still be
    // valid when it is taken out, and a captured reference to a caller's local would not be.
    void ScheduleOperation(std::function<void()> action) { _operationsQueue.push_back(std::move(action)); }

    // Checks the type as well as the state: with an interstitial on screen, its controller gives
    // true for IsShowing and false here.
    bool IsBannerShowing() const override { return _adType == AdType::Banner && _isShowing; }
    void ShowBanner(const std::string& placement, AdCallback callback) override;
    void HideBanner(AdCallback callback) override;

private:
    AdStepEvents<AdSourceEvent> _events;
    void OnServiceInitialized(IAdvertisingService& service,
                              ::QuenloSDK::Module::Core::InitializationStatus status);
    void Subscribe(EventAdsImplementor& module);
    // Logs the step, keeps the showing state and the result callback, raises the controller's event.
    void OnModuleStep(AdStep step, const ParamsPtr& p);
    void Log(const std::string& text) const;

    AdType _adType;
    // Not owned and null until set, so the manager must outlive its use here.
    IAdsManager* _owner = nullptr;
    std::vector<std::shared_ptr<IAdvertisingService>> _services;
    // This shared ownership keeps valid the plain pointers to modules: the sinks in _moduleTokens,
    // _activeBanner and the result of AvailableModule. Dropping a module from the list means
    // clearing those first.
    std::vector<std::shared_ptr<EventAdsImplementor>> _modules;
    // The sinks live inside the modules. Declared after _modules, this list is destroyed before
    // it, so the pointers do not outlast their targets during destruction.
    std::vector<std::pair<ModuleEventSink*, ::Engine::EventToken>> _moduleTokens;
    // Holds the service beside its token, so the event the token belongs to still exists when the
    // token is given back.
    std::vector<std::pair<std::shared_ptr<IAdvertisingService>, ::Engine::EventToken>> _serviceTokens;
    // A single slot: storing a second callback before the first has been called would lose the
    // first, and its caller would get no result.
    AdCallback _advertisingHideCallback;
    std::deque<std::function<void()>> _operationsQueue;
    bool _isShowing = false;
    // Placement() returns this text, not an empty string, until SetPlacement is called.
    std::string _advertisingPlacement = "Unknown";
    // Null while no banner has been chosen; points to a module owned through _modules.
    EventAdsImplementor* _activeBanner = nullptr;
};

class MediationAdsManager final : public AdsSourceEvents<IMediationAdsManager>,
                                  public ::QuenloSDK::Module::Core::ServicesInitializer {
    ENGINE_RECORD_POLY(MediationAdsManager, void, "QuenloSDK.Module.Advertising.MediationAdsManager",
                       "QuenloSDK.Module.Advertising")

    MediationAdsManager();
    ~MediationAdsManager() override;

    // Settles the one answer for both bases. The qualified name calls the initializer's version
    // directly; an unqualified call would come back to this override and recurse without end.
    bool IsInitialized() const override { return ServicesInitializer::IsInitialized(); }
    ::Engine::Routine Initialize() override;
    IAdsController* GetAdsControllerForAdType(AdType adType) override;
    bool IsAdTypeEnabled(AdType adType) const override;
    std::string GetPlacementForAdType(AdType adType) override;
    bool IsAdTypeAvailable(AdType adType, const std::string& placement) override;
    void TryShowAdByModule(AdType type, const std::string& placement, PreShowCallback preShowCallback,
                           AdCallback callback) override;
    void TryHideAdByModule(AdType type, AdCallback callback) override;
    // Points to a member held by value, so the caller must not delete it or keep it past the
    // manager's life. The same goes for the rewarded controller.
    IAdsController* InterstitialController() override { return &_interstitial; }
    IAdsController* RewardedVideoController() override { return &_rewarded; }
    void ValidateIntegration() override;

private:
    // Gives the concrete class, so the manager can reach AdvertisingController's own members;
    // GetAdsControllerForAdType hands out just the interface.
    AdvertisingController* ControllerFor(AdType type);
    void OnServiceReported(::QuenloSDK::Module::Core::IInitializable& service,
                           ::QuenloSDK::Module::Core::InitializationStatus status);

    AdvertisingController _rewarded{AdType::RewardedVideo};
    AdvertisingController _interstitial{AdType::Interstitial};
    AdvertisingController _banner{AdType::Banner};
    std::vector<std::shared_ptr<IAdvertisingService>> _services;
    std::shared_ptr<::QuenloSDK::Module::Analytics::IAnalyticsMediationAdsService> _analytics;
    std::vector<std::pair<std::shared_ptr<IAdvertisingService>, ::Engine::EventToken>> _serviceTokens;
    // Points to sinks, not to owned objects. The controllers are declared earlier and so are
    // destroyed later, which keeps their sinks in place until this list is gone.
    std::vector<std::pair<AdSourceEventSink*, ::Engine::EventToken>> _controllerTokens;
};

// The adapter of the outside mediation SDK: one service with a module per enabled type.
class MediationAdvertisingServiceImplementor final
    : public ::QuenloSDK::Module::Core::AbstractInitializable,
      public IAdvertisingService,
      public std::enable_shared_from_this<MediationAdvertisingServiceImplementor> {
    ENGINE_RECORD_POLY(MediationAdvertisingServiceImplementor,
                       ::QuenloSDK::Module::Core::AbstractInitializable,
                       "QuenloSDK.Module.Mediation.MediationAdvertisingServiceImplementor",
                       "QuenloSDK.Module.Mediation")

    static constexpr const char* Name = "LocalMediation";
    static constexpr const char* Version = "8.0.1";

    void Initialize(bool isTrackingEnabled) override;

    std::string ServiceName() const override { return Name; }
    std::string ServiceVersion() const override { return Version; }
    bool IsSupportedByCurrentPlatform() const override { return true; }
    const std::vector<std::shared_ptr<EventAdsImplementor>>& SupportedAdsModules() const override {
        return _modules;
    }
    void ValidateIntegration() override;

    // Adds the module of one type (made over this service's SDK).
    void InstallAdImplementor(AdType type);
    // The result refers to a shared pointer and adds no ownership by itself; copy it to keep the
    // SDK beyond this service.
    const std::shared_ptr<IMediationSdk>& Sdk();
    using CustomAdapterList = std::vector<std::shared_ptr<IMediationCustomAdapter>>;
    const CustomAdapterList& CustomAdapters() const { return *_customAdapters; }
    // Keeps the order of adding and does not look for duplicates: the same adapter added twice is
    // listed twice.
    void AddCustomAdapter(std::shared_ptr<IMediationCustomAdapter> adapter) {
        _customAdapters->push_back(std::move(adapter));
    }

private:
    std::vector<std::shared_ptr<EventAdsImplementor>> _modules;
    // Created together with the service, so CustomAdapters() can dereference it without a check.
    // Whoever holds a copy of this pointer also sees adapters added later.
    std::shared_ptr<CustomAdapterList> _customAdapters = std::make_shared<CustomAdapterList>();
    std::shared_ptr<IMediationSdk> _sdk;
    bool _isStarted = false;
};

class MediationInstaller final
    : public ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller {
    ENGINE_RECORD_POLY(MediationInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Mediation.MediationInstaller", "QuenloSDK.Module.Mediation")

    ::QuenloSDK::Module::Core::DependencyInjection::InstallerPriority Priority() const override {
        // SocialAdsAdapterInstaller returns the same priority, so this value alone does not put
        // either installer before the other.
        return ::QuenloSDK::Module::Core::DependencyInjection::InstallerPriority::AdvertisingService;
    }

protected:
    void Install() override;
};

// The social SDK's audience-network ads as the mediation adapter starts them.
class ISocialAdsAdapter {
    ENGINE_INTERFACE(ISocialAdsAdapter, "QuenloSDK.Module.SocialAdsAdapter.ISocialAdsAdapter",
                     "QuenloSDK.Module.SocialAdsAdapter")

public:
    virtual ~ISocialAdsAdapter() = default;
    virtual void Initialize() = 0;
    virtual void SetDataProcessingOptions() = 0;
};

struct SocialSdkConstants {
    // The length follows the initializer, now one entry, so code that reads it should take the
    // size from the array.
    static constexpr const char* DataProcessingStrings[] = {"LDU"};
};

// Over the native bridge's "com.customsdk.social.AudienceNetwork" (nothing happens without one).
class SocialAdsAdapter final : public ISocialAdsAdapter {
    ENGINE_RECORD_POLY(SocialAdsAdapter, void, "QuenloSDK.Module.SocialAdsAdapter.SocialAdsAdapter",
                       "QuenloSDK.Module.SocialAdsAdapter")
    static constexpr const char* ClassName = "com.customsdk.social.AudienceNetwork";
    // The native class is named by text in ClassName, so the compiler cannot notice a mismatch;
    // renaming that class means changing the constant too.
    void Initialize() override;
    void SetDataProcessingOptions() override;
};

class SocialAdsAdapterInstaller final
    : public ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller {
    ENGINE_RECORD_POLY(SocialAdsAdapterInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.SocialAdsAdapter.SocialAdsAdapterInstaller",
                       "QuenloSDK.Module.SocialAdsAdapter")
    ::QuenloSDK::Module::Core::DependencyInjection::InstallerPriority Priority() const override {
        return ::QuenloSDK::Module::Core::DependencyInjection::InstallerPriority::AdvertisingService;
    }

protected:
    void Install() override;
};

struct MediationAdvertisingConfiguration {
    // Differs from the name in SocialAdsAdapterConfiguration, which keeps the two start-up entries
    // distinct.
    static constexpr const char* RunOnLoadName = "QuenloSDK.MediationAdvertisingConfiguration.Configure";
    static void Configure();
    // Adds Configure to the engine's after-first-scene start-up step.
    static void RegisterRunOnLoad();
};

struct SocialAdsAdapterConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.SocialAdsAdapterConfiguration.Configure";
    static void Configure();
    // Only registers; Configure runs when the engine reaches the step, so this has to be called
    // before then.
    static void RegisterRunOnLoad();
};

}  // namespace QuenloSDK::Module::Advertising
