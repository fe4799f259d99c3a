/*
 * Carries ads from the outside mediation SDK up to the game. A module per ad type turns SDK
 * callbacks into step events, a controller per type gathers the modules of its type and tracks
 * what is showing, and MediationAdsManager forwards the controllers' events and answers the game's
 * requests. Subscriptions are made before the services start, and modules begin loading only after
 * the SDK reports success. A module reloads by itself after a close, a failed display or a failed
 * load. Delayed work holds weak pointers, so it does not keep a module alive.
 */
#include "publisher-sdk/advertising/mediation_ads.h"

#include <algorithm>
#include <cmath>

#include "engine/core/native_bridge.h"
#include "engine/core/network_reachability.h"
#include "engine/core/run_on_load.h"
#include "engine/core/text/format.h"
#include "engine/core/waits.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/privacy/iconsent_manager.h"

namespace QuenloSDK::Module::Advertising {

namespace Core = ::QuenloSDK::Module::Core;
using Core::InitializationStatus;

namespace {
Core::ILogger& Log() {
    return *Core::Quenlo::Logger();
}
// Empty when there is no message, even if a code is set. Code 204 with "No fill" gives "Error
// Code: 204; Error: No fill; ".
std::string ErrorPart(const IAdActionParams& p) {
    if (p.ErrorMessage().empty()) return "";
    return "Error Code: " + std::to_string(p.ErrorCode()) + "; Error: " + p.ErrorMessage() + "; ";
}
std::string TypeName(AdType type) {
    return ::Engine::Enum::ToString(type);
}
}  // namespace

// ---- modules

EventAdsImplementor::~EventAdsImplementor() {
    ::Engine::RoutineScheduler::Stop(_loading);
    ::Engine::RoutineScheduler::Stop(_closeDelay);
}

// Loading is allowed when there are no settings, when auto loading is on, or when this type's flag
// is among the active loading modules. WaitAndLoad asks again on each frame, so a type switched on
// later starts loading then.
bool EventAdsImplementor::IsAdCanBeLoaded() const {
    auto settings = Core::Quenlo::ServiceLocator()->Resolve<Core::AdvertisingSettings>();
    if (!settings) return true;
    return settings->IsAdAutoLoadingEnabled() || HasAll(settings->ActiveLoadingAdModules, _adType);
}

void EventAdsImplementor::LoadAd() {
    const std::string name = TypeName(_adType) + "Module";
    // A request that is still waiting for permission absorbs further ones, so callers may ask
    // again freely without starting parallel loads.
    if (_loading.IsRunning()) {
        Log().LogInfo(name + " LoadAd already was requested");
        return;
    }
    Log().LogInfo(name + " LoadAd requested");
    _loading = ::Engine::RoutineScheduler::StartDetached(WaitAndLoad());
}

::Engine::Routine EventAdsImplementor::WaitAndLoad() {
    std::weak_ptr<EventAdsImplementor> weak = weak_from_this();
    while (true) {
        auto self = weak.lock();
        if (!self) co_return;
        if (IsAdCanBeLoaded()) break;
        // The strong reference is released before the wait; kept across it, a module that is never
        // allowed to load could never be destroyed.
        self.reset();
        co_await ::Engine::NextFrame{};
    }
    StartLoadingAd();
}

void EventAdsImplementor::StartLoadingAd() {
    Log().LogInfo(::Engine::Format("{0} LoadAd {1} loading available => mediation request",
                                   TypeName(_adType) + "Module", TypeName(_adType)));
    // The handle is cleared before the request goes out, so a LoadAd made from then on starts a
    // new wait instead of being turned away as already requested.
    _loading = {};
}

// The placement is the one of the last Show. Callers that know a better one, such as AdNeeded,
// overwrite it.
ParamsPtr EventAdsImplementor::NewParams(AdActionResultType result) const {
    auto p = std::make_shared<MediationAdActionParams>();
    p->SetMediationName(MediationName());
    p->SetAdType(_adType);
    p->SetActionResultType(result);
    p->SetPlacement(cachedPlacement);
    return p;
}

// Reports that the game wants an ad at this placement, with NotAvailable as the result when
// nothing is loaded and Unknown otherwise. Banners raise no such step.
void EventAdsImplementor::AdNeeded(const std::string& placement) {
    if (_adType == AdType::Banner) return;
    auto p = NewParams(AdActionResultType::Unknown);
    p->SetPlacement(placement);
    if (!IsAvailable()) p->SetActionResultType(AdActionResultType::NotAvailable);
    RaiseStep(AdStep::Needed, p);
}

void EventAdsImplementor::Invoke_OnAdShow(const ParamsPtr& p) {
    // Cleared at each opening, so that a reward from an earlier ad cannot turn a skipped one into
    // a success.
    isFullyWatched = false;
    RaiseStep(AdStep::Opened, p);
}

// Can run twice for one rewarded close. The first call, with no reward seen, only starts the hold;
// the second finds _closeHeld set and raises Closed. If nothing arrives within the 0.5 s the
// result is Skip; if the reward comes after 0.2 s, Invoke_OnAdFullyWatch makes the second call at
// once and the result is Success. Other ad types, and rewarded ads already watched, close on the
// first call.
void EventAdsImplementor::Invoke_OnAdHide(const ParamsPtr& p) {
    if (_adType == AdType::RewardedVideo && !isFullyWatched && !_closeHeld) {
        // The reward report may come after the close: hold the close for half a second.
        _closeHeld = true;
        _closeDelay = ::Engine::RoutineScheduler::StartDetached(HoldClose(p));
        return;
    }
    // Cleared before the event goes out, so the next rewarded close can be held again.
    _closeHeld = false;
    const bool skip = _adType == AdType::RewardedVideo && !isFullyWatched;
    p->SetActionResultType(skip ? AdActionResultType::Skip : AdActionResultType::Success);
    RaiseStep(AdStep::Closed, p);
    isFullyWatched = false;
}

::Engine::Routine EventAdsImplementor::HoldClose(ParamsPtr p) {
    // The wait owns the params but not the module; if the module is destroyed meanwhile, no close
    // is raised.
    std::weak_ptr<EventAdsImplementor> weak = weak_from_this();
    ::Engine::WaitForSecondsRealtime wait{0.5f};
    co_await wait;
    if (auto self = weak.lock()) Invoke_OnAdHide(p);
}

void EventAdsImplementor::Invoke_OnAdRespond(const ParamsPtr& p) {
    // Remembered for Invoke_OnAdTryShow, which runs before the SDK has said anything about the
    // display. A failed load also passes through here, with params in which neither value was set.
    lastLoadedCreativeId = p->CreativeId();
    lastLoadedAdNetwork = p->AdNetworkName();
    RaiseStep(AdStep::Respond, p);
}

void EventAdsImplementor::Invoke_OnAdTryShow(const ParamsPtr& p) {
    p->SetCreativeId(lastLoadedCreativeId);
    p->SetAdNetworkName(lastLoadedAdNetwork);
    RaiseStep(AdStep::TryShow, p);
}

void EventAdsImplementor::Invoke_OnAdFullyWatch(const ParamsPtr& p) {
    isFullyWatched = true;
    RaiseStep(AdStep::FullyWatched, p);
    // A close is waiting for this reward. FullyWatched has already been raised above, so listeners
    // get the reward first and the close second. _closeHeld stays set, which sends Invoke_OnAdHide
    // straight to its final part.
    if (_closeHeld && _closeDelay.IsRunning()) {
        ::Engine::RoutineScheduler::Stop(_closeDelay);
        auto held = NewParams(AdActionResultType::Unknown);
        Invoke_OnAdHide(held);
    }
}

namespace {

// A module of the mediation adapter over the outside SDK's ad unit.
class MediationModule final : public EventAdsImplementor {
public:
    using CustomAdapterList = MediationAdvertisingServiceImplementor::CustomAdapterList;
    MediationModule(AdType type, std::shared_ptr<IMediationSdk> sdk, std::string adUnitId,
                    std::shared_ptr<const CustomAdapterList> adapters)
        : EventAdsImplementor(type),
          _sdk(std::move(sdk)),
          _adUnitId(std::move(adUnitId)),
          _adapters(std::move(adapters)) {}
    ~MediationModule() override { ::Engine::RoutineScheduler::Stop(_reload); }

