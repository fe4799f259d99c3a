/*
 * Most report kinds follow one pattern: a family interface declares the reports, and its service
 * interface derives from it and adds a registration method, so a caller talks to many backends as
 * if to one. The user family is the exception, since its service gathers the data itself and has
 * its own shorter set of calls. IAnalyticsManager sits on top and hands out the family services
 * along with the started IAnalytics objects. Family objects are passed as shared pointers, and a
 * report reaches only those registered before it is made.
 */
#pragma once
// The analytics module's service-neutral contracts: an analytics service (IAnalytics), the family
// objects each service adds per kind of report, and the family services that fan every report out
// to the family objects present at that moment. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/boxed.h"
#include "engine/core/routine.h"
#include "engine/core/text/ordered_map.h"
#include "engine/core/type.h"
#include "publisher-sdk/core/ad_types.h"
#include "publisher-sdk/core/init_observer.h"
#include "publisher-sdk/core/module_type.h"
#include "publisher-sdk/privacy/cmp_info.h"

namespace QuenloSDK::Module::Analytics {

using ::QuenloSDK::Module::Advertising::AdType;
using ::QuenloSDK::Module::Advertising::ICrossPromoAdActionParams;
using ::QuenloSDK::Module::Advertising::IMediationAdActionParams;
// Event parameters, in the order they were added.
using Properties = ::Engine::OrderedMap<std::string, ::Engine::Boxed>;
using StringProperties = ::Engine::OrderedMap<std::string, std::string>;

// A parameter map carried as one parameter value ("config_params").
class NestedProperties final {
    ENGINE_RECORD_POLY(NestedProperties, void, "QuenloSDK.Module.Analytics.NestedProperties",
                       "QuenloSDK.Module.Analytics")
    virtual ~NestedProperties() = default;
    NestedProperties() = default;
    // Explicit, so a plain Properties never turns into a nested value unnoticed. The map is taken
    // by value and moved in, so a caller that passes a temporary or moves its own map avoids a
    // copy.
    explicit NestedProperties(Properties values) : Values(std::move(values)) {}
    Properties Values;
};

// The one thing every backend must offer: a name and a way to send an event. Starting up is not
// part of it; AnalyticsManager finds out by a cast whether a service also needs initializing.
class IAnalytics {
    ENGINE_INTERFACE(IAnalytics, "QuenloSDK.Module.Analytics.IAnalytics", "QuenloSDK.Module.Analytics")

public:
    virtual ~IAnalytics() = default;
    virtual std::string ServiceName() const = 0;
    // `properties` is a pointer so that an event without parameters can be sent as null; an
    // implementation has to check it before reading.
    virtual void SendEvent(const std::string& eventName, const Properties* properties, bool force) = 0;
};

// Answers the same question in two ways, per event name and as a list. An implementation has to
// keep the two in agreement. The list is returned by value, so a caller may hold on to it while
// the filter changes.
class IEventFilter {
public:
    virtual ~IEventFilter() = default;
    virtual bool CanSendEvent(const std::string& eventName) const = 0;
    virtual std::vector<std::string> GetBlockedEvents() const = 0;
};

// Game progress.
class IAnalyticsGame {
public:
    virtual ~IAnalyticsGame() = default;
    // `data` may be null and is not const. When several family objects are handed the same map, a
    // key written by one is seen by those called after it, so an implementation that adds keys
    // should work on its own copy.
    virtual void NotifyLevelStart(int level, const std::string& levelId, Properties* data) = 0;
    virtual void NotifyLevelContinue(int level, const std::string& levelId, Properties* data) = 0;
    virtual void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                      Properties* data) = 0;
    virtual void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                                Properties* data) = 0;
    virtual void SendScreenAction(const std::string& screenName, const std::string& screenActionName,
                                  std::optional<int> levelNumber, Properties* data) = 0;
};

// The service is itself an IAnalyticsGame, so the compiler would accept it as an argument of its
// own AddAnalyticsGame. It must not be added there: fanning a report out to itself would recurse
// without end.
class IAnalyticsGameService : public IAnalyticsGame {
    ENGINE_INTERFACE(IAnalyticsGameService, "QuenloSDK.Module.Analytics.IAnalyticsGameService",
                     "QuenloSDK.Module.Analytics")

public:
    virtual ::Engine::EventSink<>& OnAnyEventSent() = 0;
    virtual bool IsLegacyEventSystemEnabled() const = 0;
    // Not const, so an implementation may load or cache the value on the first read.
    virtual int LastNotifiedLevelCompleteValue() = 0;
    virtual void AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> game) = 0;
};

