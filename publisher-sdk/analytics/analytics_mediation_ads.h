/*
 * Declares the two sides of ad reporting: a service that receives every step and holds shared
 * pointers to its listeners, and base classes that turn steps into events. A listener on the
 * counters base has one ad type, fixed at construction, and keeps its own counters. It takes its
 * event names from that type, not from the step, so it should be added to the service under the
 * same type. Start and custom-adapter reports have their own base and their own lists in the
 * service.
 */
#pragma once
// Mediation ad reports: AnalyticsMediationAdsService fans each ad step out to the family objects of
// the step's ad type and counts fully watched videos across runs; the "with counters" bases are the
// SDK's standard dialect of ad events (per-type ordinal "num", load attempts "retry", and
// de-duplicated "needed" reports).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/text/datetime.h"
#include "publisher-sdk/analytics/analytics_interfaces.h"
#include "publisher-sdk/core/bind_info.h"

namespace QuenloSDK::Module::Analytics {

// Offers the same steps as the objects it holds, so a caller reports a step once and need not know
// who listens.
class AnalyticsMediationAdsService final
    : public IAnalyticsMediationAdsService,
      public ::QuenloSDK::Module::Core::DependencyInjection::IResolvable {
    ENGINE_RECORD_POLY(AnalyticsMediationAdsService, void,
                       "QuenloSDK.Module.Analytics.AnalyticsMediationAdsService",
                       "QuenloSDK.Module.Analytics")

    static constexpr const char* RewardedVideoCountKey = "Quenlo.RewardedVideoCount";
    // The counts are stored under these texts and read with a default of 0, so changing a key
    // would make an existing count start again from zero.
    static constexpr const char* InterstitialVideoCountKey = "Quenlo.InterstitialVideoCount";

    void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> mediations) override;
    void AddAnalyticsAds(std::shared_ptr<IAnalyticsMediationAds> ads, AdType adType) override;
    int GetFullViewsCount(AdType adType) const override;

    void SendAdRequested(const IMediationAdActionParams& p) override;
    void SendAdLoaded(const IMediationAdActionParams& p) override;
    void SendAdLoadFailed(const IMediationAdActionParams& p) override;
    void SendAdTryShow(const IMediationAdActionParams& p) override;
    void SendAdShow(const IMediationAdActionParams& p) override;
    void SendAdShowFailed(const IMediationAdActionParams& p) override;
    void SendAdNeeded(const IMediationAdActionParams& p) override;
    void SendAdFullyWatched(const IMediationAdActionParams& p) override;
    void SendAdClosed(const IMediationAdActionParams& p) override;
    void SendAdClicked(const IMediationAdActionParams& p) override;
    void SendAdImpressionReceived(const IMediationAdActionParams& p) override;

    void SendMediationInit(const std::string& mediationName, const std::string& version) override;
    void SendMediationInitSuccess(const std::string& mediationName, const std::string& version) override;
    void SendMediationInitFail(const std::string& mediationName, const std::string& version) override;
    void SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestSuccess(const ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestTimeout(const ICustomAdapterRequestAdData& data) override;

    // Nothing to look up: the objects this service calls are handed to it through the two Add
    // methods.
    void ResolveDependencies(::QuenloSDK::Module::Core::DependencyInjection::IServiceLocator&) override {}

private:
    // Defined in the source file, so it can be used from there alone, which is enough for a
    // private helper.
    template <class F>
    void ForEach(AdType type, F&& step);

    // A type that nothing was added for has no entry, and its steps are then dropped quietly.
    std::map<AdType, std::vector<std::shared_ptr<IAnalyticsMediationAds>>> _analyticsAdsByAdType;
    std::vector<std::shared_ptr<IAnalyticsAdMediations>> _analyticsAdMediations;
    // Holds a subset of the objects in the list above under their wider interface, so the
    // custom-adapter reports need no cast on each call.
    std::vector<std::shared_ptr<IAnalyticsAdMediationsWithCustomAdapters>>
        _analyticsAdMediationsWithCustomAdapters;
};

// The standard dialect for one ad type.
class AbstractAnalyticsMediationAdsWithCounters : public IAnalyticsMediationAds {
public:
    // Holds pointers and owns no text; the strings belong to tables that NamesFor keeps. A step
    // that the ad type does not report has an empty name. The source file fills the fields through
    // member pointers, so a new field also needs an entry there.
    struct EventNames {
        const char* Requested;
        const char* Loaded;
        const char* LoadFailed;
        const char* Needed;
        const char* TryShow;
        const char* Show;
        const char* ShowError;
        const char* Full;
        const char* Close;
        const char* Click;
        const char* Impression;
        const char* Visibility;
    };
    static const EventNames& NamesFor(AdType type);

