/*
 * Registers the fields of the settings asset with the engine's type description, pairing each
 * stored name with the member that holds it.
 */
#include "publisher-sdk/core/settings.h"

namespace QuenloSDK::Module::Core {

// As a member of Settings it may take pointers to the private sections too. A section added to the
// class also needs a line here to be described as a serialized field.
void Settings::Describe(::Engine::TypeBuilder<Settings>& t) {
    t.Field("AppIconTexture", &Settings::AppIconTexture).SerializeField();
    // The string is the name in the stored asset and is not derived from the member. Renaming only
    // the member is harmless, but changing the string leaves values saved under the old name
    // unmatched.
    t.Field("_coreSettings", &Settings::_coreSettings).SerializeField();
    t.Field("_privacyPolicySettings", &Settings::_privacyPolicySettings).SerializeField();
    t.Field("_loggingSettings", &Settings::_loggingSettings).SerializeField();
    t.Field("_analyticsSettings", &Settings::_analyticsSettings).SerializeField();
    t.Field("_socialSdkSettings", &Settings::_socialSdkSettings).SerializeField();
    t.Field("_playStatsSettings", &Settings::_playStatsSettings).SerializeField();
    t.Field("_telemetrySettings", &Settings::_telemetrySettings).SerializeField();
    t.Field("_cloudSettings", &Settings::_cloudSettings).SerializeField();
    t.Field("_attributionSettings", &Settings::_attributionSettings).SerializeField();
    t.Field("_vessikAnalyticsSettings", &Settings::_vessikAnalyticsSettings).SerializeField();
    t.Field("_advertisingSettings", &Settings::_advertisingSettings).SerializeField();
    t.Field("_altMediationSettings", &Settings::_altMediationSettings).SerializeField();
    t.Field("_mediationSdkSettings", &Settings::_mediationSdkSettings).SerializeField();
    t.Field("_crossPromoSettings", &Settings::_crossPromoSettings).SerializeField();
    t.Field("_adNetworkSettings", &Settings::_adNetworkSettings).SerializeField();
    t.Field("_retailAdsSettings", &Settings::_retailAdsSettings).SerializeField();
}

}  // namespace QuenloSDK::Module::Core