// User and device.
class IUserAnalyticsInfo;
using IQuenloInitInfo = ::QuenloSDK::Module::Core::QuenloInitInfo;
using ICmpInfoView = ::QuenloSDK::Module::PrivacyPolicy::ICmpInfo;

// Each report here is pure, so a new one has to be written in every implementing class before the
// program builds. The ad families below take the opposite course with empty defaults.
class IAnalyticsUser {
public:
    virtual ~IAnalyticsUser() = default;
    virtual void SendUserInfo(const IUserAnalyticsInfo& info, const Properties& data) = 0;
    virtual void SendAppBackground() = 0;
    virtual void SendAppForeground() = 0;
    virtual void SendQuenloSdkInited(const IQuenloInitInfo& initInfo) = 0;
    virtual void SendCmpClosed(const ICmpInfoView& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
};

// The receiving end of conversion data. IConversionSource is the sending end, and the two meet in
// IAnalyticsUserService, where both are registered.
class IAnalyticsConversion {
public:
    virtual ~IAnalyticsConversion() = default;
    virtual void SendConversion(const std::string& serviceName, const Properties& data) = 0;
};

class IConversionSource {
public:
    virtual ~IConversionSource() = default;
    // The source passes itself along with the data, so one handler can listen to several sources
    // and ask the sender for its ServiceName. Both arguments are references: copy the data if it
    // is needed after the handler returns.
    virtual ::Engine::EventSink<IConversionSource&, const Properties&>& OnConversionDataReceived() = 0;
    virtual std::string ServiceName() const = 0;
};

// Does not derive from IAnalyticsUser. SendUserInfo takes no arguments here while the family
// version needs the info and a property map, so the service has to supply both. Background and
// foreground reports have no entry point here either, so an implementation must learn of those
// changes on its own.
class IAnalyticsUserService {
    ENGINE_INTERFACE(IAnalyticsUserService, "QuenloSDK.Module.Analytics.IAnalyticsUserService",
                     "QuenloSDK.Module.Analytics")

public:
    virtual ~IAnalyticsUserService() = default;
    virtual std::shared_ptr<IUserAnalyticsInfo> UserAnalyticsInfo() const = 0;
    virtual void AddAnalyticsUser(std::shared_ptr<IAnalyticsUser> user) = 0;
    virtual void SendUserInfo() = 0;
    virtual void SendQuenloSdkInited(const IQuenloInitInfo& initInfo) = 0;
    virtual void SendCmpClosed(const ICmpInfoView& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
    virtual void AddAnalyticsConversion(std::shared_ptr<IAnalyticsConversion> conversion) = 0;
    virtual void RegisterConversionSource(std::shared_ptr<IConversionSource> source) = 0;
};

// Mediation ads.
class IAnalyticsMediationAds {
public:
    virtual ~IAnalyticsMediationAds() = default;
    // These defaults do nothing, so a family object overrides only the reports its backend wants.
    // Mark each one `override`: a slightly different signature would otherwise compile as a new
    // method and the report would be dropped silently.
    virtual void SendAdRequested(const IMediationAdActionParams&) {}
    virtual void SendAdLoaded(const IMediationAdActionParams&) {}
    virtual void SendAdLoadFailed(const IMediationAdActionParams&) {}
    virtual void SendAdTryShow(const IMediationAdActionParams&) {}
    virtual void SendAdShow(const IMediationAdActionParams&) {}
    virtual void SendAdShowFailed(const IMediationAdActionParams&) {}
    virtual void SendAdNeeded(const IMediationAdActionParams&) {}
    virtual void SendAdFullyWatched(const IMediationAdActionParams&) {}
    virtual void SendAdClosed(const IMediationAdActionParams&) {}
    virtual void SendAdClicked(const IMediationAdActionParams&) {}
    virtual void SendAdImpressionReceived(const IMediationAdActionParams&) {}
};

class IAnalyticsAdMediations {
public:
    virtual ~IAnalyticsAdMediations() = default;
    virtual void SendMediationInit(const std::string& mediationName, const std::string& version) = 0;
    virtual void SendMediationInitSuccess(const std::string& mediationName, const std::string& version) = 0;
    virtual void SendMediationInitFail(const std::string& mediationName, const std::string& version) = 0;
};

struct ICustomAdapterRequestAdData {
    std::string Mediation;
    std::string Adapter;
    AdType Type = AdType::None;
    float Time = 0;
    int ErrorCode = 0;
    std::string ErrorMessage;
    std::optional<Properties> Data;
};

// Kept apart so that a backend without custom adapters need not implement these four reports.
// AddAnalyticsAdMediations takes the narrower base type, so a service has to cast a registered
// object to this type before it can pass such a report on.
class IAnalyticsAdMediationsWithCustomAdapters : public IAnalyticsAdMediations {
public:
    virtual void SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& data) = 0;
    virtual void SendCustomAdapterAdRequestSuccess(const ICustomAdapterRequestAdData& data) = 0;
    virtual void SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& data) = 0;
    virtual void SendCustomAdapterAdRequestTimeout(const ICustomAdapterRequestAdData& data) = 0;
};

