/*
 * Brings up the whole program's type and start-up registries with one call, RegisterGameLibraries.
 * The first half hands each library's types to the engine; the second half queues start-up entries
 * that the engine runs later, by phase. The function keeps no state and returns nothing: all its
 * effect lies in the registries that the called functions fill. Type order in the source matters
 * as a layering rule, while an entry's run time follows from the phase it registers for. The debug
 * tools take part only when TW_DEBUG_TOOLS is non-zero.
 */
#include "game/app/game_libraries.h"

#include "engine/animation/animation_types.h"
#include "engine/assets/asset_types.h"
#include "engine/audio/audio_types.h"
#include "engine/core/core_types.h"
#include "engine/haptics/haptics.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/scenes/scene_types.h"
#include "engine/ui/ui_types.h"
#include "game/characters/characters_types.h"
#include "game/enemies/enemies_types.h"
#include "game/integrations/integrations_types.h"
#include "game/items/items_types.h"
#include "game/level-glue/level_glue.h"
#include "game/level-themes/level_themes_types.h"
#include "game/level/level_types.h"
#include "game/models/model_types.h"
#include "game/observers/income.h"
#include "game/rope/rope_types.h"
#include "game/scene-flow/scene_flow_types.h"
#include "game/skinning/skinning.h"
#include "game/timing/kills_slowmo_manager.h"
#include "game/ui/ui_types.h"
#include "game/weapons/weapons_types.h"
#include "publisher-sdk/advertising/ad_network_consent_manager.h"
#include "publisher-sdk/advertising/advertising_module_installer.h"
#include "publisher-sdk/advertising/advertising_types.h"
#include "publisher-sdk/advertising/cross_promo.h"
#include "publisher-sdk/advertising/mediation_ads.h"
#include "publisher-sdk/analytics/analytics_manager.h"
#include "publisher-sdk/analytics/analytics_types.h"
#include "publisher-sdk/analytics/local_analytics.h"
#include "publisher-sdk/anr-checker/android_callback_dispatcher.h"
#include "publisher-sdk/anr-checker/anr_checker_initializer.h"
#include "publisher-sdk/anr-checker/anr_checker_types.h"
#include "publisher-sdk/attribution/attribution.h"
#include "publisher-sdk/cloud-analytics/cloud_analytics.h"
#include "publisher-sdk/core/debug_configuration.h"
#include "publisher-sdk/core/sdk_core_types.h"
#include "publisher-sdk/play-stats/play_stats.h"
#include "publisher-sdk/privacy/privacy_policy_module_installer.h"
#include "publisher-sdk/privacy/privacy_types.h"
#include "publisher-sdk/privacy/quenlo_privacy_policy.h"
#include "publisher-sdk/remote-config/cloud_remote_config_configurator.h"
#include "publisher-sdk/remote-config/remote_config_module_initializer.h"
#include "publisher-sdk/remote-config/remote_config_types.h"
#include "publisher-sdk/remote-control/ab_test_control.h"
#include "publisher-sdk/social-analytics/social_analytics.h"
#include "publisher-sdk/telemetry/telemetry.h"
#include "publisher-sdk/vessik-analytics/vessik_analytics_service.h"
#include "publisher-sdk/web-presenter/web_presenter_installer.h"
#include "publisher-sdk/web-presenter/web_presenter_types.h"
#include "studio/audio/audio_runtime_types.h"
#include "studio/audio/audio_source_pool.h"
#include "studio/components/components_types.h"
#include "studio/core/runtime_types.h"
#include "studio/pooling/pooling_runtime_types.h"
#include "studio/pooling/pooling_startup.h"
#if TW_DEBUG_TOOLS
#include "publisher-sdk/debug/ql_sdk_debug.h"
#include "studio/debug/debug_panel.h"
#include "studio/debug/debug_panel_static_binder.h"
#include "studio/debug/debug_types.h"
#endif
#include "studio/core/sub_systems_startup.h"
#include "studio/mvvm/mvvm_types.h"
#include "studio/saving/saving_types.h"
#include "studio/scene-management/scene_management_types.h"
#include "studio/scene-management/scene_manager.h"
#include "studio/tweening/blackboard.h"
#include "studio/tweening/tween_engines.h"
#include "studio/tweening/tweening_types.h"

