/*
 * Registers the analytics types with the engine's type system in one call. The groups run from
 * base and override types through service interfaces and their implementations to the user-data
 * and local-service types.
 */
#include "publisher-sdk/analytics/analytics_types.h"

#include "publisher-sdk/analytics/analytics_families.h"
#include "publisher-sdk/analytics/analytics_game.h"
#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_mediation_ads.h"
#include "publisher-sdk/analytics/analytics_user.h"
#include "publisher-sdk/analytics/local_analytics.h"

namespace QuenloSDK::Module::Analytics {

// A newly described type in this folder has to be added to one of these lists, interfaces as well
// as implementations; the registration test compares the result with the described names it
// collects from the folder. Helper classes without a type description, such as the local service's
// user and conversion objects, don't belong here.
void RegisterTypes() {
    ::Engine::RegisterTypesOf<AnalyticsOverridableModule, NestedProperties, IAnalytics,
                              AbstractAnalyticsService, AnalyticsEventsOverrideData,
                              AnalyticsEventsOverrideSettings>();
    ::Engine::RegisterTypesOf<IAnalyticsGameService, IAnalyticsUserService, IAnalyticsMediationAdsService,
                              IAnalyticsCrossPromoAdsService, IApplicationHealthAnalyticsService,
                              IDeepLinkAnalyticsService, IRemoteConfigAnalyticsService,
                              IAnalyticsManagerSettings, IAnalyticsManager>();
    ::Engine::RegisterTypesOf<IVessikAnalytics, IAttributionAnalytics, ICloudAnalytics>();
    ::Engine::RegisterTypesOf<AnalyticsManagerSettings, AnalyticsManager, AnalyticsModuleInstaller,
                              AnalyticsServicesEvents, AnalyticsGameService, AnalyticsUserService,
                              AnalyticsMediationAdsService, AnalyticsCrossPromoAdsService,
                              ApplicationHealthAnalyticsService, ApplicationHealthAnalyticsEventHandler,
                              DeepLinkAnalyticsService, RemoteConfigAnalyticsService>();
    ::Engine::RegisterTypesOf<INativeUserData, LocalNativeUserData, IUserAnalyticsInfo, UserAnalyticsInfo,
                              LocalAnalyticsService, LocalAnalyticsInstaller>();
}

}  // namespace QuenloSDK::Module::Analytics
