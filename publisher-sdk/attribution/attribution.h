#pragma once
// The attribution adapter over a local stand-in of the attribution SDK.
//
// - The stand-in starts when asked and, on a later frame, calls the callback component by method name
//   with its scripted conversion data (JSON text) and raises its deep-link event (a status and a
//   map); it records every call made to it.
// - Conversion data and deep links are outside input: read defensively (only an object of scalar
//   values; oversized input is dropped), never logged with their values, and a deep link is only
//   passed on once checked.
// - The callback object (made by the bound listener factory) carries the component the SDK calls;
//   the hub (AttributionEvents) adopts the first one and merges deep link and conversion data into
//   one combined record for the game; the conversion source reports new attribution data (by hash,
//   kept across runs) to the user analytics.
// - Modules extend the adapter; the main module (always first) gives the ad, cross-promotion and game
//   family objects. Cross-promotion clicks are attributed and open the store through the SDK.
// - Once started the service hands its user id to the identifier relay every 30 s.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "publisher-sdk/analytics/analytics_adapter.h"
#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_service.h"
#include "publisher-sdk/core/cross_promo_click_processor.h"

namespace QuenloSDK::Module::Analytics::Attribution {

enum class DeepLinkStatus { Found = 0, NotFound = 1, Error = 2 };

struct DeepLinkResult {
    DeepLinkStatus Status = DeepLinkStatus::NotFound;
    StringProperties Values;
};

class AttributionListener;

// The SDK's ad revenue record.
struct AdRevenueRecord {
    std::string MonetizationNetwork;
    int MediationNetwork = 0;
    std::string Currency;
    double Amount = 0;
};

// The stand-in attribution SDK. Main thread.
class LocalAttributionSdk {
public:
    struct RecordedEvent {
        std::string Name;
        StringProperties Parameters;
    };
    static LocalAttributionSdk& Instance();

    // Script: what the next start delivers (nothing when unset).
    std::optional<std::string> ConversionText;
    std::optional<std::string> ConversionFailure;
    std::optional<DeepLinkResult> DeepLink;
    bool DeepLinkBeforeConversion = true;
    std::string UserId = "local-attribution-user";
    // What a store-link request answers ("onOpenStoreLinkGenerated"); none when unset.
    std::optional<std::string> StoreLink;

    // The SDK's deep-link event.
    ::Engine::OwnedEvent<LocalAttributionSdk, const DeepLinkResult&> DeepLinkReceived;

    void InitSdk(const std::string& devKey, const std::string& appId,
                 ::Engine::Ref<AttributionListener> callback);
    void SetIsDebug(bool isDebug);
    void EnableTcfDataCollection();
    void SetNotSubjectToGdpr();
    void StartSdk();
    void SendEvent(const std::string& name, const StringProperties& parameters);
    void LogAdRevenue(const AdRevenueRecord& record);
    void RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                      const StringProperties& parameters);
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                               const StringProperties& parameters,
                               ::Engine::Ref<AttributionListener> callback);
    std::string GetUserId() const { return UserId; }

    std::vector<RecordedEvent> Events;
    // Every other call as text, e.g. "start", "adRevenue net 3 USD 0.5".
    std::vector<std::string> Calls;
    bool Started = false;

private:
    // Calls the component by method name when it is still there.
    void Send(const std::string& method, const std::string& argument);
    ::Engine::Ref<AttributionListener> _callback;
};

// Reads conversion text: an object of at most MaxEntries scalar values (texts, numbers, booleans, null).
std::optional<StringProperties> ParseConversion(const std::string& text);
// A deep link is passed on when found, with at most MaxEntries entries of bounded keys and values.
bool IsDeepLinkAcceptable(const DeepLinkResult& result);
inline constexpr std::size_t MaxEntries = 64;
inline constexpr std::size_t MaxTextLength = 2048;

// The callback object: the SDK's results as events, and the component the SDK calls back.
class IAttributionListener {
    ENGINE_INTERFACE(IAttributionListener, "QuenloSDK.Module.Analytics.Attribution.IAttributionListener",
                     "QuenloSDK.Module.Analytics")

public:
    virtual ~IAttributionListener() = default;
    virtual ::Engine::EventSink<const std::string&>& InviteLinkGenerated() = 0;
    virtual ::Engine::EventSink<const std::string&>& InviteLinkGeneratedFailure() = 0;
    virtual ::Engine::EventSink<const std::string&>& ConversionDataSuccess() = 0;
    virtual ::Engine::EventSink<const std::string&>& ConversionDataFail() = 0;
    virtual ::Engine::EventSink<const std::string&>& CrossPromoLinkGenerated() = 0;
    virtual ::Engine::EventSink<const DeepLinkResult&>& DeepLinkReceived() = 0;
    // None once the component is destroyed.
    virtual ::Engine::Ref<AttributionListener> Component() const = 0;
    virtual void ClearSubscribers() = 0;
};

