/*
 * Fans reports of four families out to registered objects, and gives the cross-promotion and
 * remote configuration bases their event names and keys. A call enters a service, which passes it
 * to its family objects in turn; a base then builds a Properties map and hands it to SendEvent.
 * ANR reports take a longer way: the event handler subscribes to the checker and posts the report
 * through the main thread dispatcher, and the service then drops or forwards it by verbosity
 * level. Registration has to come first, because a report that finds no family object is not kept
 * for later.
 */
#include "publisher-sdk/analytics/analytics_families.h"

#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/core/main_thread_dispatcher.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Analytics {

namespace Core = ::QuenloSDK::Module::Core;
using ::Engine::Boxed;

void NestedProperties::Describe(::Engine::TypeBuilder<NestedProperties>&) {}

namespace {
// Adds item unless it is null or the same object is already in the set, and returns whether it was
// added. Identity is the address, so two separate objects with equal content both stay. New items
// go to the end, which fixes the order in which reports go out.
template <class T, class U>
bool AddUnique(std::vector<std::shared_ptr<T>>& set, const std::shared_ptr<U>& item) {
    if (!item) return false;
    for (const auto& existing : set)
        if (existing.get() == item.get()) return false;
    set.push_back(item);
    return true;
}
}  // namespace

void AnalyticsCrossPromoAdsService::Describe(::Engine::TypeBuilder<AnalyticsCrossPromoAdsService>& t) {
    t.Implements<IAnalyticsCrossPromoAdsService>();
}

void AnalyticsCrossPromoAdsService::AddAnalyticsCrossPromoAds(std::shared_ptr<IAnalyticsCrossPromoAds> ads,
                                                              AdType adType) {
    // An object that is itself a service is turned away, so a service cannot become its own member
    // and forward to itself without end. The null test comes before _byAdType[adType], which would
    // otherwise create an empty list for that type.
    if (!ads || dynamic_cast<IAnalyticsCrossPromoAdsService*>(ads.get())) return;
    AddUnique(_byAdType[adType], ads);
}

void AnalyticsCrossPromoAdsService::AddAnalyticsAdMediations(
    std::shared_ptr<IAnalyticsAdMediations> mediations) {
    // dynamic_cast on a null pointer gives null, so a null argument gets past this test and is
    // rejected in AddUnique instead.
    if (dynamic_cast<IAnalyticsCrossPromoAdsService*>(mediations.get())) return;
    AddUnique(_mediations, mediations);
}

// Runs step on the objects registered under one ad type. A type nobody registered for has no list,
// and the report ends here.
template <class F>
void AnalyticsCrossPromoAdsService::ForEach(AdType type, F&& step) {
    auto it = _byAdType.find(type);
    if (it == _byAdType.end()) return;
    // The loop runs over a copy, because a family object that registers another one from inside
    // step could make the vector reallocate under the loop. The newcomer gets its first report on
    // the next call.
    auto members = it->second;
    for (const auto& ads : members) step(*ads);
}

void AnalyticsCrossPromoAdsService::SendAdVisibilityChanged(const ICrossPromoAdActionParams& p,
                                                            bool isVisible) {
    ForEach(p.GetAdType(), [&](IAnalyticsCrossPromoAds& a) { a.SendAdVisibilityChanged(p, isVisible); });
}
// Writes the forwarders that take p alone: Step is both the method being defined and the one
// called on the family objects. SendAdVisibilityChanged is written by hand because it has a second
// argument.
#define TW_FORWARD(Step)                                                           \
    void AnalyticsCrossPromoAdsService::Step(const ICrossPromoAdActionParams& p) { \
        ForEach(p.GetAdType(), [&](IAnalyticsCrossPromoAds& a) { a.Step(p); });    \
    }
TW_FORWARD(SendAdClicked)
TW_FORWARD(SendAdShow)
TW_FORWARD(SendAdImpressionReceived)
TW_FORWARD(SendAdClosed)
TW_FORWARD(SendAdPlayError)
TW_FORWARD(SendAdLoadingTimeout)
#undef TW_FORWARD

namespace {
// Shared by the banner and in-game bases, which differ here in the event name alone. The state
// goes out as the text "on" or "off", not as a boolean. The map is a local, so the pointer given
// to SendEvent is good for the duration of the call.
void SendVisibility(IAnalytics& analytics, const char* name, const ICrossPromoAdActionParams& p,
                    bool isVisible) {
    Properties out;
    out.Set("visible", Boxed::From(isVisible ? "on" : "off"));
    out.Set("placement", Boxed::From(p.Placement()));
    analytics.SendEvent(name, &out, false);
}
// Builds the keys that show, error and timeout events have in common. The number is a parameter so
// that the caller decides whether to advance its counter first, and the map is returned by value
// so that the caller can add keys such as "error".
Properties ShowParameters(int number, const ICrossPromoAdActionParams& p) {
    Properties out;
    out.Set("num", Boxed::From(number));
    out.Set("creative_id", Boxed::From(p.CreativeId()));
    out.Set("source", Boxed::From(p.SourceType()));
    return out;
}
}  // namespace

