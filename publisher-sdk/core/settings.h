/*
 * Gathers the sections as plain members of one asset, so they are created and destroyed together
 * with it. Sections with an accessor are private and handed out by reference, while the
 * ServiceKeySettings ones are public members without an accessor. Describe, defined in the source
 * file, lists the same members in the same order for serialization.
 */
#pragma once
// Settings: the SDK's one settings asset, loaded from the resources as "QuenloSDKSettings".
// Holds every module's section; the remote configuration keeps its own asset.
#include "engine/core/config_asset.h"
#include "engine/render/texture2d.h"
#include "publisher-sdk/core/core_settings.h"
#include "publisher-sdk/core/logging_settings.h"
#include "publisher-sdk/core/privacy_policy_settings.h"
#include "publisher-sdk/core/sdk_sections.h"

namespace QuenloSDK::Module::Core {

class Settings final : public ::Engine::ConfigAsset {
    ENGINE_TYPE(Settings, ::Engine::ConfigAsset, "QuenloSDK.Module.Core.Settings", "QuenloSDK.Module.Core")

public:
    static constexpr const char* ResourceName = "QuenloSDKSettings";

    // The accessors return mutable references into this asset, not copies. A caller's change is
    // seen by everyone else using the same asset, and the reference must not outlive it.
    CoreSettings& GetCoreSettings() { return _coreSettings; }
    LoggingSettings& GetLoggingSettings() { return _loggingSettings; }
    PrivacyPolicySettings& GetPrivacyPolicySettings() { return _privacyPolicySettings; }
    AnalyticsSettings& GetAnalyticsSettings() { return _analyticsSettings; }
    AdvertisingSettings& GetAdvertisingSettings() { return _advertisingSettings; }
    MediationSdkSettings& GetMediationSdkSettings() { return _mediationSdkSettings; }
    CrossPromoSettings& GetCrossPromoSettings() { return _crossPromoSettings; }
    RetailAdsSettings& GetRetailAdsSettings() { return _retailAdsSettings; }

    // The application icon shown by the privacy window (none: the window's default icon).
    ::Engine::Ref<::Engine::Texture2D> AppIconTexture;

private:
    // Access switches between private and public from here on, while the members keep the order of
    // the fields in Describe.
    CoreSettings _coreSettings;
    PrivacyPolicySettings _privacyPolicySettings;
    LoggingSettings _loggingSettings;
    AnalyticsSettings _analyticsSettings;

public:
    // Public sections of one shared type: only the member name tells them apart, so the compiler
    // will not notice if two are mixed up.
    ServiceKeySettings _socialSdkSettings;
    ServiceKeySettings _playStatsSettings;
    ServiceKeySettings _telemetrySettings;
    ServiceKeySettings _cloudSettings;
    ServiceKeySettings _attributionSettings;
    ServiceKeySettings _vessikAnalyticsSettings;

private:
    AdvertisingSettings _advertisingSettings;

public:
    ServiceKeySettings _altMediationSettings;

private:
    MediationSdkSettings _mediationSdkSettings;
    CrossPromoSettings _crossPromoSettings;

public:
    ServiceKeySettings _adNetworkSettings;

private:
    RetailAdsSettings _retailAdsSettings;
};

}  // namespace QuenloSDK::Module::Core