class AttributionCallbacks final : public IAttributionListener {
public:
    explicit AttributionCallbacks(::Engine::Ref<AttributionListener> component) : _component(component) {}
    ::Engine::EventSink<const std::string&>& InviteLinkGenerated() override { return _inviteLinkGenerated; }
    ::Engine::EventSink<const std::string&>& InviteLinkGeneratedFailure() override {
        return _inviteLinkFailure;
    }
    ::Engine::EventSink<const std::string&>& ConversionDataSuccess() override { return _conversionSuccess; }
    ::Engine::EventSink<const std::string&>& ConversionDataFail() override { return _conversionFail; }
    ::Engine::EventSink<const std::string&>& CrossPromoLinkGenerated() override { return _crossPromoLink; }
    ::Engine::EventSink<const DeepLinkResult&>& DeepLinkReceived() override { return _deepLink; }
    ::Engine::Ref<AttributionListener> Component() const override { return _component; }
    void ClearSubscribers() override;

private:
    friend class AttributionListener;  // the component raises what the SDK calls back
    ::Engine::Ref<AttributionListener> _component;
    ::Engine::Event<const std::string&> _inviteLinkGenerated;
    ::Engine::Event<const std::string&> _inviteLinkFailure;
    ::Engine::Event<const std::string&> _conversionSuccess;
    ::Engine::Event<const std::string&> _conversionFail;
    ::Engine::Event<const std::string&> _crossPromoLink;
    ::Engine::Event<const DeepLinkResult&> _deepLink;
};

// The component the SDK calls back by method name; it forwards to its callback object.
class AttributionListener final : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(AttributionListener, ::Engine::ScriptBehaviour,
                      "QuenloSDK.Module.Analytics.Attribution.AttributionListener",
                      "QuenloSDK.Module.Analytics")

public:
    static constexpr const char* ObjectName = "AttributionListener";
    void Bind(std::weak_ptr<AttributionCallbacks> owner) { _owner = std::move(owner); }
    // "onConversionDataSuccess", "onConversionDataFail", "onInviteLinkGenerated",
    // "onInviteLinkGeneratedFailure", "onOpenStoreLinkGenerated"; "onAppOpenAttribution" and
    // "onAppOpenAttributionFailure" do nothing, as do unknown names.
    void OnSdkMessage(const std::string& method, const std::string& argument);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::weak_ptr<AttributionCallbacks> _owner;
    ::Engine::EventToken _deepLinkToken = 0;
};

class IAttributionListenerFactory {
    ENGINE_INTERFACE(IAttributionListenerFactory,
                     "QuenloSDK.Module.Analytics.Attribution.IAttributionListenerFactory",
                     "QuenloSDK.Module.Analytics")

public:
    virtual ~IAttributionListenerFactory() = default;
    virtual std::shared_ptr<IAttributionListener> CreateListener() = 0;
    virtual std::string FullTypeName() const = 0;
};

// A persistent "AttributionListener" object carrying the component.
class AttributionListenerFactory final : public IAttributionListenerFactory {
public:
    std::shared_ptr<IAttributionListener> CreateListener() override;
    std::string FullTypeName() const override {
        return "QuenloSDK.Module.Analytics.Attribution.AttributionListenerFactory";
    }
};

class CombinedDeepLinkData {
public:
    std::optional<DeepLinkResult> DeepLink;
    std::optional<StringProperties> Conversion;
    StringProperties CombinedDeepLink;
    std::optional<bool> IsFirstLaunch;
    std::optional<bool> IsNonOrganicInstall;

    void SetConversion(const std::optional<StringProperties>& map);
    void Combine();
    // The value, or none when the map or the key is missing.
    std::optional<std::string> GetCombinedDeepLinkValue(const std::string& key) const;
    std::optional<std::string> operator[](const std::string& key) const {
        return GetCombinedDeepLinkValue(key);
    }
    std::optional<std::string> GetDeepLinkValue(const std::string& key) const;
    std::optional<std::string> GetConversionValue(const std::string& key) const;
    // The two flags ("null" when unknown), then the combined map as JSON when it has entries.
    std::string ToString() const;
    // Drops the three maps.
    void Dispose();
};

