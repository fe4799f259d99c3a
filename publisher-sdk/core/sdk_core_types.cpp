/*
 * Gathers the SDK core's enums, interfaces, components, services and settings classes into one
 * function that hands them to the engine's type registry. The includes above serve the type lists
 * below, so a new core type needs both its header here and an entry in a list. The lists are
 * grouped by area, with an interface usually next to the class that implements it, which makes a
 * forgotten half of such a pair easy to spot.
 */
#include "publisher-sdk/core/sdk_core_types.h"

#include "publisher-sdk/core/abstract_module_installer.h"
#include "publisher-sdk/core/app_events_dispatcher.h"
#include "publisher-sdk/core/app_utility.h"
#include "publisher-sdk/core/core_installers.h"
#include "publisher-sdk/core/cross_promo_click_processor.h"
#include "publisher-sdk/core/data_migration.h"
#include "publisher-sdk/core/iinitializable.h"
#include "publisher-sdk/core/init_observer.h"
#include "publisher-sdk/core/logger.h"
#include "publisher-sdk/core/main_thread_dispatcher.h"
#include "publisher-sdk/core/modules_initializer.h"
#include "publisher-sdk/core/privacy_policy_settings.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/quenlo_bootstrap.h"
#include "publisher-sdk/core/routine_runner.h"
#include "publisher-sdk/core/screen_orientation_service.h"
#include "publisher-sdk/core/sdk_sections.h"
#include "publisher-sdk/core/service_locator.h"
#include "publisher-sdk/core/settings_asset.h"
#include "publisher-sdk/core/text_translation_manager.h"
#include "publisher-sdk/core/web_presenter.h"

namespace QuenloSDK::Module::Core {

// Called explicitly: QuenloTest does so first in its set-up, before it touches the root or writes
// an asset that names its class by the full string "QuenloSDK.Module.Core.Settings". Registering
// does not create the SDK's root object, as that test also checks. SettingsAsset is a template,
// and only its void form is listed. The two namespace aliases are local to this function and do
// not reach other code.
void RegisterTypes() {
    namespace DI = DependencyInjection;
    ::Engine::RegisterTypesOf<LogLevel, ModuleType, InitializationStatus, DI::InstallerPriority>();
    ::Engine::RegisterTypesOf<ILogger, Core::Logger, LoggingSettings, CoreSettings, Core::Settings>();
    ::Engine::RegisterTypesOf<DI::IResolvable, DI::IServiceInstaller, DI::IServiceLocator,
                              DI::Implementation::ServiceLocator, DI::AbstractServiceInstaller,
                              LoggerInstaller, SettingsInstaller, ModulesInitializerInstaller>();
    ::Engine::RegisterTypesOf<IInitializable, AbstractInitializable, IInitObserver, InitObserver,
                              IModuleInitializer, IModulesInitializer, Core::ModulesInitializer,
                              AbstractModuleInstaller>();
    ::Engine::RegisterTypesOf<Quenlo, QuenloBootstrap, IRoutineRunner, RoutineRunner, IAppEventsDispatcher,
                              AppEventsDispatcher>();
    ::Engine::RegisterTypesOf<IDataSaver, PreferencesDataSaver, IDataServiceMigration,
                              DefaultDataServiceMigrator, AppUtility, ScreenUtility, MainThreadDispatcher>();
    ::Engine::RegisterTypesOf<SettingsAsset<void>, PrivacyPolicyTexts, PrivacyPolicySettings>();
    ::Engine::RegisterTypesOf<IWebPresenter, IWebView, NativeWebPresenter, ITextTranslationManager,
                              TextTranslationManager>();
    ::Engine::RegisterTypesOf<Orientation, IScreenOrientationService, ScreenOrientationService>();
    namespace Ads = ::QuenloSDK::Module::Advertising;
    ::Engine::RegisterTypesOf<Ads::AdType, Ads::AdActionResultType, Ads::CrossPromoAdType,
                              Ads::BannerSizeType, Ads::BannerPosition, Ads::IAdActionParams,
                              Ads::IMediationAdActionParams, Ads::ICrossPromoAdActionParams>();
    ::Engine::RegisterTypesOf<AdvertisingSettings, AnalyticsSettings, ServiceKeySettings, AdModuleSettings,
                              MediationSdkSettings, RetailAdsSettings, CrossPromoAdBannerSettings,
                              CrossPromoSettings>();
    ::Engine::RegisterTypesOf<ICrossPromoClickProcessor>();
}

}  // namespace QuenloSDK::Module::Core
