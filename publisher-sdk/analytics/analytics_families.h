/*
 * Declares, for each family, a service that other code reports to, and for three of them a base
 * class that turns the call into an IAnalytics event; deep links have the service alone. The
 * services own their family objects through shared pointers, and the bases own their IAnalytics
 * the same way. Health reports have one more stage in front, the event handler, which connects the
 * ANR checker to the health service. The classes hold no locks, so the handler moves live reports
 * to the main thread before the service sees them.
 */
#pragma once
// The small report families: cross-promotion ads (split by ad type), application health (the
// watchdog's reports, thinned by verbosity), deep links and remote configuration; each family service
// fans a report out to its family objects in the order they were added. The bases hold the
// standard event names and keys.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/analytics/analytics_interfaces.h"
#include "publisher-sdk/anr-checker/ianr_checker.h"
#include "publisher-sdk/core/bind_info.h"
#include "publisher-sdk/core/main_thread_dispatcher.h"

namespace QuenloSDK::Module::Analytics {

// Routes an advert report by p.GetAdType() to the objects registered under that type. It
// implements the same reporting calls as its members, which is why registration has to refuse
// services.
class AnalyticsCrossPromoAdsService final : public IAnalyticsCrossPromoAdsService {
    ENGINE_RECORD_POLY(AnalyticsCrossPromoAdsService, void,
                       "QuenloSDK.Module.Analytics.AnalyticsCrossPromoAdsService",
                       "QuenloSDK.Module.Analytics")

    void AddAnalyticsCrossPromoAds(std::shared_ptr<IAnalyticsCrossPromoAds> ads, AdType adType) override;
    // Null, repeated objects and objects that are themselves cross-promotion services are ignored
    // without an error.
    void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> mediations) override;

    void SendAdVisibilityChanged(const ICrossPromoAdActionParams& p, bool isVisible) override;
    void SendAdClicked(const ICrossPromoAdActionParams& p) override;
    void SendAdShow(const ICrossPromoAdActionParams& p) override;
    void SendAdImpressionReceived(const ICrossPromoAdActionParams& p) override;
    void SendAdClosed(const ICrossPromoAdActionParams& p) override;
    void SendAdPlayError(const ICrossPromoAdActionParams& p) override;
    void SendAdLoadingTimeout(const ICrossPromoAdActionParams& p) override;
    void SendMediationInit(const std::string&, const std::string&) override {}
    void SendMediationInitSuccess(const std::string&, const std::string&) override {}
    void SendMediationInitFail(const std::string&, const std::string&) override {}

private:
    // Defined in the .cpp file, so it can be instantiated there alone; the forwarders that use it
    // live in the same file.
    template <class F>
    void ForEach(AdType type, F&& step);
    // Duplicates are checked within one list, so the same object may be registered under two ad
    // types and then gets the reports of both.
    std::map<AdType, std::vector<std::shared_ptr<IAnalyticsCrossPromoAds>>> _byAdType;
    std::vector<std::shared_ptr<IAnalyticsAdMediations>> _mediations;
};

// Cross-promotion banner in the standard dialect ("num" counts shows in the run).
class AbstractAnalyticsCrossPromoBannerAdsWithCounters : public IAnalyticsCrossPromoAds {
public:
    // analytics must not be null, because the Send methods dereference it without a test.
    explicit AbstractAnalyticsCrossPromoBannerAdsWithCounters(std::shared_ptr<IAnalytics> analytics)
        : Analytics(std::move(analytics)) {}
    void SendAdVisibilityChanged(const ICrossPromoAdActionParams& p, bool isVisible) override;
    void SendAdClicked(const ICrossPromoAdActionParams& p) override;
    void SendAdShow(const ICrossPromoAdActionParams& p) override;
    void SendAdClosed(const ICrossPromoAdActionParams& p) override;
    // Carries the number of the latest show along with the error text, and leaves Number as it is.
    void SendAdPlayError(const ICrossPromoAdActionParams& p) override;