// The eleven ad reports arrive with empty bodies from the family interface, so the compiler does
// not notice when an implementing service forgets to forward one. The mediation and custom adapter
// reports are pure and cannot be missed that way.
class IAnalyticsMediationAdsService : public IAnalyticsMediationAds,
                                      public IAnalyticsAdMediationsWithCustomAdapters {
    ENGINE_INTERFACE(IAnalyticsMediationAdsService,
                     "QuenloSDK.Module.Analytics.IAnalyticsMediationAdsService", "QuenloSDK.Module.Analytics")

public:
    virtual void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> mediations) = 0;
    // The ad type is given at registration and not asked of the object, so the same object can be
    // added under more than one type.
    virtual void AddAnalyticsAds(std::shared_ptr<IAnalyticsMediationAds> ads, AdType adType) = 0;
    virtual int GetFullViewsCount(AdType adType) const = 0;
};

// Cross-promotion ads.
class IAnalyticsCrossPromoAds {
public:
    virtual ~IAnalyticsCrossPromoAds() = default;
    // Several names below also occur in IAnalyticsMediationAds with another parameter type. A
    // class deriving from both families has separate overloads and must override each one it
    // wants.
    virtual void SendAdVisibilityChanged(const ICrossPromoAdActionParams&, bool) {}
    virtual void SendAdClicked(const ICrossPromoAdActionParams&) {}
    virtual void SendAdShow(const ICrossPromoAdActionParams&) {}
    virtual void SendAdImpressionReceived(const ICrossPromoAdActionParams&) {}
    virtual void SendAdClosed(const ICrossPromoAdActionParams&) {}
    virtual void SendAdPlayError(const ICrossPromoAdActionParams&) {}
    virtual void SendAdLoadingTimeout(const ICrossPromoAdActionParams&) {}
};

// Built on the narrower mediation interface, so cross-promotion has no custom adapter reports.
class IAnalyticsCrossPromoAdsService : public IAnalyticsCrossPromoAds, public IAnalyticsAdMediations {
    ENGINE_INTERFACE(IAnalyticsCrossPromoAdsService,
                     "QuenloSDK.Module.Analytics.IAnalyticsCrossPromoAdsService",
                     "QuenloSDK.Module.Analytics")

public:
    virtual void AddAnalyticsCrossPromoAds(std::shared_ptr<IAnalyticsCrossPromoAds> ads, AdType adType) = 0;
    virtual void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> mediations) = 0;
};

// Application health.
class IApplicationHealthAnalytics {
public:
    virtual ~IApplicationHealthAnalytics() = default;
    virtual void LogAnrDetected(const Properties& data) = 0;
    virtual void LogAnrFalsePositive(const Properties& data) = 0;
    virtual void LogAnrPreviousSession(const Properties& data) = 0;
};

// The verbosity is a plain int, so the type does not stop a value outside 0 to 2; callers have to
// stay within that range.
class IApplicationHealthAnalyticsService : public IApplicationHealthAnalytics {
    ENGINE_INTERFACE(IApplicationHealthAnalyticsService,
                     "QuenloSDK.Module.Analytics.IApplicationHealthAnalyticsService",
                     "QuenloSDK.Module.Analytics")

public:
    virtual void AddApplicationHealthAnalytics(std::shared_ptr<IApplicationHealthAnalytics> analytics) = 0;
    // 0 None, 1 Minimal, 2 All.
    virtual void SetAnrCheckerEventVerbosityLevel(int level) = 0;
};

// Deep links.
class IDeepLinkAnalytics {
public:
    virtual ~IDeepLinkAnalytics() = default;
    // The map is a reference that is only sure to be valid during the call, so copy it if the
    // event is sent later.
    virtual void SendDeepLinkReceived(const std::string& serviceName, const Properties& deepLink) = 0;
};