class AttributionEvents {
public:
    static AttributionEvents& Instance();
    ::Engine::OwnedEvent<AttributionEvents> SdkInitCalled;
    ::Engine::OwnedEvent<AttributionEvents> SdkStartCalled;
    ::Engine::OwnedEvent<AttributionEvents, const std::string&> InviteLinkGenerated;
    ::Engine::OwnedEvent<AttributionEvents, const std::string&> InviteLinkGeneratedFailure;
    ::Engine::OwnedEvent<AttributionEvents, const std::string&> CrossPromoLinkGenerated;
    ::Engine::OwnedEvent<AttributionEvents, const StringProperties&> ConversionDataSuccess;
    ::Engine::OwnedEvent<AttributionEvents, const std::string&> ConversionDataFail;
    ::Engine::OwnedEvent<AttributionEvents, const DeepLinkResult&> DeepLinkReceived;
    CombinedDeepLinkData& Combined() { return _combined; }
    void RegisterCombinedDeepLinkDataCallback(std::function<void(const CombinedDeepLinkData&)> callback);

    // Adopts the first listener and subscribes the handlers below to it.
    void SetAttributionListener(const std::shared_ptr<IAttributionListener>& listener);
    void HandleInviteLink(const std::string& link);
    void HandleInviteLinkFailure(const std::string& error);
    void HandleCrossPromoLink(const std::string& link);
    void HandleConversion(const std::string& text);
    void HandleConversionFailure(const std::string& error);
    void HandleDeepLink(const DeepLinkResult& result);
    // Raised by the analytics service once it has called the SDK's init or start; one-shot.
    void NotifySdkInitCalled() { SdkInitCalled.RaiseThenClear(); }
    void NotifySdkStartCalled() { SdkStartCalled.RaiseThenClear(); }

private:
    void SendCombinedDeepLinkReceived();
    std::shared_ptr<IAttributionListener> _listener;
    CombinedDeepLinkData _combined;
    bool _deepLinkArrived = false;
    bool _isCombinedDeepLinkReady = false;
    bool _isDeepLinkNotReceived = false;
    std::vector<std::function<void(const CombinedDeepLinkData&)>> _combinedCallbacks;
};

class AttributionConversionSource final : public IConversionSource {
public:
    static constexpr const char* HashKey = "QuenloSDK.Attribution.ConversionHash";
    AttributionConversionSource();
    ~AttributionConversionSource() override;
    ::Engine::EventSink<IConversionSource&, const Properties&>& OnConversionDataReceived() override {
        return _received;
    }
    std::string ServiceName() const override { return "Attribution"; }
    void OnConversion(const StringProperties& data);
    static int Hash(const std::string& text);

private:
    ::Engine::Event<IConversionSource&, const Properties&> _received;
    ::Engine::EventToken _token = 0;
};

class IAttributionAnalytics : public IAnalyticsIdentifierSource {};

class AttributionAnalyticsService;

// Extension modules of the adapter.
class IAttributionModule {
    ENGINE_INTERFACE(IAttributionModule, "QuenloSDK.Module.Analytics.Attribution.IAttributionModule",
                     "QuenloSDK.Module.Analytics")

public:
    virtual ~IAttributionModule() = default;
    virtual void Install() = 0;
    virtual void Init() = 0;
    virtual void Start() = 0;
    virtual void SetDebug(bool isDebug) = 0;
    virtual void SetAttributionListener(std::shared_ptr<IAttributionListener> listener) = 0;
    virtual void SetAnalytics(std::shared_ptr<AttributionAnalyticsService> analytics) = 0;
    virtual void SetAnalyticsMediationAdsService(std::shared_ptr<IAnalyticsMediationAdsService> service) = 0;
    virtual std::shared_ptr<IAnalyticsMediationAds> TryGetMediationAdsAnalytics(AdType adType) = 0;
    virtual void SetAnalyticsCrossPromoService(std::shared_ptr<IAnalyticsCrossPromoAdsService> service) = 0;
    virtual std::shared_ptr<IAnalyticsCrossPromoAds> TryGetCrossPromoAnalytics(AdType adType) = 0;
    virtual void SetAnalyticsGameService(std::shared_ptr<IAnalyticsGameService> service) = 0;
    virtual std::shared_ptr<IAnalyticsGame> TryGetAnalyticsGame() = 0;
    virtual void SetAnalyticsUserService(std::shared_ptr<IAnalyticsUserService> service) = 0;
    virtual bool TryGetUserAnalytics() = 0;
};