void AbstractAnalyticsCrossPromoBannerAdsWithCounters::SendAdVisibilityChanged(
    const ICrossPromoAdActionParams& p, bool v) {
    SendVisibility(*Analytics, "ad_banner_visible", p, v);
}
// A click does not advance Number, so it carries the number of the latest show: 3 after three
// shows, 0 before the first. Clicks pass true as the last argument of SendEvent, where the other
// events of these bases pass false.
void AbstractAnalyticsCrossPromoBannerAdsWithCounters::SendAdClicked(const ICrossPromoAdActionParams& p) {
    Properties out;
    out.Set("med", Boxed::From(p.MediationName()));
    out.Set("num", Boxed::From(Number));
    out.Set("creative_id", Boxed::From(p.CreativeId()));
    out.Set("placement", Boxed::From(p.Placement()));
    Analytics->SendEvent("ad_banner_click", &out, true);
}
void AbstractAnalyticsCrossPromoBannerAdsWithCounters::SendAdShow(const ICrossPromoAdActionParams& p) {
    // Advanced before the map is built, so the first show is sent with num 1.
    ++Number;
    Properties out = ShowParameters(Number, p);
    Analytics->SendEvent("ad_banner_show_cp", &out, false);
}
void AbstractAnalyticsCrossPromoBannerAdsWithCounters::SendAdClosed(const ICrossPromoAdActionParams&) {
    // The hide event has no parameters, so a null pointer is passed in place of a map.
    Analytics->SendEvent("ad_banner_hide_cp", nullptr, false);
}
void AbstractAnalyticsCrossPromoBannerAdsWithCounters::SendAdPlayError(const ICrossPromoAdActionParams& p) {
    // An error reuses the current number. After two shows an error carries num 2, and the next
    // show carries 3.
    Properties out = ShowParameters(Number, p);
    out.Set("error", Boxed::From(p.ErrorMessage()));
    Analytics->SendEvent("ad_banner_show_error_cp", &out, false);
}

void AbstractAnalyticsCrossPromoInGameAdsWithCounters::SendAdVisibilityChanged(
    const ICrossPromoAdActionParams& p, bool v) {
    SendVisibility(*Analytics, "ad_ingameads_visible", p, v);
}
// Follows the banner click, but without the "med" key.
void AbstractAnalyticsCrossPromoInGameAdsWithCounters::SendAdClicked(const ICrossPromoAdActionParams& p) {
    Properties out;
    out.Set("num", Boxed::From(Number));
    out.Set("creative_id", Boxed::From(p.CreativeId()));
    out.Set("placement", Boxed::From(p.Placement()));
    Analytics->SendEvent("ad_ingameads_click", &out, true);
}
void AbstractAnalyticsCrossPromoInGameAdsWithCounters::SendAdShow(const ICrossPromoAdActionParams& p) {
    ++Number;
    Properties out = ShowParameters(Number, p);
    Analytics->SendEvent("ad_ingameads_show_cp", &out, false);
}
void AbstractAnalyticsCrossPromoInGameAdsWithCounters::SendAdPlayError(const ICrossPromoAdActionParams& p) {
    Properties out = ShowParameters(Number, p);
    out.Set("error", Boxed::From(p.ErrorMessage()));
    Analytics->SendEvent("ad_ingameads_show_error_cp", &out, false);
}
void AbstractAnalyticsCrossPromoInGameAdsWithCounters::SendAdLoadingTimeout(
    const ICrossPromoAdActionParams& p) {
    // A timeout takes a number of its own from the counter that shows use: show 1, timeout 2, next
    // show 3. In-game numbers therefore count shows and timeouts together.
    ++Number;
    Properties out = ShowParameters(Number, p);
    out.Set("retry", Boxed::From(p.Retry()));
    out.Set("timeout", Boxed::From(p.Timeout()));
    Analytics->SendEvent("ad_ingameads_timeout_cp", &out, false);
}