    std::shared_ptr<IAnalytics> Analytics;
    // Raised by SendAdShow before sending, so it holds the number of the latest show, or 0 before
    // the first. It lives in memory and starts again with a new object.
    int Number = 0;
};

// The in-game counterpart of the banner base. It also reports loading timeouts, and has no close
// event of its own. As with the banner, the analytics object has to be non-null.
class AbstractAnalyticsCrossPromoInGameAdsWithCounters : public IAnalyticsCrossPromoAds {
public:
    explicit AbstractAnalyticsCrossPromoInGameAdsWithCounters(std::shared_ptr<IAnalytics> analytics)
        : Analytics(std::move(analytics)) {}
    void SendAdVisibilityChanged(const ICrossPromoAdActionParams& p, bool isVisible) override;
    void SendAdClicked(const ICrossPromoAdActionParams& p) override;
    void SendAdShow(const ICrossPromoAdActionParams& p) override;
    void SendAdPlayError(const ICrossPromoAdActionParams& p) override;
    void SendAdLoadingTimeout(const ICrossPromoAdActionParams& p) override;

    std::shared_ptr<IAnalytics> Analytics;
    // Raised by shows and by loading timeouts alike, so after one show and one timeout it is 2.
    // Clicks and play errors read it without changing it.
    int Number = 0;
};

// Gates health reports by verbosity before fanning them out. The level is one setting for the
// whole service, not one per family object.
class ApplicationHealthAnalyticsService final : public IApplicationHealthAnalyticsService {
    ENGINE_RECORD_POLY(ApplicationHealthAnalyticsService, void,
                       "QuenloSDK.Module.Analytics.ApplicationHealthAnalyticsService",
                       "QuenloSDK.Module.Analytics")

    void AddApplicationHealthAnalytics(std::shared_ptr<IApplicationHealthAnalytics> analytics) override;
    // Takes effect from the next report. The event handler calls this while resolving, with the
    // checker's event settings cast to int.
    void SetAnrCheckerEventVerbosityLevel(int level) override { _analyticsSendingVerbosityLevel = level; }
    void LogAnrDetected(const Properties& data) override;
    void LogAnrFalsePositive(const Properties& data) override;
    void LogAnrPreviousSession(const Properties& data) override;

private:
    std::vector<std::shared_ptr<IApplicationHealthAnalytics>> _analytics;
    // Starts at 0, which blocks the three kinds of report until a level is set.
    int _analyticsSendingVerbosityLevel = 0;
};