class IDeepLinkAnalyticsService : public IDeepLinkAnalytics {
    ENGINE_INTERFACE(IDeepLinkAnalyticsService, "QuenloSDK.Module.Analytics.IDeepLinkAnalyticsService",
                     "QuenloSDK.Module.Analytics")

public:
    virtual void AddDeepLinkAnalytics(std::shared_ptr<IDeepLinkAnalytics> analytics) = 0;
};

// Remote configuration.
class IRemoteConfigAnalytics {
public:
    virtual ~IRemoteConfigAnalytics() = default;
    virtual void SendFilterTestEvent(const std::string& serviceName) = 0;
    virtual void SendRemotesRequested(const std::string& serviceName) = 0;
    virtual void SendRemotesResponse(const std::string& serviceName, const Properties& keyValues) = 0;
    virtual void SendRemotesResponseError(const std::string& serviceName,
                                          const std::string& errorMessage) = 0;
    virtual void SendRemotesUpdate(const std::string& serviceName, const Properties& keyValues) = 0;
    // Takes string values only, unlike the reports above, whose values are boxed and can be of
    // mixed types.
    virtual void SetAbProperties(const std::string& remoteServiceAbbreviation,
                                 const StringProperties& properties) = 0;
};

class IRemoteConfigAnalyticsService : public IRemoteConfigAnalytics {
    ENGINE_INTERFACE(IRemoteConfigAnalyticsService,
                     "QuenloSDK.Module.Analytics.IRemoteConfigAnalyticsService", "QuenloSDK.Module.Analytics")

public:
    virtual void AddAnalytics(std::shared_ptr<IRemoteConfigAnalytics> analytics) = 0;
};

class IAnalyticsManagerSettings {
    ENGINE_INTERFACE(IAnalyticsManagerSettings, "QuenloSDK.Module.Analytics.IAnalyticsManagerSettings",
                     "QuenloSDK.Module.Analytics")

public:
    virtual ~IAnalyticsManagerSettings() = default;
    virtual bool IsTrackingEnabled() const = 0;
    virtual bool UseLegacyEventSystem() const = 0;
    // Returns a reference into the settings object, so the settings must stay alive while the list
    // is being walked.
    virtual const std::vector<std::shared_ptr<IAnalytics>>& Services() const = 0;
};

class IAnalyticsManager {
    ENGINE_INTERFACE(IAnalyticsManager, "QuenloSDK.Module.Analytics.IAnalyticsManager",
                     "QuenloSDK.Module.Analytics")

public:
    virtual ~IAnalyticsManager() = default;
    virtual bool IsInitialized() const = 0;
    virtual std::shared_ptr<IAnalyticsMediationAdsService> AnalyticsMediationAdsService() const = 0;
    // This getter and AnalyticsUserService share their names with classes. Inside a class derived
    // from this one the bare name finds the method, so naming the class there needs qualification
    // or the `class` keyword.
    virtual std::shared_ptr<IAnalyticsGameService> AnalyticsGameService() const = 0;
    virtual std::shared_ptr<IAnalyticsUserService> AnalyticsUserService() const = 0;
    virtual std::shared_ptr<IAnalyticsCrossPromoAdsService> AnalyticsCrossPromoAdsService() const = 0;
    virtual std::shared_ptr<IApplicationHealthAnalyticsService> ApplicationHealthAnalyticsService() const = 0;
    virtual std::shared_ptr<IDeepLinkAnalyticsService> DeepLinkAnalyticsService() const = 0;
    virtual std::shared_ptr<IRemoteConfigAnalyticsService> RemoteConfigAnalyticsService() const = 0;
    virtual ::Engine::Routine Initialize() = 0;
    // The started service of exactly this runtime type, or none (logged).
    virtual std::shared_ptr<IAnalytics> GetService(const ::Engine::Type* type) const = 0;
    // The lookup goes by exact runtime type, so T must be the concrete service class: asking for a
    // base class or an interface finds nothing even when a derived service is running. A null
    // result passes through the cast as null. An implementing class that declares the other
    // overload hides this template, so call it through an IAnalyticsManager.
    template <class T>
    std::shared_ptr<T> GetService() const {
        return std::dynamic_pointer_cast<T>(GetService(::Engine::TypeOf<T>()));
    }
};

}  // namespace QuenloSDK::Module::Analytics