    // gameService: its level reports clear the "needed" log (may be none).
    AbstractAnalyticsMediationAdsWithCounters(std::shared_ptr<IAnalytics> analytics, AdType adType,
                                              std::shared_ptr<IAnalyticsGameService> gameService);
    ~AbstractAnalyticsMediationAdsWithCounters() override;

    void SendAdRequested(const IMediationAdActionParams& p) override;
    void SendAdLoaded(const IMediationAdActionParams& p) override;
    void SendAdLoadFailed(const IMediationAdActionParams& p) override;
    void SendAdTryShow(const IMediationAdActionParams& p) override;
    void SendAdShow(const IMediationAdActionParams& p) override;
    void SendAdShowFailed(const IMediationAdActionParams& p) override;
    void SendAdNeeded(const IMediationAdActionParams& p) override;
    void SendAdFullyWatched(const IMediationAdActionParams& p) override;
    void SendAdClosed(const IMediationAdActionParams& p) override;
    void SendAdClicked(const IMediationAdActionParams& p) override;
    void SendAdImpressionReceived(const IMediationAdActionParams& p) override;

    // Number of failed loads since the last reset, so 0 on the first attempt.
    int Retry() const { return _retry; }
    // Ordinal of the current cycle. For a banner it already names the next one once a load was
    // reported: 2 after the first load.
    int Number() const { return _number; }
    // 60 s, 15 s for interstitials.
    double AdNeededEventDelaySeconds() const;

private:
    // What the last "needed" report for a mediation and placement said. TimeStamp is in seconds of
    // real time since start-up, so it is comparable only within one run.
    struct AdNeededEventLog {
        double TimeStamp = 0;
        std::string Mediation;
        std::string Placement;
        bool IsAdCached = false;
    };
    // The flags choose which shared groups go in; each step then adds its own values to the
    // result.
    Properties CreateParameters(const IMediationAdActionParams& p, bool includeImpressionData,
                                bool includeMediation, bool includeAdNetwork) const;
    // (no impression, mediation, network) + num + placement + creative_id.
    Properties ShowParameters(const IMediationAdActionParams& p) const;
    void SendVisibility(const IMediationAdActionParams& p, bool visible);
    void Send(const char* name, const Properties& properties, bool force = false);
    bool IsBanner() const { return _adType == AdType::Banner; }

    // Send uses this without a check, so the constructor must be given a real service.
    std::shared_ptr<IAnalytics> _analytics;
    AdType _adType;
    // Kept as a member so the destructor can still reach the event it subscribed to.
    std::shared_ptr<IAnalyticsGameService> _gameService;
    ::Engine::EventToken _gameToken = 0;
    // Keyed by a hash of mediation and placement together, despite the name. It holds one entry
    // per key, the last report sent, and is emptied by any game event.
    std::map<std::size_t, AdNeededEventLog> _lastAdNeededLogByMediation;
    int _retry = 0;
    // Starts at 1, so the first cycle reports num 1.
    int _number = 1;
};

// Mediation start reports and custom-adapter requests in the standard dialect.
class AbstractAnalyticsAdMediations : public IAnalyticsAdMediationsWithCustomAdapters {
public:
    // The service is used without a check in each report, so it must not be null.
    explicit AbstractAnalyticsAdMediations(std::shared_ptr<IAnalytics> analytics)
        : _analytics(std::move(analytics)) {}

    void SendMediationInit(const std::string& mediationName, const std::string& version) override;
    void SendMediationInitSuccess(const std::string& mediationName, const std::string& version) override;
    void SendMediationInitFail(const std::string& mediationName, const std::string& version) override;
    void SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestSuccess(const ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestTimeout(const ICustomAdapterRequestAdData& data) override;

    static std::string AdTypeWord(AdType type);

private:
    void SendInit(const char* name, const std::string& mediationName, const std::string& version);
    // own holds the values that belong to the report itself; they take precedence over equal keys
    // in the request's extra data.
    void SendCustom(const char* nameTemplate, const ICustomAdapterRequestAdData& data, Properties own);

    std::shared_ptr<IAnalytics> _analytics;
};

}  // namespace QuenloSDK::Module::Analytics