// Turns the watchdog's reports into health reports. The watchdog raises its events on its own
// thread: the report is built there from the data and posted to the main thread.
class ApplicationHealthAnalyticsEventHandler final
    : public ::QuenloSDK::Module::Core::DependencyInjection::IResolvable,
      public std::enable_shared_from_this<ApplicationHealthAnalyticsEventHandler> {
    ENGINE_RECORD_POLY(ApplicationHealthAnalyticsEventHandler, void,
                       "QuenloSDK.Module.Analytics.ApplicationHealthAnalyticsEventHandler",
                       "QuenloSDK.Module.Analytics")

    ~ApplicationHealthAnalyticsEventHandler() override;
    // Has to run before reports can flow: it finds the checker and the service, passes the
    // verbosity on and subscribes to the two events.
    void ResolveDependencies(
        ::QuenloSDK::Module::Core::DependencyInjection::IServiceLocator& locator) override;
    void CheckPreviousSession();

    // Turns checker data into the "title", "device" and "stack_trace" keys that the health events
    // carry.
    static Properties ReportOf(const ::QuenloSDK::Module::Core::IAnrCheckerData& data);

private:
    // Takes the report by value so that it can be moved into the queued action. falsePositive
    // picks which service method the action calls.
    void Post(bool falsePositive, Properties report);

    std::shared_ptr<::QuenloSDK::Module::Core::IAnrChecker> _anrChecker;
    std::shared_ptr<IApplicationHealthAnalyticsService> _service;
    // Carries live reports from the watchdog's thread to the main thread; previous-session reports
    // do not use it.
    std::shared_ptr<::QuenloSDK::Module::Core::MainThreadDispatcher> _dispatcher;
    ::Engine::EventToken _possibleToken = 0;
    ::Engine::EventToken _falseToken = 0;
    // A life marker whose value is not read. Queued actions hold a weak pointer to it, which
    // expires together with the handler.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Passes the report map on as it came, adding no keys; the three reports differ in the event name
// alone. The analytics object must not be null.
class AbstractApplicationHealthAnalytics : public IApplicationHealthAnalytics {
public:
    explicit AbstractApplicationHealthAnalytics(std::shared_ptr<IAnalytics> analytics)
        : _analytics(std::move(analytics)) {}
    void LogAnrDetected(const Properties& data) override {
        _analytics->SendEvent("anr_detected", &data, false);
    }
    void LogAnrFalsePositive(const Properties& data) override {
        _analytics->SendEvent("anr_false_positive_detected", &data, false);
    }
    void LogAnrPreviousSession(const Properties& data) override {
        _analytics->SendEvent("anr_previous_session_error", &data, false);
    }

private:
    std::shared_ptr<IAnalytics> _analytics;
};

// Plain fan-out with no filter, so a received link reaches the registered objects whatever its
// content.
class DeepLinkAnalyticsService final : public IDeepLinkAnalyticsService {
    ENGINE_RECORD_POLY(DeepLinkAnalyticsService, void, "QuenloSDK.Module.Analytics.DeepLinkAnalyticsService",
                       "QuenloSDK.Module.Analytics")

    void AddDeepLinkAnalytics(std::shared_ptr<IDeepLinkAnalytics> analytics) override;
    void SendDeepLinkReceived(const std::string& serviceName, const Properties& deepLink) override;

private:
    std::vector<std::shared_ptr<IDeepLinkAnalytics>> _analytics;
};

// Fans out remote configuration reports. Apart from the registration checks it holds no rules;
// event names and keys are up to the family objects.
class RemoteConfigAnalyticsService final : public IRemoteConfigAnalyticsService {
    ENGINE_RECORD_POLY(RemoteConfigAnalyticsService, void,
                       "QuenloSDK.Module.Analytics.RemoteConfigAnalyticsService",
                       "QuenloSDK.Module.Analytics")

    void AddAnalytics(std::shared_ptr<IRemoteConfigAnalytics> analytics) override;
    void SendFilterTestEvent(const std::string& serviceName) override;
    void SendRemotesRequested(const std::string& serviceName) override;
    void SendRemotesResponse(const std::string& serviceName, const Properties& keyValues) override;
    void SendRemotesResponseError(const std::string& serviceName, const std::string& errorMessage) override;
    void SendRemotesUpdate(const std::string& serviceName, const Properties& keyValues) override;
    // Sends no event by itself; what happens with the properties is decided by the family objects.
    void SetAbProperties(const std::string& abbreviation, const StringProperties& properties) override;

private:
    std::vector<std::shared_ptr<IRemoteConfigAnalytics>> _analytics;
};

// Sends the standard remote configuration events. serviceName becomes the "source" value, and the
// analytics object must not be null.
class AbstractRemoteConfigAnalytics : public IRemoteConfigAnalytics {
public:
    explicit AbstractRemoteConfigAnalytics(std::shared_ptr<IAnalytics> analytics)
        : _analytics(std::move(analytics)) {}
    void SendFilterTestEvent(const std::string& serviceName) override;
    void SendRemotesRequested(const std::string& serviceName) override;
    // "config_params" carries the map as one value.
    void SendRemotesResponse(const std::string& serviceName, const Properties& keyValues) override;
    void SendRemotesResponseError(const std::string& serviceName, const std::string& errorMessage) override;
    void SendRemotesUpdate(const std::string& serviceName, const Properties& keyValues) override;
    // Does nothing by default, so a family that needs A/B properties has to override it.
    void SetAbProperties(const std::string&, const StringProperties&) override {}

private:
    std::shared_ptr<IAnalytics> _analytics;
};

}  // namespace QuenloSDK::Module::Analytics
