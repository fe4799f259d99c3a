/*
 * Hands the advertising folder's types to the engine's type registry, interfaces and settings as
 * well as managers, adapters, installers and views. The consent types come from the enclosing
 * namespace, the others from Advertising through the Ads alias. It must run before assets or
 * settings that name these types are loaded.
 */
#include "publisher-sdk/advertising/advertising_types.h"

#include "publisher-sdk/advertising/ad_network_consent_manager.h"
#include "publisher-sdk/advertising/advertising_interfaces.h"
#include "publisher-sdk/advertising/advertising_manager.h"
#include "publisher-sdk/advertising/advertising_module_installer.h"
#include "publisher-sdk/advertising/cross_promo.h"
#include "publisher-sdk/advertising/local_mediation_network.h"
#include "publisher-sdk/advertising/mediation_ads.h"
#include "publisher-sdk/advertising/quenlo_advertising.h"
#include "publisher-sdk/advertising/user_messaging_platform.h"

namespace QuenloSDK::Module::AdNetwork {

// Takes no input and reports no result, so a type left out goes unnoticed here. The registration
// test compares the outcome with DescribedTypeNames for this folder, which means a newly described
// type has to be added to one of these lists in the same change.
void RegisterTypes() {
    ::Engine::RegisterTypesOf<AdNetworkConsentManager, IUserMessagingPlatform, ICmpClosedReceiver>();
    namespace Ads = ::QuenloSDK::Module::Advertising;
    ::Engine::RegisterTypesOf<Ads::IMediationAdsManager, Ads::ICrossPromoAdsManager,
                              Ads::IMediationAdsSettings, Ads::ICrossPromoAdsSettings,
                              Ads::IAdvertisingManager, Ads::AdvertisingManager, Ads::QuenloAdvertising,
                              Ads::MediationAdsSettings, Ads::CrossPromoAdsSettings, Ads::AdvertisingMediator,
                              Ads::MediationManagerModuleInstaller, Ads::AdvertisingModuleInstaller>();
    ::Engine::RegisterTypesOf<
        Ads::IMediationSdk, Ads::LocalMediationNetwork, Ads::LocalMediationNetworkSettings,
        Ads::IAdvertisingService, Ads::MediationAdsManager, Ads::MediationAdvertisingServiceImplementor,
        Ads::MediationInstaller, Ads::ISocialAdsAdapter, Ads::SocialAdsAdapter,
        Ads::SocialAdsAdapterInstaller, Ads::CrossPromoAdsManager, Ads::CrossPromoModuleInstaller>();
    ::Engine::RegisterTypesOf<Ads::LocalCrossPromoContentSettings, Ads::CrossPromoAdView,
                              Ads::CrossPromoInGameAdsView>();
    ::Engine::RegisterTypesOf<Ads::IMediationCustomAdapter, Ads::IRetailNetworkSdk, Ads::LocalRetailNetwork,
                              Ads::LocalRetailNetworkSettings, Ads::RetailAdsAdapter>();
}

}  // namespace QuenloSDK::Module::AdNetwork
