#pragma once
// Cross-promotion ads: the publisher's own promotions of its other applications, configured by a
// local JSON ("local_crosspromo_data" or the settings' text) and served as a banner and in-game
// ads through a waterfall that shows each creative once per round (marks stored across runs).
// The manager is the second ad source of the advertising manager.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "publisher-sdk/advertising/ad_action_params.h"
#include "publisher-sdk/advertising/advertising_interfaces.h"
#include "publisher-sdk/core/abstract_service_installer.h"
#include "publisher-sdk/core/sdk_sections.h"

namespace QuenloSDK::Module::Advertising {

struct PromotionModel {
    std::string CreativeName, CreativeId, AppName, CampaignName, AndroidAppId, IOSAppId, StoreId;
    std::string ContentType, ContentPath;
};

// 0 resources, 1 "file://", 2 "https://", 3 "atlas://".
int ContentSourceTypeOf(const std::string& path);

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

class CrossPromoAdsManager final : public AdsSourceEvents<ICrossPromoAdsManager>,
                                   public std::enable_shared_from_this<CrossPromoAdsManager> {
    ENGINE_RECORD_POLY(CrossPromoAdsManager, void, "QuenloSDK.Module.CrossPromo.CrossPromoAdsManager",
                       "QuenloSDK.Module.CrossPromo")

    CrossPromoAdsManager();
    ~CrossPromoAdsManager() override;

    AdSourceEvent& OnAdDataRefreshed() override { return _dataRefreshed; }
    AdSourceEvent& OnAdLoadingTimeout() override { return _loadingTimeout; }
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

private:
    class Banner;
    std::shared_ptr<CrossPromoAdActionParams> ParamsOf(AdType type, const PromotionModel& item,
                                                       AdActionResultType result) const;
    AdsWaterfall* WaterfallFor(AdType type);

    AdSourceEvent _dataRefreshed;
    AdSourceEvent _loadingTimeout;
    std::map<AdType, AdsWaterfall> _waterfalls;
    std::unique_ptr<Banner> _banner;
    std::optional<PromotionModel> _shownBanner;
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