    // Hooks the module to its ad unit and starts the first load. The listener is set before LoadAd
    // so that the answer has somewhere to go.
    void Initialize() override {
        // The SDK stores these callbacks while the module holds the SDK by shared pointer; a
        // strong reference in them would form a cycle and neither would be freed.
        std::weak_ptr<EventAdsImplementor> weak = weak_from_this();
        auto self = [weak] { return std::static_pointer_cast<MediationModule>(weak.lock()); };
        MediationAdUnitListener l;
        l.Rewarded = GetAdType() == AdType::RewardedVideo;
        l.OnLoaded = [self](const MediationAdInfo& info) {
            if (auto m = self()) m->OnLoaded(info);
        };
        l.OnLoadFailed = [self](const MediationError& error) {
            if (auto m = self()) m->OnLoadFailed(error);
        };
        l.OnDisplayed = [self](const MediationAdInfo& info) {
            if (auto m = self()) m->Invoke_OnAdShow(m->ParamsOf(info, AdActionResultType::Success));
        };
        l.OnDisplayFailed = [self](const MediationAdInfo& info, const MediationError& error) {
            auto m = self();
            if (!m) return;
            auto p = m->ParamsOf(info, AdActionResultType::Error);
            p->SetError(error.Code, error.Message);
            // Marked unavailable before the event, so a listener that looks for an ad in response
            // does not find this one.
            m->_available = false;
            // A failed display is reported as Opened with an Error result and no Closed follows.
            // The controller relies on that result to end the show and answer the game.
            m->RaiseStep(AdStep::Opened, p);
            m->LoadAd();
        };
        l.OnHidden = [self](const MediationAdInfo& info) {
            auto m = self();
            if (!m) return;
            m->_available = false;
            m->Invoke_OnAdHide(m->ParamsOf(info, AdActionResultType::Unknown));
            // The next load is requested right away, even while a rewarded close is still being
            // held.
            m->LoadAd();
        };
        l.OnRewardReceived = [self](const MediationAdInfo& info) {
            if (auto m = self()) m->Invoke_OnAdFullyWatch(m->ParamsOf(info, AdActionResultType::Success));
        };
        l.OnRevenuePaid = [self](const MediationAdInfo& info) {
            auto m = self();
            if (!m) return;
            // The impression carries the SDK's values twice: as typed fields from ParamsOf and as
            // named, boxed parameters.
            auto p = m->ParamsOf(info, AdActionResultType::Unknown);
            p->SetImpressionParameter("adUnitId", ::Engine::Boxed::From(info.AdUnitId));
            p->SetImpressionParameter("adFormat", ::Engine::Boxed::From(info.AdFormat));
            p->SetImpressionParameter("networkName", ::Engine::Boxed::From(info.NetworkName));
            p->SetImpressionParameter("placement", ::Engine::Boxed::From(info.Placement));
            p->SetImpressionParameter("networkPlacement", ::Engine::Boxed::From(info.Placement));
            p->SetImpressionParameter("countryCode", ::Engine::Boxed::From(info.CountryCode));
            p->SetImpressionParameter("revenue", ::Engine::Boxed::From(info.Revenue));
            m->RaiseStep(AdStep::Impression, p);
        };
        l.OnClicked = [self](const MediationAdInfo& info) {
            if (auto m = self())
                m->RaiseStep(AdStep::Clicked, m->ParamsOf(info, AdActionResultType::Unknown));
        };
        _sdk->SetListener(_adUnitId, std::move(l));
        LoadAd();
    }

