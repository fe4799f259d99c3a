#pragma once
// Sections of the SDK settings asset beyond the core's: advertising, analytics and each outside
// service. Service keys and identifiers live here, never in code; their values come from the asset.
#include <string>

#include "engine/core/base/event.h"
#include "engine/core/math/vector2.h"
#include "engine/core/type.h"
#include "publisher-sdk/core/ad_types.h"

namespace QuenloSDK::Module::Core {

using ::QuenloSDK::Module::Advertising::AdType;
using ::QuenloSDK::Module::Advertising::CrossPromoAdType;

class AdvertisingSettings {
    ENGINE_RECORD_POLY(AdvertisingSettings, void, "QuenloSDK.Module.Advertising.AdvertisingSettings",
                       "QuenloSDK.Module.Advertising")
    virtual ~AdvertisingSettings() = default;
    AdvertisingSettings() = default;
    AdvertisingSettings(const AdvertisingSettings& other);
    AdvertisingSettings& operator=(const AdvertisingSettings& other);

    // Raised when LoadingAdModules is set.
    ::Engine::EventSink<>& OnAdLoadingAllowanceChanged() { return _onAdLoadingAllowanceChanged; }

    bool IsAdAutoLoadingEnabled() const { return _isAdAutoLoadingEnabled; }
    void set_IsAdAutoLoadingEnabled(bool value) { _isAdAutoLoadingEnabled = value; }
    AdType SupportedAdModules() const { return _supportedAdModules; }
    AdType LoadingAdModules() const { return _loadingAdTypes; }
    void set_LoadingAdModules(AdType value);
    float TimeBeforeLoadMediationBannerAfterCrossPromoShow() const {
        return _timeBeforeLoadMediationBannerAfterCrossPromoShow;
    }

    bool IsMediationEnabled() const { return _isMediationEnabled; }
    bool IsCrossPromoEnabled() const { return _isCrossPromoEnabled; }
    bool IsAnyAdsEnabled() const {
        return _isMediationEnabled || _isAltMediationEnabled || _isCrossPromoEnabled || _isEditorAdsEnabled;
    }
    bool IsAnyMediationAdsEnabled() const {
        return _isMediationEnabled || _isAltMediationEnabled || _isEditorAdsEnabled;
    }
    bool IsAnyAdModuleSupported() const { return _supportedAdModules != AdType::None; }
    bool IsAdTypeEnabled(AdType type) const {
        return ::QuenloSDK::Module::Advertising::HasAll(_supportedAdModules, type);
    }
    bool IsAdTypeCanBeLoaded(AdType type) const {
        return ::QuenloSDK::Module::Advertising::HasAll(_loadingAdTypes, type);
    }

    bool _isAdAutoLoadingEnabled = true;
    bool _isEditorAdsEnabled = false;
    bool _isAltMediationEnabled = false;
    bool _isMediationEnabled = false;
    bool _isCrossPromoEnabled = false;
    AdType _supportedAdModules = AdType::RewardedVideo | AdType::Interstitial | AdType::Banner;
    AdType _loadingAdTypes = AdType::RewardedVideo | AdType::Interstitial | AdType::Banner;
    float _timeBeforeLoadMediationBannerAfterCrossPromoShow = 1.0f;
    // Run time only: the types whose loading is allowed now.
    AdType ActiveLoadingAdModules = AdType::RewardedVideo | AdType::Interstitial | AdType::Banner;

private:
    ::Engine::Event<> _onAdLoadingAllowanceChanged;
};

class AnalyticsSettings {
    ENGINE_RECORD_POLY(AnalyticsSettings, void, "QuenloSDK.Module.Analytics.AnalyticsSettings",
                       "QuenloSDK.Module.Analytics")
    virtual ~AnalyticsSettings() = default;

    bool UseLegacyEventSystem() const { return _useLegacyEventSystem; }

    bool _useLegacyEventSystem = false;
    // One switch per outside service (not read at run time: the build decides which are present).
    bool _isVessikAnalyticsEnabled = true;
    bool _isAttributionEnabled = true;
    bool _isTelemetryEnabled = true;
    bool _isCloudEnabled = true;
    bool _isSocialEnabled = true;
    bool _isPlayStatsEnabled = true;
};

// Settings of one outside service: its key or identifiers as the asset gives them.
class ServiceKeySettings {
    ENGINE_RECORD_POLY(ServiceKeySettings, void, "QuenloSDK.Module.Core.ServiceKeySettings",
                       "QuenloSDK.Module.Core")
    virtual ~ServiceKeySettings() = default;

    std::string _appId;
    std::string _apiKey;
    std::string _secretKey;
};

class AdModuleSettings {
    ENGINE_RECORD_POLY(AdModuleSettings, void, "QuenloSDK.Module.Mediation.AdModuleSettings",
                       "QuenloSDK.Module.Mediation")
    virtual ~AdModuleSettings() = default;

    std::string _adUnitId;
};

class MediationSdkSettings {
    ENGINE_RECORD_POLY(MediationSdkSettings, void, "QuenloSDK.Module.Mediation.MediationSdkSettings",
                       "QuenloSDK.Module.Mediation")
    virtual ~MediationSdkSettings() = default;

    // The ad unit settings of one of the three mediation formats; none for another type.
    const AdModuleSettings* ForAdType(AdType type) const;

    std::string _sdkKey;
    AdModuleSettings _rewardedVideoSettings;
    AdModuleSettings _interstitialSettings;
    AdModuleSettings _bannerSettings;
};

class RetailAdsSettings {
    ENGINE_RECORD_POLY(RetailAdsSettings, void, "QuenloSDK.Module.Mediation.RetailAdsSettings",
                       "QuenloSDK.Module.Mediation")
    virtual ~RetailAdsSettings() = default;

    std::string _appKey;
    bool _isTestMode = false;
    bool _isLocationEnabled = false;
};

// The cross-promotion banner's size, place and refresh; the notch (top) and home-button (bottom) areas
// are left free unless allowed.
class CrossPromoAdBannerSettings {
    ENGINE_RECORD_POLY(CrossPromoAdBannerSettings, void,
                       "QuenloSDK.Module.CrossPromo.CrossPromoAdBannerSettings",
                       "QuenloSDK.Module.CrossPromo")
    virtual ~CrossPromoAdBannerSettings() = default;

    ::QuenloSDK::Module::Advertising::BannerSizeType _sizeType =
        ::QuenloSDK::Module::Advertising::BannerSizeType::BannerType_320x50;
    ::QuenloSDK::Module::Advertising::BannerPosition _position =
        ::QuenloSDK::Module::Advertising::BannerPosition::BottomCenter;
    ::Engine::Vector2 _customBannerSize{320.0f, 50.0f};
    bool _useNotchArea = false;
    bool _useHomeButtonArea = false;
    float refreshTime = 30.0f;
};

class CrossPromoSettings {
    ENGINE_RECORD_POLY(CrossPromoSettings, void, "QuenloSDK.Module.CrossPromo.CrossPromoSettings",
                       "QuenloSDK.Module.CrossPromo")
    virtual ~CrossPromoSettings() = default;

    bool IsAdTypeEnabled(CrossPromoAdType type) const;
    // None: true; Banner and InGameAds: their bit; any other: false.
    bool IsAdTypeEnabled(AdType type) const;

    CrossPromoAdType _supportedAdModules = CrossPromoAdType::Banner | CrossPromoAdType::InGameAds;
    std::string _localCreativesJson;
    std::string _appId;
    std::string _secretKey;
    CrossPromoAdBannerSettings _bannerSettings;
};

}  // namespace QuenloSDK::Module::Core