namespace Game::Scripts::Runtime {

// Call this before the start-up phases run and before content loads, since entries are only queued
// here. The start-up test resets the engine's statics, calls this, then compares the entry names
// of each phase with its ExpectedStartup table. The comparison ignores order but not extra or
// absent names, so a new entry below also needs a row in that table.
void RegisterGameLibraries() {
    // Types first, engine layer up, so everything content names is known before it loads.
    Engine::RegisterCoreTypes();
    Engine::RegisterAssetTypes();
    Engine::RegisterPhysicsTypes();
    Engine::RegisterRenderTypes();
    Engine::RegisterUITypes();
    Engine::RegisterAudioTypes();
    Engine::RegisterHapticsTypes();
    Engine::RegisterAnimationTypes();
    Engine::RegisterSceneTypes();
    // The studio libraries build on the engine, so their types follow the engine block and come
    // before the SDK and the game.
    Tarnwick::Core::Runtime::RegisterTypes();
    Tarnwick::Pooling::Runtime::RegisterTypes();
    Tarnwick::Tweening::Runtime::RegisterTypes();
    Tarnwick::MVVM::Runtime::MVVMTypes::Register();
    Tarnwick::Components::Runtime::RegisterTypes();
#if TW_DEBUG_TOOLS
    // These calls need headers that are included under the same condition. The include block, this
    // block and the start-up block below must keep matching guards, or a build without the tools
    // stops compiling.
    Tarnwick::Core::Runtime::Debugging::RegisterTypes();
    QuenloSDK::Module::Debug::RegisterTypes();
#endif
    Tarnwick::Core::Runtime::Audio::RegisterTypes();
    Tarnwick::Saving::Runtime::RegisterTypes();
    Tarnwick::SceneManagement::Runtime::RegisterTypes();
    QuenloSDK::Module::Core::RegisterTypes();
    QuenloSDK::Module::WebPresenter::RegisterTypes();
    QuenloSDK::Module::PrivacyPolicy::RegisterTypes();
    QuenloSDK::Module::AdNetwork::RegisterTypes();
    QuenloSDK::Module::RemoteConfig::RegisterTypes();
    QuenloSDK::Module::AnrChecker::RegisterTypes();
    QuenloSDK::Module::Analytics::RegisterTypes();
    // From here to the cloud analytics line, each module registers through its own configuration
    // class and has a second call in the start-up half. A new analytics service needs both: its
    // types here and its RegisterRunOnLoad below.
    QuenloSDK::Module::RemoteConfig::RemoteControlConfiguration::RegisterTypes();
    QuenloSDK::Module::Analytics::VessikAnalytics::VessikAnalyticsConfiguration::RegisterTypes();
    QuenloSDK::Module::Analytics::Attribution::AttributionAnalyticsConfiguration::RegisterTypes();
    QuenloSDK::Module::Analytics::Telemetry::TelemetryAnalyticsConfiguration::RegisterTypes();
    QuenloSDK::Module::Analytics::Social::SocialAnalyticsConfiguration::RegisterTypes();
    QuenloSDK::Module::Analytics::PlayStats::PlayStatsConfiguration::RegisterTypes();
    QuenloSDK::Module::Analytics::Cloud::CloudAnalyticsConfiguration::RegisterTypes();
    // The namespace is the studio's, but the call sits with the game's own types, apart from the
    // MVVMTypes registration above.
    Tarnwick::MVVM::Runtime::RegisterModelTypes();
    Game::Scripts::Runtime::RegisterSceneFlowTypes();
    Game::Scripts::Runtime::Level::RegisterLevelThemesTypes();
    Game::Scripts::Runtime::Characters::RegisterTypes();
    Game::Scripts::Runtime::Ropes::RegisterRopeTypes();
    Game::Scripts::Runtime::Items::RegisterItemTypes();
    // Not the same function as Engine::RegisterUITypes above: only the namespace tells the two
    // apart, so keep the qualifier.
    Game::Scripts::Runtime::UI::RegisterUITypes();
    Game::Scripts::Runtime::Weapons::RegisterWeaponTypes();
    Game::Scripts::Runtime::Level::RegisterTimingTypes();
    Game::Scripts::Runtime::Integrations::RegisterIntegrationTypes();
    Game::Scripts::Runtime::Level::RegisterLevelTypes();
    Game::Scripts::Runtime::Observers::RegisterObserverTypes();
    Game::Scripts::Runtime::RegisterLevelGlueTypes();
    Game::Scripts::Runtime::Skinning::RegisterSkinningTypes();
    // Enemy types share the Characters namespace but have their own function;
    // Characters::RegisterTypes above is a separate call.
    Game::Scripts::Runtime::Characters::RegisterEnemyTypes();
    // Start-up entries.
    Tarnwick::Common::Runtime::RegisterStartup();
    Tarnwick::Pooling::Runtime::RegisterStartup();
    Tarnwick::Core::Runtime::Audio::AudioSourcePool::RegisterRunOnLoad();
    Tarnwick::SceneManagement::Runtime::SceneManager::RegisterRunOnLoad();
    Tarnwick::Tweening::Runtime::TweenEngines::RegisterRunOnLoad();
    // Position in this list is not run order. SceneManager is registered above this line, yet its
    // Init entry waits for AfterFirstSceneLoad, while Blackboard.CacheFields runs in
    // AfterCodeLoad, two phases earlier.
    Tarnwick::Tweening::Runtime::Blackboard::RegisterRunOnLoad();
#if TW_DEBUG_TOOLS
    // The binder's entry runs before the first scene loads, while the panel and the SDK widget are
    // created after it, so the binding is done by the time the panel exists.
    Tarnwick::Core::Runtime::Debugging::DebugPanelStaticBinder::RegisterRunOnLoad();
    Tarnwick::Core::Runtime::Debugging::DebugPanel::RegisterRunOnLoad();
    QuenloSDK::Module::Debug::DebugWidget::RegisterRunOnLoad();
#endif
    // Stays outside the guard although its namespace is Debug: the start-up test expects this
    // entry with or without the debug tools, and its header is included unconditionally.
    QuenloSDK::Module::Debug::DebugConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::WebPresenter::WebPresenterConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::AdNetwork::AdNetworkConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::AnrChecker::AndroidCallbackDispatcher::RegisterRunOnLoad();
    QuenloSDK::Module::AnrChecker::AnrCheckerInitializer::RegisterRunOnLoad();
    // Privacy starts in two steps: this facade's Setup runs before the first scene loads, and
    // PrivacyPolicyModuleConfiguration, registered further down, runs after it.
    QuenloSDK::Module::PrivacyPolicy::QuenloPrivacyPolicy::RegisterRunOnLoad();
    QuenloSDK::Module::RemoteConfig::RemoteConfigConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::Cloud::RemoteConfig::CloudRemoteConfigConfigurator::RegisterRunOnLoad();
    // Runs before the first scene loads, whereas local analytics and the separate analytics
    // services configure themselves after it. Moving this entry to the later phase would lose that
    // guarantee, as order within a phase is not fixed by the test.
    QuenloSDK::Module::Analytics::AnalyticsModuleConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::Analytics::LocalAnalyticsConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::PrivacyPolicy::PrivacyPolicyModuleConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::Advertising::AdvertisingModuleConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::Advertising::MediationAdvertisingConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::Advertising::SocialAdsAdapterConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::Advertising::CrossPromoModuleConfiguration::RegisterRunOnLoad();
    // The one direct Configure call in this list: it executes right here, during registration,
    // instead of waiting for a phase. Its types were registered above, and the start-up test's
    // table has no row for it.
    QuenloSDK::Module::RemoteConfig::RemoteControlConfiguration::Configure();
    QuenloSDK::Module::Analytics::VessikAnalytics::VessikAnalyticsConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::Analytics::Attribution::AttributionAnalyticsConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::Analytics::Telemetry::TelemetryAnalyticsConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::Analytics::Social::SocialAnalyticsConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::Analytics::PlayStats::PlayStatsConfiguration::RegisterRunOnLoad();
    QuenloSDK::Module::Analytics::Cloud::CloudAnalyticsConfiguration::RegisterRunOnLoad();
    // The generated model accessors against the content's models.
    Tarnwick::MVVM::Runtime::RegisterModelAccessorCheck();
}

}  // namespace Game::Scripts::Runtime