    bool IsAvailable() const override { return _available; }

    void Show(const std::string& placement) override {
        // Set before NewParams, which stamps the cached placement into the TryShow step.
        cachedPlacement = placement;
        Invoke_OnAdTryShow(NewParams(AdActionResultType::Unknown));
        if (GetAdType() == AdType::Banner)
            _sdk->ShowBanner(_adUnitId, placement);
        else
            _sdk->ShowAd(_adUnitId, placement);
    }
    void HideBanner() override { _sdk->HideBanner(_adUnitId); }
    // Failed loads in a row; a successful load sets it back to zero.
    int Attempts() const { return _attempts; }

protected:
    std::string MediationName() const override { return MediationAdvertisingServiceImplementor::Name; }
    // Waits for the bids of the custom adapters of this type (in parallel) before the SDK loads.
    void StartLoadingAd() override {
        EventAdsImplementor::StartLoadingAd();
        // From here until OnLoaded the module offers no ad, including while the bids are being
        // collected.
        _available = false;
        RaiseStep(AdStep::Request, NewParams(AdActionResultType::Unknown));
        // The bidders are gathered first so that their number is known before any is asked; an
        // adapter that answers within RequestBid would otherwise bring the count to zero too
        // early.
        std::vector<std::shared_ptr<IMediationCustomAdapter>> bidders;
        for (const auto& adapter : *_adapters)
            if (adapter && adapter->SupportsAdType(GetAdType())) bidders.push_back(adapter);
        if (bidders.empty()) {
            _sdk->LoadAd(_adUnitId);
            return;
        }
        // Shared by all the bid callbacks; the last one to answer sends the load. With two bidders
        // it goes 2, 1, 0 and the SDK is called at 0. An adapter must therefore answer exactly
        // once, even without a bid: if one stays silent, the load is not sent.
        auto left = std::make_shared<std::size_t>(bidders.size());
        std::weak_ptr<EventAdsImplementor> weak = weak_from_this();
        for (const auto& adapter : bidders)
            adapter->RequestBid(GetAdType(), _adUnitId, _sdk, [weak, left] {
                if (--*left != 0) return;
                if (auto self = std::static_pointer_cast<MediationModule>(weak.lock()))
                    self->_sdk->LoadAd(self->_adUnitId);
            });
    }

private:
    ParamsPtr ParamsOf(const MediationAdInfo& info, AdActionResultType result) const {
        auto p = NewParams(result);
        // A placement that is empty or only spaces and tabs does not replace the cached one that
        // NewParams has set.
        if (info.Placement.find_first_not_of(" \t") != std::string::npos) p->SetPlacement(info.Placement);
        p->SetAdNetworkName(info.NetworkName);
        p->SetAdFormatName(info.AdFormat);
        p->SetCountryCode(info.CountryCode);
        p->SetRevenue(info.Revenue);
        p->SetCreativeId(info.CreativeId);
        return p;
    }
    void OnLoaded(const MediationAdInfo& info) {
        _available = true;
        // The next failure starts again from the shortest delay.
        _attempts = 0;
        Invoke_OnAdRespond(ParamsOf(info, AdActionResultType::Success));
    }
    void OnLoadFailed(const MediationError& error) {
        _available = false;
        ::Engine::RoutineScheduler::Stop(_reload);
        ++_attempts;
        const int units = 1;
        if (_attempts % units == 0) {
            // The delay doubles with each failure in a row and stops growing at the sixth: 2 s
            // after the first, 8 s after the third, 64 s from the sixth on.
            const int factor = std::min(6, _attempts / units);
            const float delay = std::pow(2.0f, static_cast<float>(factor));
            const char* text = GetAdType() == AdType::RewardedVideo
                                   ? "Rewarded timeout added on {0} retry with {1}, ad units count = {2}, "
                                     "timeout factor = {3} delay = {4}"
                                   : "Interstitial timeout added on {0} retry with {1}, ad units count = "
                                     "{2}, timeout factor = {3} delay = {4}";
            Log().LogInfo(::Engine::Format(text, _attempts, _adUnitId, units, factor, delay));
            _reload = ::Engine::RoutineScheduler::StartDetached(Reload(delay));
        } else {
            LoadAd();
        }
        // The failure goes out as a Respond step with an Error result, after the retry has been
        // scheduled.
        auto p = NewParams(AdActionResultType::Error);
        p->SetError(error.Code, error.Message);
        Invoke_OnAdRespond(p);
    }
    ::Engine::Routine Reload(float delay) {
        std::weak_ptr<EventAdsImplementor> weak = weak_from_this();
        co_await ::Engine::WaitForSeconds{delay};
        // Goes through LoadAd rather than straight to the SDK, so a retry also waits until the
        // settings allow this type to load.
        if (auto self = weak.lock()) self->LoadAd();
    }

