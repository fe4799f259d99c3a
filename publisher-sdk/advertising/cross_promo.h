#pragma once
// Cross-promotion ads: the publisher's own promotions of its other applications, configured by a
// local JSON ("local_crosspromo_data" or the settings' text) and served as a banner and in-game
// ads through a waterfall that shows each creative once per round (marks stored across runs).
// Each ad type has one source whose loading cycle keeps the next creative's content prepared
// (loaded through the provider of its source type, checked, timed out and retried); a shown banner
// changes to the prepared content every refresh time. The manager is the second ad source of the
// advertising manager.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "publisher-sdk/advertising/ad_action_params.h"
#include "publisher-sdk/advertising/advertising_interfaces.h"
#include "publisher-sdk/advertising/cross_promo_content.h"
#include "publisher-sdk/advertising/cross_promo_views.h"
#include "publisher-sdk/core/abstract_service_installer.h"
#include "publisher-sdk/core/sdk_sections.h"

namespace QuenloSDK::Module::Advertising {

struct CrossPromoConfiguration {
    static constexpr const char* ResourceName = "local_crosspromo_data";
    // "CrossPromoBanner" and "CrossPromoInGameAds" arrays; malformed text gives none.
    static std::map<AdType, std::vector<PromotionModel>> Parse(const std::string& json);
};

class AdsWaterfall {
public:
    static constexpr const char* ShowMarkPrefix = "crosspromo_was_show_for_creative_";

    AdsWaterfall(std::vector<PromotionModel> queue, std::string ownAppId)
        : _queue(std::move(queue)), _ownAppId(std::move(ownAppId)) {}
    // The next acceptable creative after the current one (cyclic); resets the marks when a round ends.
    std::optional<PromotionModel> GetNextItem();
    bool HasAcceptable() const;
    static void MarkShown(const PromotionModel& item);

private:
    bool IsAcceptable(const PromotionModel& item) const;
    void ResetMarks() const;
    std::vector<PromotionModel> _queue;
    std::string _ownAppId;
    int _currentIndex = -1;
};

// "crosspromo_banner", "crosspromo_ingame_ads"; any other type logs an error and gives "".
std::string CrossPromoTrackingName(AdType type);

class CrossPromoAdsManager;

// The source of one ad type: its waterfall and the loading cycle that keeps the next content ready.
class CommonAdSource {
public:
    static constexpr int DefaultNextAdsLoadingDelay = 0;
    static constexpr int DefaultCheckForNextAdsLoading = 1000;
    static constexpr int NextAdsLoadingDelayAfterErrorAttempt = 2000;
    static constexpr int DefaultContentLoadingTimeout = 5000;

    CommonAdSource(CrossPromoAdsManager& owner, AdType type, AdsWaterfall waterfall,
                   const ContentProviderManager& providers);
    ~CommonAdSource();

    AdType Type() const { return _type; }
    // "BannerAds" or "InGameAds".
    std::string Identifier() const;
    bool HasNextContent() const { return _next.has_value(); }
    const std::optional<AdContent>& Current() const { return _current; }
    // Makes the prepared content the current one (marked shown); none when nothing is prepared.
    std::optional<AdContent> TakeNext();
    void ClearCurrent() { _current.reset(); }
    void StartLoading();
    void StopLoading();
    int TimeoutMs() const { return _timeoutMs; }
    void SetTimeoutMs(int value) { _timeoutMs = value; }

private:
    ::Engine::Routine LoadingCycle();
    void Log(const std::string& text) const;
    bool Validate(const AdContent& content, std::string& error) const;

    CrossPromoAdsManager& _owner;
    AdType _type;
    AdsWaterfall _waterfall;
    const ContentProviderManager& _providers;
    std::optional<AdContent> _current;
    std::optional<AdContent> _next;
    ::Engine::RoutineHandle _cycle;
    int _attempt = 0;
    int _timeoutMs = DefaultContentLoadingTimeout;
    std::shared_ptr<int> _request = std::make_shared<int>(0);
};

class CrossPromoAdsManager final : public AdsSourceEvents<ICrossPromoAdsManager>,
                                   public std::enable_shared_from_this<CrossPromoAdsManager> {
    ENGINE_RECORD_POLY(CrossPromoAdsManager, void, "QuenloSDK.Module.CrossPromo.CrossPromoAdsManager",
                       "QuenloSDK.Module.CrossPromo")

    CrossPromoAdsManager();
    ~CrossPromoAdsManager() override;

    AdSourceEventSink& OnAdDataRefreshed() override { return _dataRefreshed; }
    AdSourceEventSink& OnAdLoadingTimeout() override { return _loadingTimeout; }
    bool WasBannerShown() const override { return _wasBannerShown; }
    void set_WasBannerShown(bool value) override { _wasBannerShown = value; }
    bool IsInitialized() const override { return _isInitialized; }
    ::Engine::Routine Initialize() override;
    IAdsController* GetAdsControllerForAdType(AdType adType) override;
    bool IsAdTypeEnabled(AdType adType) const override;
    std::string GetPlacementForAdType(AdType adType) override;
    bool IsAdTypeAvailable(AdType adType, const std::string& placement) override;
    void TryShowAdByModule(AdType type, const std::string& placement, PreShowCallback preShowCallback,
                           AdCallback callback) override;
    void TryHideAdByModule(AdType type, AdCallback callback) override;

    // The source of a type, or none; the content providers (tests and content replace them).
    CommonAdSource* SourceFor(AdType type);
    ContentProviderManager& Providers() { return _providers; }
    std::shared_ptr<CrossPromoAdActionParams> ParamsOf(AdType type, const PromotionModel& item,
                                                       AdActionResultType result) const;
    // Shows the content on the view: opened (or a play error), impression, fully watched for a video.
    void Present(CommonAdSource& source, CrossPromoAdView& view, const AdContent& content, bool refresh);

private:
    friend class CommonAdSource;  // a source raises the manager's events for its ad type
    class Banner;
    ::Engine::Routine WatchVideo(AdType type, AdContent content);
    void WatchClicks(AdType type, CrossPromoAdView& view);

    AdSourceEvent _dataRefreshed;
    AdSourceEvent _loadingTimeout;
    ContentProviderManager _providers;
    std::map<AdType, std::unique_ptr<CommonAdSource>> _sources;
    std::unique_ptr<Banner> _banner;
    ::Engine::Ref<CrossPromoAdView> _inGameView;
    std::map<AdType, ::Engine::RoutineHandle> _videos;
    std::string _inGamePlacement;
    bool _wasBannerShown = false;
    bool _isInitialized = false;
};

class CrossPromoModuleInstaller final
    : public ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller {
    ENGINE_RECORD_POLY(CrossPromoModuleInstaller,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.CrossPromo.CrossPromoModuleInstaller", "QuenloSDK.Module.CrossPromo")
    ::QuenloSDK::Module::Core::DependencyInjection::InstallerPriority Priority() const override {
        return ::QuenloSDK::Module::Core::DependencyInjection::InstallerPriority::AdvertisingService;
    }

protected:
    void Install() override;
};

struct CrossPromoModuleConfiguration {
    static constexpr const char* RunOnLoadName = "QuenloSDK.CrossPromoModuleConfiguration.Configure";
    static void Configure();
    static void RegisterRunOnLoad();
};

}  // namespace QuenloSDK::Module::Advertising