void ApplicationHealthAnalyticsService::Describe(
    ::Engine::TypeBuilder<ApplicationHealthAnalyticsService>& t) {
    t.Implements<IApplicationHealthAnalyticsService>();
}
void ApplicationHealthAnalyticsService::AddApplicationHealthAnalytics(
    std::shared_ptr<IApplicationHealthAnalytics> a) {
    if (dynamic_cast<IApplicationHealthAnalyticsService*>(a.get())) return;
    AddUnique(_analytics, a);
}
void ApplicationHealthAnalyticsService::LogAnrDetected(const Properties& data) {
    // Live reports pass at level 2 exactly. At level 1 they are dropped here while
    // previous-session reports still go out, and at level 0 neither kind does.
    if (_analyticsSendingVerbosityLevel != 2) return;
    for (auto a : _analytics) a->LogAnrDetected(data);
}
void ApplicationHealthAnalyticsService::LogAnrFalsePositive(const Properties& data) {
    if (_analyticsSendingVerbosityLevel != 2) return;
    for (auto a : _analytics) a->LogAnrFalsePositive(data);
}
void ApplicationHealthAnalyticsService::LogAnrPreviousSession(const Properties& data) {
    // A looser gate than for live reports: a nonzero level is enough.
    if (_analyticsSendingVerbosityLevel == 0) return;
    for (auto a : _analytics) a->LogAnrPreviousSession(data);
}

void ApplicationHealthAnalyticsEventHandler::Describe(
    ::Engine::TypeBuilder<ApplicationHealthAnalyticsEventHandler>& t) {
    t.Implements<Core::DependencyInjection::IResolvable>();
}

// The two callbacks capture this, so they are removed before the members go. A zero token means
// that the subscription was not made, as when no checker was resolved.
ApplicationHealthAnalyticsEventHandler::~ApplicationHealthAnalyticsEventHandler() {
    if (!_anrChecker) return;
    if (_possibleToken) _anrChecker->OnPossibleAnrDetected().Remove(_possibleToken);
    if (_falseToken) _anrChecker->OnFalseAnrDetected().Remove(_falseToken);
}

// Reads nothing but data, so it can run on the watchdog's thread as well as in
// CheckPreviousSession.
Properties ApplicationHealthAnalyticsEventHandler::ReportOf(const Core::IAnrCheckerData& data) {
    Properties out;
    out.Set("title", Boxed::From(data.GetTitle()));
    out.Set("device", Boxed::From(data.GetDevice()));
    out.Set("stack_trace", Boxed::From(data.GetStackTrace()));
    return out;
}

// Meant to run once per handler: a second run would overwrite the tokens, and the destructor
// removes just the subscriptions whose tokens it holds. Without a checker it stops early, and
// CheckPreviousSession then does nothing either.
void ApplicationHealthAnalyticsEventHandler::ResolveDependencies(
    Core::DependencyInjection::IServiceLocator& locator) {
    _anrChecker = locator.Resolve<Core::IAnrChecker>();
    _service = locator.Resolve<IApplicationHealthAnalyticsService>();
    _dispatcher = locator.Resolve<Core::MainThreadDispatcher>();
    // With none in the locator the handler makes its own, so Post has a queue to write to.
    if (!_dispatcher) _dispatcher = std::make_shared<Core::MainThreadDispatcher>();
    if (!_anrChecker) return;
    // The level is set before the subscriptions below, since the service starts at 0 and would
    // drop a report that came in earlier.
    if (_service)
        _service->SetAnrCheckerEventVerbosityLevel(static_cast<int>(_anrChecker->GetEventSettings()));
    _possibleToken =
        _anrChecker->OnPossibleAnrDetected().Add([this](const std::shared_ptr<Core::IAnrCheckerData>& data) {
            if (data) Post(false, ReportOf(*data));
        });
    _falseToken =
        _anrChecker->OnFalseAnrDetected().Add([this](const std::shared_ptr<Core::IAnrCheckerData>& data) {
            if (data) Post(true, ReportOf(*data));
        });
}

void ApplicationHealthAnalyticsEventHandler::Post(bool falsePositive, Properties report) {
    // On the watchdog's thread: only the dispatcher is touched here.
    std::weak_ptr<bool> alive = _alive;
    auto service = _service;
    // The action captures copies and not this, because it may run after the handler is gone. Its
    // own reference to the service keeps that object alive until then.
    auto action = [alive, service, falsePositive, report = std::move(report)] {
        // _alive is owned by the handler alone, so a failed lock means that the handler was
        // destroyed while the action was waiting, and the report is dropped.
        if (!alive.lock() || !service) return;
        if (falsePositive)
            service->LogAnrFalsePositive(report);
        else
            service->LogAnrDetected(report);
    };
    if (_dispatcher) _dispatcher->Enqueue(std::move(action));
}

