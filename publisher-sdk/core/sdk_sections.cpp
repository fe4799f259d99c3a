/*
 * Gives the settings sections their field descriptions, copy rules and ad type checks. Each
 * Describe pairs a field name with its member and marks it serialized; a member left out stays
 * plain run-time state. The checks then read what those fields hold: the mediation section picks
 * one nested block per format, while cross promotion tests the bits of its own enum. Only the
 * advertising section holds an event, and its hand-written copy leaves that event out.
 */
#include "publisher-sdk/core/sdk_sections.h"

namespace QuenloSDK::Module::Core {

namespace {
// Goes through a 32-bit integer, so it works for an enum that has no operator& of its own. The
// result may be a combination that no enumerator names.
template <class T>
T Masked(T value, T mask) {
    return static_cast<T>(static_cast<std::int32_t>(value) & static_cast<std::int32_t>(mask));
}
}  // namespace

// ActiveLoadingAdModules and the event are not described, as both belong to the running object. A
// new serialized member needs a line here and another in operator=, since neither follows from its
// declaration.
void AdvertisingSettings::Describe(::Engine::TypeBuilder<AdvertisingSettings>& t) {
    t.Field("_isAdAutoLoadingEnabled", &AdvertisingSettings::_isAdAutoLoadingEnabled).SerializeField();
    t.Field("_isEditorAdsEnabled", &AdvertisingSettings::_isEditorAdsEnabled).SerializeField();
    t.Field("_isAltMediationEnabled", &AdvertisingSettings::_isAltMediationEnabled).SerializeField();
    t.Field("_isMediationEnabled", &AdvertisingSettings::_isMediationEnabled).SerializeField();
    t.Field("_isCrossPromoEnabled", &AdvertisingSettings::_isCrossPromoEnabled).SerializeField();
    t.Field("_supportedAdModules", &AdvertisingSettings::_supportedAdModules).SerializeField();
    t.Field("_loadingAdTypes", &AdvertisingSettings::_loadingAdTypes).SerializeField();
    t.Field("_timeBeforeLoadMediationBannerAfterCrossPromoShow",
            &AdvertisingSettings::_timeBeforeLoadMediationBannerAfterCrossPromoShow)
        .SerializeField();
}

// The members first take their in-class defaults and the event starts without subscribers; the
// assignment then overwrites the settings alone.
AdvertisingSettings::AdvertisingSettings(const AdvertisingSettings& other) {
    *this = other;
}

// Members are copied one by one so that the event stays out: the target keeps its own subscribers
// and gains none of the source's. Nothing is raised either, even when _loadingAdTypes changes, so
// the target's listeners learn nothing from a copy.
AdvertisingSettings& AdvertisingSettings::operator=(const AdvertisingSettings& other) {
    if (this == &other) return *this;
    _isAdAutoLoadingEnabled = other._isAdAutoLoadingEnabled;
    _isEditorAdsEnabled = other._isEditorAdsEnabled;
    _isAltMediationEnabled = other._isAltMediationEnabled;
    _isMediationEnabled = other._isMediationEnabled;
    _isCrossPromoEnabled = other._isCrossPromoEnabled;
    _supportedAdModules = other._supportedAdModules;
    _loadingAdTypes = other._loadingAdTypes;
    _timeBeforeLoadMediationBannerAfterCrossPromoShow =
        other._timeBeforeLoadMediationBannerAfterCrossPromoShow;
    // Not serialized but still copied, so the copy carries the current run-time allowance and not
    // the default of three formats.
    ActiveLoadingAdModules = other.ActiveLoadingAdModules;
    return *this;
}

void AdvertisingSettings::set_LoadingAdModules(AdType value) {
    _loadingAdTypes = value;
    // Raised after the store, so a subscriber that reads LoadingAdModules sees the new mask. The
    // old value is not compared: setting the same mask twice raises the event twice.
    _onAdLoadingAllowanceChanged();
}

void AnalyticsSettings::Describe(::Engine::TypeBuilder<AnalyticsSettings>& t) {
    t.Field("_useLegacyEventSystem", &AnalyticsSettings::_useLegacyEventSystem).SerializeField();
    t.Field("_isVessikAnalyticsEnabled", &AnalyticsSettings::_isVessikAnalyticsEnabled).SerializeField();
    t.Field("_isAttributionEnabled", &AnalyticsSettings::_isAttributionEnabled).SerializeField();
    t.Field("_isTelemetryEnabled", &AnalyticsSettings::_isTelemetryEnabled).SerializeField();
    t.Field("_isCloudEnabled", &AnalyticsSettings::_isCloudEnabled).SerializeField();
    t.Field("_isSocialEnabled", &AnalyticsSettings::_isSocialEnabled).SerializeField();
    t.Field("_isPlayStatsEnabled", &AnalyticsSettings::_isPlayStatsEnabled).SerializeField();
}

void ServiceKeySettings::Describe(::Engine::TypeBuilder<ServiceKeySettings>& t) {
    t.Field("_appId", &ServiceKeySettings::_appId).SerializeField();
    t.Field("_apiKey", &ServiceKeySettings::_apiKey).SerializeField();
    t.Field("_secretKey", &ServiceKeySettings::_secretKey).SerializeField();
}

void AdModuleSettings::Describe(::Engine::TypeBuilder<AdModuleSettings>& t) {
    t.Field("_adUnitId", &AdModuleSettings::_adUnitId).SerializeField();
}

void MediationSdkSettings::Describe(::Engine::TypeBuilder<MediationSdkSettings>& t) {
    t.Field("_sdkKey", &MediationSdkSettings::_sdkKey).SerializeField();
    t.Field("_rewardedVideoSettings", &MediationSdkSettings::_rewardedVideoSettings).SerializeField();
    t.Field("_interstitialSettings", &MediationSdkSettings::_interstitialSettings).SerializeField();
    t.Field("_bannerSettings", &MediationSdkSettings::_bannerSettings).SerializeField();
}

// The result points into this object, so it is valid only while these settings live, and later
// changes to them show through it.
const AdModuleSettings* MediationSdkSettings::ForAdType(AdType type) const {
    switch (type) {
        case AdType::RewardedVideo:
            return &_rewardedVideoSettings;
        case AdType::Interstitial:
            return &_interstitialSettings;
        case AdType::Banner:
            return &_bannerSettings;
        // None and InGameAds end here, so a caller has to test for null before reading the ad unit
        // id.
        default:
            return nullptr;
    }
}

void RetailAdsSettings::Describe(::Engine::TypeBuilder<RetailAdsSettings>& t) {
    t.Field("_appKey", &RetailAdsSettings::_appKey).SerializeField();
    t.Field("_isTestMode", &RetailAdsSettings::_isTestMode).SerializeField();
    t.Field("_isLocationEnabled", &RetailAdsSettings::_isLocationEnabled).SerializeField();
}

void CrossPromoSettings::Describe(::Engine::TypeBuilder<CrossPromoSettings>& t) {
    t.Field("_supportedAdModules", &CrossPromoSettings::_supportedAdModules).SerializeField();
    t.Field("_localCreativesJson", &CrossPromoSettings::_localCreativesJson).SerializeField();
    t.Field("_appId", &CrossPromoSettings::_appId).SerializeField();
    t.Field("_secretKey", &CrossPromoSettings::_secretKey).SerializeField();
    t.Field("_bannerSettings", &CrossPromoSettings::_bannerSettings).SerializeField();
}

void CrossPromoAdBannerSettings::Describe(::Engine::TypeBuilder<CrossPromoAdBannerSettings>& t) {
    t.Field("_sizeType", &CrossPromoAdBannerSettings::_sizeType).SerializeField();
    t.Field("_position", &CrossPromoAdBannerSettings::_position).SerializeField();
    t.Field("_customBannerSize", &CrossPromoAdBannerSettings::_customBannerSize).SerializeField();
    t.Field("_useNotchArea", &CrossPromoAdBannerSettings::_useNotchArea).SerializeField();
    t.Field("_useHomeButtonArea", &CrossPromoAdBannerSettings::_useHomeButtonArea).SerializeField();
    t.Field("refreshTime", &CrossPromoAdBannerSettings::refreshTime).SerializeField();
}

// Needs all bits of type, not just one of them. With supported bits 01, asking for 11 masks to 01,
// which differs from 11 and gives false; a type without bits compares 0 with 0 and gives true.
bool CrossPromoSettings::IsAdTypeEnabled(CrossPromoAdType type) const {
    return Masked(_supportedAdModules, type) == type;
}

// Translates between two enums by enumerator, so their bit values need not agree. RewardedVideo
// and Interstitial are false whatever the mask holds.
bool CrossPromoSettings::IsAdTypeEnabled(AdType type) const {
    switch (type) {
        case AdType::None:
            return true;
        case AdType::Banner:
            return IsAdTypeEnabled(CrossPromoAdType::Banner);
        case AdType::InGameAds:
            return IsAdTypeEnabled(CrossPromoAdType::InGameAds);
        default:
            return false;
    }
}

}  // namespace QuenloSDK::Module::Core