// Stores what the setters give; does nothing and gives nothing. The service and the family services
// hold what the modules give them, so a module links back to them weakly.
class AbstractAttributionModule : public IAttributionModule {
public:
    void Install() override {}
    void Init() override {}
    void Start() override {}
    void SetDebug(bool) override {}
    void SetAttributionListener(std::shared_ptr<IAttributionListener> listener) override {
        _listener = std::move(listener);
    }
    void SetAnalytics(std::shared_ptr<AttributionAnalyticsService> analytics) override {
        _analytics = analytics;
    }
    void SetAnalyticsMediationAdsService(std::shared_ptr<IAnalyticsMediationAdsService> service) override {
        _adsService = service;
    }
    std::shared_ptr<IAnalyticsMediationAds> TryGetMediationAdsAnalytics(AdType) override { return nullptr; }
    void SetAnalyticsCrossPromoService(std::shared_ptr<IAnalyticsCrossPromoAdsService> service) override {
        _crossPromoService = service;
    }
    std::shared_ptr<IAnalyticsCrossPromoAds> TryGetCrossPromoAnalytics(AdType) override { return nullptr; }
    void SetAnalyticsGameService(std::shared_ptr<IAnalyticsGameService> service) override {
        _gameService = service;
    }
    std::shared_ptr<IAnalyticsGame> TryGetAnalyticsGame() override { return nullptr; }
    void SetAnalyticsUserService(std::shared_ptr<IAnalyticsUserService> service) override {
        _userService = service;
    }
    bool TryGetUserAnalytics() override { return false; }

protected:
    std::shared_ptr<IAttributionListener> _listener;
    std::weak_ptr<AttributionAnalyticsService> _analytics;
    std::weak_ptr<IAnalyticsMediationAdsService> _adsService;
    std::weak_ptr<IAnalyticsCrossPromoAdsService> _crossPromoService;
    std::weak_ptr<IAnalyticsGameService> _gameService;
    std::weak_ptr<IAnalyticsUserService> _userService;
};

// Full-view milestones and the revenue of every impression.
class AttributionAnalyticsMediationAds final : public FullViewMilestonesAds {
public:
    // Mediation network codes of the attribution SDK.
    static constexpr int PrimaryMediationCode = 3;
    static constexpr int SecondMediationCode = 2;
    static constexpr int CustomMediationCode = 13;
    static constexpr const char* PrimaryMediationName = "LocalMediation";
    static constexpr const char* SecondMediationName = "AltMediation";

    AttributionAnalyticsMediationAds(std::shared_ptr<IAnalyticsMediationAdsService> adsService,
                                     std::shared_ptr<IAnalytics> analytics);
    void SendAdImpressionReceived(const IMediationAdActionParams& p) override;
    static int ConvertMediationNameToMediationNetwork(const std::string& mediationName);
};

class AttributionAnalyticsCrossPromoAds final : public IAnalyticsCrossPromoAds {
public:
    void SendAdImpressionReceived(const ICrossPromoAdActionParams& p) override;
};

// Wins as "af_level_achieved" with "af_level" = the level, every level, last win ignored.
class AttributionAnalyticsGameNew final : public AbstractAnalyticsGame {
public:
    AttributionAnalyticsGameNew(std::shared_ptr<IAnalyticsGameService> gameService,
                                std::shared_ptr<IAnalytics> analytics)
        : AbstractAnalyticsGame(std::move(gameService), std::move(analytics),
                                AnalyticsOverridableModule::None) {}
    void NotifyLevelStart(int, const std::string&, Properties*) override {}
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                              Properties* data) override;

protected:
    bool IgnoreLastNotifiedLevelCompleteValue() const override { return true; }
    bool IsSendFailedLevelEventsEnabled() const override { return false; }
    std::string LevelStartEventName() const override { return ""; }
    std::string LevelCompleteEventName() const override { return "af_level_achieved"; }
    std::string LevelFailEventName() const override { return ""; }
    int NotifyEveryNEvent() const override { return 1; }
    int MaxNotifyLevel() const override { return 2147483647; }
};