// Reports directly on the caller's thread, without the dispatcher. Call it after
// ResolveDependencies, since before that both pointers are null and it returns. A report needs
// both a true result and filled-in data.
void ApplicationHealthAnalyticsEventHandler::CheckPreviousSession() {
    if (!_anrChecker || !_service) return;
    std::shared_ptr<Core::IAnrCheckerData> data;
    if (_anrChecker->WasAnrInPreviousSession(data) && data) _service->LogAnrPreviousSession(ReportOf(*data));
}

void DeepLinkAnalyticsService::Describe(::Engine::TypeBuilder<DeepLinkAnalyticsService>& t) {
    t.Implements<IDeepLinkAnalyticsService>();
}
void DeepLinkAnalyticsService::AddDeepLinkAnalytics(std::shared_ptr<IDeepLinkAnalytics> analytics) {
    if (dynamic_cast<IDeepLinkAnalyticsService*>(analytics.get())) return;
    AddUnique(_analytics, analytics);
}
void DeepLinkAnalyticsService::SendDeepLinkReceived(const std::string& serviceName,
                                                    const Properties& deepLink) {
    // The same serviceName and deepLink go to the family objects in the order they were added.
    for (auto a : _analytics) a->SendDeepLinkReceived(serviceName, deepLink);
}

void RemoteConfigAnalyticsService::Describe(::Engine::TypeBuilder<RemoteConfigAnalyticsService>& t) {
    t.Implements<IRemoteConfigAnalyticsService>();
}
void RemoteConfigAnalyticsService::AddAnalytics(std::shared_ptr<IRemoteConfigAnalytics> analytics) {
    // Keeps a service out of the list, as the other families do; null and repeated objects are
    // left to AddUnique.
    if (dynamic_cast<IRemoteConfigAnalyticsService*>(analytics.get())) return;
    AddUnique(_analytics, analytics);
}
void RemoteConfigAnalyticsService::SendFilterTestEvent(const std::string& s) {
    for (auto a : _analytics) a->SendFilterTestEvent(s);
}
void RemoteConfigAnalyticsService::SendRemotesRequested(const std::string& s) {
    for (auto a : _analytics) a->SendRemotesRequested(s);
}
void RemoteConfigAnalyticsService::SendRemotesResponse(const std::string& s, const Properties& kv) {
    for (auto a : _analytics) a->SendRemotesResponse(s, kv);
}
void RemoteConfigAnalyticsService::SendRemotesResponseError(const std::string& s, const std::string& e) {
    for (auto a : _analytics) a->SendRemotesResponseError(s, e);
}
void RemoteConfigAnalyticsService::SendRemotesUpdate(const std::string& s, const Properties& kv) {
    for (auto a : _analytics) a->SendRemotesUpdate(s, kv);
}
void RemoteConfigAnalyticsService::SetAbProperties(const std::string& abbreviation,
                                                   const StringProperties& properties) {
    for (auto a : _analytics) a->SetAbProperties(abbreviation, properties);
}

namespace {
// Starts the map of the remote configuration events, so they share the "source" key that names the
// service.
Properties SourceOf(const std::string& serviceName) {
    Properties out;
    out.Set("source", Boxed::From(serviceName));
    return out;
}
}  // namespace

void AbstractRemoteConfigAnalytics::SendFilterTestEvent(const std::string& serviceName) {
    Properties out = SourceOf(serviceName);
    _analytics->SendEvent("test_event", &out, false);
}
void AbstractRemoteConfigAnalytics::SendRemotesRequested(const std::string& serviceName) {
    Properties out = SourceOf(serviceName);
    _analytics->SendEvent("remote_config_request", &out, false);
}
void AbstractRemoteConfigAnalytics::SendRemotesResponse(const std::string& serviceName,
                                                        const Properties& keyValues) {
    Properties out = SourceOf(serviceName);
    // The map is nested under one key and not merged, so a remote parameter that is itself called
    // "source" cannot clash with the service name.
    out.Set("config_params", Boxed::From(std::make_shared<NestedProperties>(keyValues)));
    _analytics->SendEvent("remote_config_response", &out, false);
}
void AbstractRemoteConfigAnalytics::SendRemotesResponseError(const std::string& serviceName,
                                                             const std::string& error) {
    Properties out = SourceOf(serviceName);
    // The error text is sent under "error_type", unlike the advert events, which use "error".
    out.Set("error_type", Boxed::From(error));
    _analytics->SendEvent("remote_config_response_error", &out, false);
}
void AbstractRemoteConfigAnalytics::SendRemotesUpdate(const std::string& serviceName,
                                                      const Properties& keyValues) {
    Properties out = SourceOf(serviceName);
    out.Set("config_params", Boxed::From(std::make_shared<NestedProperties>(keyValues)));
    _analytics->SendEvent("remote_config_update", &out, false);
}

}  // namespace QuenloSDK::Module::Analytics
