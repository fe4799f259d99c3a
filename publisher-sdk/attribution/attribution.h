#pragma once
// The attribution adapter over a local stand-in of the attribution SDK. The stand-in starts when
// asked and, on a later frame, delivers its scripted conversion data (JSON text) and deep link (a
// status and a map); it records every event written to it. Conversion data and deep links are
// outside input: read defensively (only an object of scalar values; oversized input is dropped),
// never logged with their values, and a deep link is only passed on once checked. The hub merges
// deep link and conversion data into one combined record for the game; the conversion source
// reports new attribution data (by hash, kept across runs) to the user analytics.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_service.h"

namespace QuenloSDK::Module::Analytics::Attribution {

enum class DeepLinkStatus { Found = 0, NotFound = 1, Error = 2 };

struct DeepLinkResult {
    DeepLinkStatus Status = DeepLinkStatus::NotFound;
    StringProperties Values;
};

// The stand-in attribution SDK. Main thread.
class LocalAttributionSdk {
public:
    struct RecordedEvent {
        std::string Name;
        Properties Parameters;
    };
    static LocalAttributionSdk& Instance();

    // Script: what the next start delivers (nothing when unset).
    std::optional<std::string> ConversionText;
    std::optional<std::string> ConversionFailure;
    std::optional<DeepLinkResult> DeepLink;
    bool DeepLinkBeforeConversion = true;
    std::string UserId = "local-attribution-user";

    std::function<void(const std::string&)> OnConversionDataSuccess;
    std::function<void(const std::string&)> OnConversionDataFail;
    std::function<void(const DeepLinkResult&)> OnDeepLinkReceived;

    void Start();
    void LogEvent(const std::string& name, const Properties& parameters) {
        Events.push_back({name, parameters});
    }
    std::vector<RecordedEvent> Events;
    bool Started = false;
};

// Reads conversion text: an object of at most MaxEntries scalar values (texts, numbers, booleans, null).
std::optional<StringProperties> ParseConversion(const std::string& text);
// A deep link is passed on when found, with at most MaxEntries entries of bounded keys and values.
bool IsDeepLinkAcceptable(const DeepLinkResult& result);
inline constexpr std::size_t MaxEntries = 64;
inline constexpr std::size_t MaxTextLength = 2048;

class CombinedDeepLinkData {
public:
    std::optional<DeepLinkResult> DeepLink;
    std::optional<StringProperties> Conversion;
    StringProperties CombinedDeepLink;
    std::optional<bool> IsFirstLaunch;
    std::optional<bool> IsNonOrganicInstall;

    void SetConversion(const std::optional<StringProperties>& map);
    void Combine();
    std::optional<std::string> GetCombinedDeepLinkValue(const std::string& key) const;
};

class AttributionEvents {
public:
    static AttributionEvents& Instance();
    ::Engine::Event<const StringProperties&> ConversionDataSuccess;
    ::Engine::Event<const std::string&> ConversionDataFail;
    ::Engine::Event<const DeepLinkResult&> DeepLinkReceived;
    CombinedDeepLinkData& Combined() { return _combined; }
    void RegisterCombinedDeepLinkDataCallback(std::function<void(const CombinedDeepLinkData&)> callback);

    void HandleConversion(const std::string& text);
    void HandleConversionFailure(const std::string& error);
    void HandleDeepLink(const DeepLinkResult& result);

private:
    void SendCombinedDeepLinkReceived();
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
    ::Engine::Event<IConversionSource&, const Properties&>& OnConversionDataReceived() override {
        return _received;
    }
    std::string ServiceName() const override { return "Attribution"; }
    void OnConversion(const StringProperties& data);
    static int Hash(const std::string& text);

private:
    ::Engine::Event<IConversionSource&, const Properties&> _received;
    ::Engine::EventToken _token = 0;
};

class AttributionAnalyticsService final : public AbstractAnalyticsService, public IAttributionAnalytics {
    ENGINE_RECORD_POLY(AttributionAnalyticsService, AbstractAnalyticsService,
                       "QuenloSDK.Module.Analytics.Attribution.AttributionAnalyticsService",
                       "QuenloSDK.Module.Analytics")
    std::string ServiceName() const override { return "Attribution"; }
    void Initialize(bool isTrackingEnabled) override;
    void PreInitialize();
    std::string GetUserId() const override { return LocalAttributionSdk::Instance().UserId; }

protected:
    const IEventFilter* EventFilter() const override;
    void SendEventToService(const std::string& eventName, const Properties* properties, bool force) override;
};

class AttributionInstaller final
    : public AbstractAnalyticsInstaller<::QuenloSDK::Module::Core::AnalyticsSettings,
                                        AttributionAnalyticsService> {
    ENGINE_RECORD_POLY(AttributionInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.Analytics.Attribution.AttributionInstaller",
                       "QuenloSDK.Module.Analytics")

protected:
    void Install() override;
    void InstallAnalyticsUser(IAnalyticsUserService& service) override;
};

struct AttributionAnalyticsConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.AttributionAnalyticsConfiguration.Configure";
    static void Configure();
    static void RegisterRunOnLoad();
    static void RegisterTypes();
};

}  // namespace QuenloSDK::Module::Analytics::Attribution