    std::shared_ptr<IMediationSdk> _sdk;
    std::string _adUnitId;
    std::shared_ptr<const CustomAdapterList> _adapters;
    bool _available = false;
    int _attempts = 0;
    ::Engine::RoutineHandle _reload;
};

}  // namespace

// ---- controllers

AdvertisingController::~AdvertisingController() {
    // The handlers capture this, so they must be removed before the controller goes. The module
    // sinks are kept as plain pointers, which means the modules have to outlive the controller.
    for (auto& [event, token] : _moduleTokens) event->Remove(token);
    for (auto& [service, token] : _serviceTokens)
        if (auto init = std::dynamic_pointer_cast<Core::IInitializable>(service))
            init->OnServiceInitialized().Remove(token);
}

void AdvertisingController::Log(const std::string& text) const {
    Core::Quenlo::Logger()->LogInfo(text);
}

void AdvertisingController::SetShowing(bool value) {
    Log(::Engine::Format("Banner Change is showing {0} => {1}", _isShowing, value));
    _isShowing = value;
}

// Subscribes to the services that have a module of this type and can be initialized, and passes
// over the rest. It must run before the services start, or their report is missed. Module events
// are followed from now on, but a module can be chosen for a show only after OnServiceInitialized
// has added it to _modules.
void AdvertisingController::Initialize(IAdsManager& owner,
                                       const std::vector<std::shared_ptr<IAdvertisingService>>& services) {
    // Kept as a plain pointer and passed along with each event, so the owner must outlive the
    // controller.
    _owner = &owner;
    for (const auto& service : services) {
        bool has = false;
        for (const auto& module : service->SupportedAdsModules()) has = has || module->GetAdType() == _adType;
        if (!has) continue;
        auto init = std::dynamic_pointer_cast<Core::IInitializable>(service);
        if (!init) continue;
        _serviceTokens.emplace_back(service,
                                    init->OnServiceInitialized().Add(
                                        [this, service](Core::IInitializable&, InitializationStatus status) {
                                            OnServiceInitialized(*service, status);
                                        }));
        for (const auto& module : service->SupportedAdsModules())
            if (module->GetAdType() == _adType) Subscribe(*module);
    }
}

void AdvertisingController::Subscribe(EventAdsImplementor& module) {
    for (AdStep step : AllAdSteps) {
        ModuleEventSink& from = module.On(step);
        _moduleTokens.emplace_back(&from,
                                   from.Add([this, step](const ParamsPtr& p) { OnModuleStep(step, p); }));
    }
}

// Logs the step, updates the showing state, then passes the event on to the owner's listeners.
// Steps without a case here, such as Needed, Request and TryShow, are passed on without a log
// line.
void AdvertisingController::OnModuleStep(AdStep step, const ParamsPtr& p) {
    const std::string head = ::Engine::Format("On {0} ", p->MediationName());
    AdCallback callback;
    switch (step) {
        case AdStep::Respond:
            Log(head + ::Engine::Format("AdRespond: AdType = {0}; ", TypeName(_adType)) +
                "AdNetworkName = " + p->AdNetworkName() +
                ::Engine::Format("Result = {0}; {1}", ::Engine::Enum::ToString(p->ActionResultType()),
                                 ErrorPart(*p)));
            break;
        case AdStep::Opened:
            Log(head + ::Engine::Format("AdOpened: AdType = {0}; ", TypeName(_adType)) +
                ::Engine::Format("Result = {0}; ", ::Engine::Enum::ToString(p->ActionResultType())) +
                "Placement = " + p->Placement() + "; " + ErrorPart(*p));
            // The ad never appeared, so no close will come to end the show; the state is reset and
            // the game answered here, before the event is raised.
            if (p->ActionResultType() == AdActionResultType::Error) {
                SetShowing(false);
                // The member is emptied before the call, so a callback that starts another show
                // can store its own callback without it being wiped afterwards.
                if (auto failed = std::exchange(_advertisingHideCallback, nullptr))
                    failed(AdActionResultType::Error);
            }
            break;
        case AdStep::Closed:
            Log(head + ::Engine::Format("AdClosed: AdType = {0}; ", TypeName(_adType)) +
                ::Engine::Format("AdNetworkName = {0}; Result = {1}; ", p->AdNetworkName(),
                                 ::Engine::Enum::ToString(p->ActionResultType())) +
                "Placement = " + p->Placement() + "; " + ErrorPart(*p));
            // Until this step a new Show is refused. For a rewarded ad that includes the time its
            // close is held.
            SetShowing(false);
            // Taken out before the event is raised: a listener of Closed may call Show again, and
            // the callback it stores must not be mistaken for this ad's.
            callback = std::exchange(_advertisingHideCallback, nullptr);  // after the closed event
            break;
        case AdStep::FullyWatched:
            Log(head + ::Engine::Format("Ads Fully Watched: AdType = {0}; ", TypeName(_adType)) +
                "AdNetworkName = " + p->AdNetworkName() + "; Placement = " + p->Placement());
            break;
        case AdStep::Impression:
            Log("On " + p->MediationName() + " ImpressionDataReceive: " +
                ::Engine::Format("AdType = {0}; AdNetworkName = {1}; ", TypeName(_adType),
                                 p->AdNetworkName()) +
                "AdFormatName = " + p->AdFormatName());
            break;
        default:
            break;
    }
    // Before Initialize there is no owner and the event is not raised.
    if (_owner) _events[step].Raise(*_owner, std::static_pointer_cast<IAdActionParams>(p));
    if (callback) callback(p->ActionResultType());
}

void AdvertisingController::OnServiceInitialized(IAdvertisingService& service, InitializationStatus status) {
    // A failed service adds no modules and leaves the queued operations waiting for a later
    // report.
    if (status != InitializationStatus::Success && status != InitializationStatus::Warning) return;
    bool added = false;
    // A service may report more than once; the search in _modules keeps a module from being added
    // twice.
    for (const auto& module : service.SupportedAdsModules())
        if (module->GetAdType() == _adType &&
            std::find(_modules.begin(), _modules.end(), module) == _modules.end()) {
            _modules.push_back(module);
            added = true;
        }
    if (!added && _modules.empty())
        Core::Quenlo::Logger()->LogError("There is no supported ads implementor modules for " +
                                         TypeName(_adType));
    // The queue is emptied before its operations run. A queued ShowBanner that still finds no
    // loaded banner schedules itself again, and that entry must wait for the next report rather
    // than change the list being walked.
    auto queued = std::move(_operationsQueue);
    _operationsQueue.clear();
    for (auto& operation : queued) operation();
}

// Returns the first loaded module in the order the services reported, or null. Asking has an
// effect: a Needed step is raised for each fullscreen module tried, up to and including the one
// found.
EventAdsImplementor* AdvertisingController::AvailableModule(const std::string& placement) {
    for (const auto& module : _modules) {
        module->AdNeeded(placement);
        if (module->IsAvailable()) return module.get();
    }
    return nullptr;
}

// Shows the first loaded module. The callback gets the result when the ad closes or fails to
// display, or NotAvailable at once when nothing can be shown. A call made while an ad is showing
// leaves that ad's stored callback alone.
void AdvertisingController::Show(const std::string& placement, AdCallback callback) {
    if (!_isShowing && !_modules.empty()) {
        _advertisingHideCallback = callback;
        _advertisingPlacement = placement;
        for (const auto& module : _modules)
            if (module->IsAvailable()) {
                // Set before the module is told to show, so a Show made from one of the steps it
                // raises is refused.
                SetShowing(true);
                module->Show(placement);
                return;
            }
        // No module took the show, so the stored callback is dropped; the caller is answered below
        // and must not be called again by a later event.
        _advertisingHideCallback = nullptr;
    }
    if (callback) callback(AdActionResultType::NotAvailable);
}

void AdvertisingController::ShowBanner(const std::string& placement, AdCallback callback) {
    // An empty placement keeps the last one, so a banner can be shown again without naming it.
    if (!placement.empty()) _advertisingPlacement = placement;
    Log(::Engine::Format("Banner Show is showing {0}", _isShowing));
    // This also stays the answer when a banner is already on screen; the call then changes only
    // the stored placement.
    AdActionResultType result = AdActionResultType::Success;
    if (!_isShowing) {
        EventAdsImplementor* module = nullptr;
        for (const auto& m : _modules)
            if (m->IsAvailable()) {
                module = m.get();
                break;
            }
        if (!module) {
            // The caller is told NotAvailable now, so the retry carries no callback. It uses
            // whatever placement is stored when it runs.
            ScheduleOperation([this] { ShowBanner(_advertisingPlacement, nullptr); });
            result = AdActionResultType::NotAvailable;
        } else {
            SetShowing(true);
            // Remembered so that HideBanner reaches the module that is really showing, not just
            // the first one available.
            _activeBanner = module;
            module->Show(_advertisingPlacement);
        }
    }
    if (callback) callback(result);
}

void AdvertisingController::HideBanner(AdCallback callback) {
    // Hiding when nothing is showing counts as success, so callers need not check first.
    if (!_isShowing) {
        if (callback) callback(AdActionResultType::Success);
        return;
    }
    if (!_activeBanner) {
        Log("Banner has no active module to hide");
        if (callback) callback(AdActionResultType::Error);
        return;
    }
    SetShowing(false);
    _activeBanner->HideBanner();
    _activeBanner = nullptr;
    if (callback) callback(AdActionResultType::Success);
}

// ---- the mediation ads manager

void MediationAdsManager::Describe(::Engine::TypeBuilder<MediationAdsManager>& t) {
    t.Implements<IMediationAdsManager>();
}

MediationAdsManager::MediationAdsManager() = default;

MediationAdsManager::~MediationAdsManager() {
    // These handlers capture the manager. They are removed here, in the destructor body, while the
    // controllers that own the sinks still exist as members.
    for (auto& [event, token] : _controllerTokens) event->Remove(token);
    for (auto& [service, token] : _serviceTokens)
        if (auto init = std::dynamic_pointer_cast<Core::IInitializable>(service))
            init->OnServiceInitialized().Remove(token);
}

AdvertisingController* MediationAdsManager::ControllerFor(AdType type) {
    switch (type) {
        case AdType::RewardedVideo:
            return &_rewarded;
        case AdType::Interstitial:
            return &_interstitial;
        case AdType::Banner:
            return &_banner;
        default:
            // Types without a controller are logged and give null, which callers have to check.
            Core::Quenlo::Logger()->LogError(::Engine::Format("{0} is not implemented!", TypeName(type)));
            return nullptr;
    }
}

::Engine::Routine MediationAdsManager::Initialize() {
    auto locator = Core::Quenlo::ServiceLocator();
    _services.clear();
    for (auto& service : locator->ResolveMany<IAdvertisingService>())
        if (service->IsSupportedByCurrentPlatform()) _services.push_back(service);
    // Optional; without it no initialization reports are sent.
    _analytics = locator->Resolve<::QuenloSDK::Module::Analytics::IAnalyticsMediationAdsService>();
    for (AdvertisingController* controller : {&_rewarded, &_interstitial, &_banner}) {
        for (AdStep step : AllAdSteps) {
            AdSourceEventSink& from = controller->On(step);
            _controllerTokens.emplace_back(
                &from, from.Add([this, step](IAdsManager&, const std::shared_ptr<IAdActionParams>& p) {
                    Source(step).Raise(*this, p);
                }));
        }
        // The controllers subscribe to the services here, ahead of the manager's own subscription
        // below.
        controller->Initialize(*this, _services);
    }
    std::vector<std::shared_ptr<Core::IInitializable>> initializables;
    auto observer = locator->Resolve<Core::IInitObserver>();
    for (const auto& service : _services) {
        Core::Quenlo::Logger()->LogInfo("MediationAdsManager: " + service->ServiceName() + " Initialization");
        if (_analytics) _analytics->SendMediationInit(service->ServiceName(), service->ServiceVersion());
        auto init = std::dynamic_pointer_cast<Core::IInitializable>(service);
        // A service that cannot be initialized is still logged and announced to analytics, but it
        // is neither started nor waited for.
        if (!init) continue;
        _serviceTokens.emplace_back(
            service,
            init->OnServiceInitialized().Add([this](Core::IInitializable& s, InitializationStatus status) {
                OnServiceReported(s, status);
            }));
        if (observer)
            observer->SubscribeToInitializer(*init, Core::ModuleType::Advertising, service->ServiceName());
        initializables.push_back(init);
    }
    co_await ServicesInitializer::Initialize(std::move(initializables), false);
    ::Engine::WaitUntil done{[this] { return ServicesInitializer::IsInitialized(); }};
    co_await done;
}

void MediationAdsManager::OnServiceReported(Core::IInitializable& service, InitializationStatus status) {
    for (const auto& s : _services) {
        // The event hands over the initializable side of a service while the list holds its
        // advertising side, so the two are compared after a cast. Success and failure go to
        // analytics; a Warning sends nothing.
        if (dynamic_cast<Core::IInitializable*>(s.get()) != &service) continue;
        if (!_analytics) return;
        if (status == InitializationStatus::Success)
            _analytics->SendMediationInitSuccess(s->ServiceName(), s->ServiceVersion());
        if (status == InitializationStatus::Failed)
            _analytics->SendMediationInitFail(s->ServiceName(), s->ServiceVersion());
    }
}

IAdsController* MediationAdsManager::GetAdsControllerForAdType(AdType adType) {
    return ControllerFor(adType);
}

bool MediationAdsManager::IsAdTypeEnabled(AdType adType) const {
    auto settings = Core::Quenlo::ServiceLocator()->Resolve<Core::AdvertisingSettings>();
    // Without settings, every type counts as enabled.
    return !settings || settings->IsAdTypeEnabled(adType);
}

std::string MediationAdsManager::GetPlacementForAdType(AdType adType) {
    auto* controller = ControllerFor(adType);
    return controller ? controller->Placement() : std::string();
}

bool MediationAdsManager::IsAdTypeAvailable(AdType adType, const std::string& placement) {
    auto* controller = ControllerFor(adType);
    if (!controller) return false;
    // Banners are looked up directly in the services' modules, which raises no Needed step and
    // does not depend on the network being reachable.
    if (adType == AdType::Banner) {
        for (const auto& service : _services)
            for (const auto& module : service->SupportedAdsModules())
                if (module->GetAdType() == AdType::Banner && module->IsAvailable()) return true;
        return false;
    }
    if (!::Engine::Network::IsReachable()) return false;
    // Not a pure query: AvailableModule raises the Needed step, so each check of a fullscreen type
    // is seen by the listeners.
    return controller->AvailableModule(placement) != nullptr;
}

void MediationAdsManager::TryShowAdByModule(AdType type, const std::string& placement,
                                            PreShowCallback preShowCallback, AdCallback callback) {
    auto* controller = ControllerFor(type);
    if (!controller) return;
    // A banner is not shown from here. Only its placement is stored for the next ShowBanner, and
    // neither callback is called.
    if (type == AdType::Banner) {
        if (!placement.empty()) controller->SetPlacement(placement);
        return;
    }
    // Checked before availability so that the game can tell a missing connection from a missing
    // ad.
    if (!::Engine::Network::IsReachable()) {
        if (callback) callback(AdActionResultType::NoInternet);
        return;
    }
    if (!IsAdTypeAvailable(type, placement)) {
        if (callback) callback(AdActionResultType::NotAvailable);
        return;
    }
    // Runs only once an ad has been found, just before it is shown; the game can pause or mute
    // here without having to undo it when no ad is loaded.
    if (preShowCallback) preShowCallback();
    controller->Show(placement, std::move(callback));
}

// Only a banner is taken down by this call; for the other types the caller is answered with Error.
void MediationAdsManager::TryHideAdByModule(AdType type, AdCallback callback) {
    auto* controller = ControllerFor(type);
    if (!controller) return;
    if (type == AdType::Banner) {
        controller->HideBanner(std::move(callback));
        return;
    }
    controller->SetShowing(false);
    Core::Quenlo::Logger()->LogError(TypeName(type) + " can not be hidden by the game");
    if (callback) callback(AdActionResultType::Error);
}

void MediationAdsManager::ValidateIntegration() {
    if (_services.empty()) {
        Core::Quenlo::Logger()->LogInfo("Start validating integration: no advertising service");
        return;
    }
    for (const auto& service : _services) {
        Core::Quenlo::Logger()->LogInfo("Start validating integration for " + service->ServiceName());
        service->ValidateIntegration();
    }
}

// ---- the mediation adapter

void MediationAdvertisingServiceImplementor::Describe(
    ::Engine::TypeBuilder<MediationAdvertisingServiceImplementor>& t) {
    t.Implements<IAdvertisingService>();
}

// Takes the SDK bound in the locator, or the local network when none is bound, and keeps it for
// good. The first call comes from InstallAdImplementor, so a real SDK has to be bound before the
// modules are installed; one bound later is not picked up.
const std::shared_ptr<IMediationSdk>& MediationAdvertisingServiceImplementor::Sdk() {
    if (!_sdk) _sdk = Core::Quenlo::ServiceLocator()->Resolve<IMediationSdk>();
    if (!_sdk) _sdk = std::make_shared<LocalMediationNetwork>();
    return _sdk;
}

// Only builds the module; it registers its listener and loads once the SDK has started. Without
// settings the unit id is empty. The adapter list is handed over as a shared pointer, so adapters
// added after the module was built still take part in its bids.
void MediationAdvertisingServiceImplementor::InstallAdImplementor(AdType type) {
    auto settings = Core::Quenlo::ServiceLocator()->Resolve<Core::MediationSdkSettings>();
    const Core::AdModuleSettings* unit = settings ? settings->ForAdType(type) : nullptr;
    _modules.push_back(std::make_shared<MediationModule>(type, Sdk(), unit ? unit->_adUnitId : std::string(),
                                                         _customAdapters));
}

// Starts the custom adapters, passes consent, key and logging to the SDK, and only then
// initializes it, so that the SDK has these values from its first request.
void MediationAdvertisingServiceImplementor::Initialize(bool isTrackingEnabled) {
    AbstractInitializable::Initialize(isTrackingEnabled);
    for (const auto& adapter : *_customAdapters) adapter->Initialize();
    auto locator = Core::Quenlo::ServiceLocator();
    auto advertising = locator->Resolve<Core::AdvertisingSettings>();
    auto mediation = locator->Resolve<Core::MediationSdkSettings>();
    auto settings = Core::Quenlo::Settings();
    auto& sdk = Sdk();
    // Consent counts as given only when no consent manager applies or its answer is known and final.
    bool consentGiven = true;
    if (auto consent = locator->Resolve<::QuenloSDK::Module::PrivacyPolicy::IConsentManager>()) {
        // Optional side of the consent manager. Consent that can still be changed counts as not
        // given; consent that cannot be changed counts as given, unless this interface is there
        // and says the status is still unknown.
        auto known =
            std::dynamic_pointer_cast<::QuenloSDK::Module::PrivacyPolicy::IConsentStatusKnowledge>(consent);
        consentGiven = !consent->IsUserConsentMutable() && (!known || known->IsConsentStatusKnown());
    }
    sdk->SetHasUserConsent(consentGiven);
    sdk->SetDoNotSell(false);
    sdk->SetSdkKey(mediation ? mediation->_sdkKey : std::string());
    sdk->SetVerboseLogging(settings && settings->GetLoggingSettings().IsExternalSdkInfoLogEnabled());
    std::vector<std::string> units;
    // Only the units of enabled types are announced to the SDK. Without mediation settings the
    // list stays empty.
    for (AdType type : {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner})
        if ((!advertising || advertising->IsAdTypeEnabled(type)) && mediation)
            units.push_back(mediation->ForAdType(type)->_adUnitId);
    // The social adapter is optional; when it is bound, it is initialized first and then given its
    // data processing options. Without it the mediation SDK starts all the same.
    if (auto social = locator->Resolve<ISocialAdsAdapter>()) {
        social->Initialize();
        social->SetDataProcessingOptions();
    } else {
        Core::Quenlo::Logger()->LogWarning("Social ads adapter is not present");
    }
    if (!::Engine::Network::IsReachable()) {
        _isStarted = true;
        InvokeOnServiceInitialized(InitializationStatus::Warning);
        return;
    }
    // The answer arrives later, and the service may be gone by then.
    std::weak_ptr<MediationAdvertisingServiceImplementor> weak = weak_from_this();
    sdk->Initialize(units, [weak](bool success) {
        auto self = weak.lock();
        if (!self) return;
        self->_isStarted = success;
        // Reported before the modules are initialized, so the controllers already hold the modules
        // when the first load steps are raised. After a failure the modules are left uninitialized
        // and request nothing.
        self->InvokeOnServiceInitialized(success ? InitializationStatus::Success
                                                 : InitializationStatus::Failed);
        if (!success) return;
        for (const auto& module : self->_modules) module->Initialize();
    });
}

void MediationAdvertisingServiceImplementor::ValidateIntegration() {
    if (_isStarted)
        Sdk()->ShowIntegrationDebugger();
    else
        Core::Quenlo::Logger()->LogWarning(std::string(Name) + " is not initialized yet.");
}

void MediationInstaller::Describe(::Engine::TypeBuilder<MediationInstaller>&) {}

void MediationInstaller::Install() {
    auto& locator = ServiceLocator();
    auto settings = Core::Quenlo::Settings();
    // The two settings objects are bound before the check below, so they can be resolved even when
    // mediation is switched off. Without SDK settings, default ones are bound.
    locator.Bind<Core::MediationSdkSettings>()->FromInstance(
        settings ? std::make_shared<Core::MediationSdkSettings>(settings->GetMediationSdkSettings())
                 : std::make_shared<Core::MediationSdkSettings>());
    locator.Bind<Core::RetailAdsSettings>()->FromInstance(
        settings ? std::make_shared<Core::RetailAdsSettings>(settings->GetRetailAdsSettings())
                 : std::make_shared<Core::RetailAdsSettings>());
    auto advertising = locator.Resolve<Core::AdvertisingSettings>();
    // Mediation is installed when there are no advertising settings; only an explicit switch-off
    // stops it.
    if (advertising && !advertising->IsMediationEnabled()) return;
    auto service = std::make_shared<MediationAdvertisingServiceImplementor>();
    for (AdType type : {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner})
        service->InstallAdImplementor(type);
    locator.Bind<RetailAdsAdapter>()->AsSingleton<RetailAdsAdapter>();
    // Resolved right after it is bound, so that the retail adapter joins the bidders before the
    // service is started.
    if (auto retail = locator.Resolve<RetailAdsAdapter>()) service->AddCustomAdapter(retail);
    // Bound under the interface by which MediationAdsManager collects its services.
    locator.Bind<IAdvertisingService>()->FromInstance(service);
    locator.Bind<IMediationAdsManager>()->AsSingleton<MediationAdsManager>();
}

void SocialAdsAdapter::Describe(::Engine::TypeBuilder<SocialAdsAdapter>& t) {
    t.Implements<ISocialAdsAdapter>();
}

void SocialAdsAdapter::Initialize() {
    auto build = ::Engine::NativeBridge::Call(ClassName, "getSdkVersion");
    // The native call may return nothing or a value that is not a string; the log then says
    // "none".
    Core::Quenlo::Logger()->LogInfo("Social SDK build: " + (build && build->Is<std::string>()
                                                                ? build->Get<std::string>()
                                                                : std::string("none")));
    ::Engine::NativeBridge::Call(ClassName, "initialize");
}

void SocialAdsAdapter::SetDataProcessingOptions() {
    std::vector<::Engine::Boxed> options;
    // Boxed one by one, because the native bridge takes its arguments as boxed values.
    for (const char* option : SocialSdkConstants::DataProcessingStrings)
        options.push_back(::Engine::Boxed::From(option));
    ::Engine::NativeBridge::Call(ClassName, "setDataProcessingOptions", options);
}

void SocialAdsAdapterInstaller::Describe(::Engine::TypeBuilder<SocialAdsAdapterInstaller>&) {}

void SocialAdsAdapterInstaller::Install() {
    // The mediation service looks this adapter up when it initializes, so the two installers can
    // run in either order as long as both are done by then.
    ServiceLocator().Bind<ISocialAdsAdapter>()->AsSingleton<SocialAdsAdapter>();
}

void SocialAdsAdapterConfiguration::Configure() {
    Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<SocialAdsAdapterInstaller>());
}

// Configure is run by the engine's load phase, and only if this registration has been made before
// that phase.
void SocialAdsAdapterConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &SocialAdsAdapterConfiguration::Configure);
}

// Only hands over the installer; the bindings are made in its Install.
void MediationAdvertisingConfiguration::Configure() {
    Core::Quenlo::ServiceLocator()->AddInstaller(std::make_shared<MediationInstaller>());
}

void MediationAdvertisingConfiguration::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  &MediationAdvertisingConfiguration::Configure);
}

}  // namespace QuenloSDK::Module::Advertising