class MainAttributionModule final : public AbstractAttributionModule {
public:
    std::shared_ptr<IAnalyticsMediationAds> TryGetMediationAdsAnalytics(AdType adType) override;
    std::shared_ptr<IAnalyticsCrossPromoAds> TryGetCrossPromoAnalytics(AdType adType) override;
    std::shared_ptr<IAnalyticsGame> TryGetAnalyticsGame() override;
    // Registers a new conversion source; gives no user family object.
    bool TryGetUserAnalytics() override;

private:
    // Kept alive by the family services they were added to.
    std::weak_ptr<AttributionAnalyticsMediationAds> _mediationAds;
    std::weak_ptr<AttributionAnalyticsCrossPromoAds> _crossPromoAds;
};

// Attributes a cross-promotion click and opens the store through the SDK; without any network also
// opens the promotion link in the browser.
class AttributionCrossPromoClickProcessor final
    : public ::QuenloSDK::Module::Core::ICrossPromoClickProcessor {
    ENGINE_RECORD_POLY(AttributionCrossPromoClickProcessor, void,
                       "QuenloSDK.Module.Analytics.Attribution.AttributionCrossPromoClickProcessor",
                       "QuenloSDK.Module.Analytics")
    static constexpr const char* DefaultAppLinkBase = "https://app.attribution.example/";

    void OnClick(const ICrossPromoAdActionParams& adData) override;
    // The promotion link: the base address, the app id, "?", then the parameters as a URL query.
    static std::string PromotionLink(const std::string& appId, const StringProperties& parameters);
    // Pages opened in the browser (the headless run records them).
    static std::vector<std::string>& OpenedUrls();

    // The parameters of the last click.
    std::optional<StringProperties> LastClick;

private:
    std::shared_ptr<IAttributionListener> _listener;
    bool _resolved = false;
};

class AttributionAnalyticsService final : public AbstractAnalyticsService, public IAttributionAnalytics {
    ENGINE_RECORD_POLY(AttributionAnalyticsService, AbstractAnalyticsService,
                       "QuenloSDK.Module.Analytics.Attribution.AttributionAnalyticsService",
                       "QuenloSDK.Module.Analytics")
    static constexpr const char* Name = "Attribution";
    std::string ServiceName() const override { return Name; }
    void Initialize(bool isTrackingEnabled) override;
    void PreInitialize();
    std::string GetUserId() const override { return LocalAttributionSdk::Instance().GetUserId(); }
    void SetModules(std::vector<std::shared_ptr<IAttributionModule>> modules) {
        _modules = std::move(modules);
    }
    const std::vector<std::shared_ptr<IAttributionModule>>& Modules() const { return _modules; }
    const std::shared_ptr<IAttributionListener>& Listener() const { return _listener; }

protected:
    const IEventFilter* EventFilter() const override;
    void SendEventToService(const std::string& eventName, const Properties* properties, bool force) override;

private:
    void OnDeepLinkReceived(const DeepLinkResult& result);
    std::vector<std::shared_ptr<IAttributionModule>> _modules;
    std::shared_ptr<IAttributionListener> _listener;
    // The listener may outlive the service.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class AttributionInstaller final
    : public AbstractAnalyticsInstaller<::QuenloSDK::Module::Core::AnalyticsSettings,
                                        AttributionAnalyticsService> {
    ENGINE_RECORD_POLY(AttributionInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Analytics.Attribution.AttributionInstaller",
                       "QuenloSDK.Module.Analytics")

    // Binds the default listener factory.
    AttributionInstaller();

protected:
    void Install() override;
    void InstallAnalyticsMediationAds(IAnalyticsMediationAdsService& service) override;
    void InstallAnalyticsGame(IAnalyticsGameService& service) override;
    void InstallAnalyticsUser(IAnalyticsUserService& service) override;
    void InstallAnalyticsCrossPromoAds(IAnalyticsCrossPromoAdsService& service) override;
    using AbstractAnalyticsInstaller::InstallAnalyticsCrossPromoAds;
    using AbstractAnalyticsInstaller::InstallAnalyticsMediationAds;

private:
    std::shared_ptr<IAnalyticsManager> Manager();
};

struct AttributionAnalyticsConfiguration
    : AnalyticsAdapterConfiguration<AttributionAnalyticsConfiguration, AttributionInstaller,
                                    AttributionAnalyticsService, AttributionInstaller, AttributionListener,
                                    AttributionCrossPromoClickProcessor, IAttributionListener,
                                    IAttributionListenerFactory, IAttributionModule> {
    static constexpr const char* RunOnLoadName = "QuenloSDK.AttributionAnalyticsConfiguration.Configure";
};

}  // namespace QuenloSDK::Module::Analytics::Attribution
