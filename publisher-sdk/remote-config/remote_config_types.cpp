/*
 * Hands the module's described types to the engine in three groups: the module's own types, those
 * of its Cloud provider, and the remote data classes with their A-B test installer. It ends by
 * filling the separate name table of RemoteDataTypes, so one call prepares both lookups.
 */
#include "publisher-sdk/remote-config/remote_config_types.h"

#include "publisher-sdk/remote-config/abstract_remote_config_service.h"
#include "publisher-sdk/remote-config/cloud_ab_test_installer.h"
#include "publisher-sdk/remote-config/cloud_remote_config_service.h"
#include "publisher-sdk/remote-config/cloud_remote_config_settings.h"
#include "publisher-sdk/remote-config/cloud_remote_config_update_listener.h"
#include "publisher-sdk/remote-config/quenlo_remote_config.h"
#include "publisher-sdk/remote-config/remote_config_defaults.h"
#include "publisher-sdk/remote-config/remote_config_module_initializer.h"
#include "publisher-sdk/remote-config/remote_config_settings.h"
#include "publisher-sdk/remote-config/remote_data_classes.h"

namespace QuenloSDK::Module::RemoteConfig {

// A new described type has to join one of these lists, since the test compares what this function
// registers with the types described in the directory.
void RegisterTypes() {
    ::Engine::RegisterTypesOf<RemoteConfigStatus, ErrorType, IValuesGetter, IValuesCollector,
                              IRemoteConfigStatus, IRemoteConfigAnalyticsService, IRemoteConfigDefaults,
                              IRemoteConfigData, IRemoteConfig, Abstraction::IFetchable,
                              Abstraction::IRemoteConfigService, Abstraction::IRemoteConfigUpdateListener,
                              Abstraction::AbstractRemoteConfigService, QuenloRemoteConfig,
                              RemoteConfigDefaults, RemoteConfigDefaults::KeyValue,
                              RemoteConfigModuleInitializer, RemoteConfigServiceType, RemoteConfigSettings>();
    namespace Cloud = ::QuenloSDK::Module::Cloud::RemoteConfig;
    ::Engine::RegisterTypesOf<Cloud::LastFetchStatus, Cloud::FetchFailureReason,
                              Cloud::CloudRemoteConfigSettings, Cloud::CloudRemoteConfigUpdateListener,
                              Cloud::CloudRemoteConfigService>();
    ::Engine::RegisterTypesOf<FilterData, AbTestData, AbTestInstallerBase, Cloud::CloudAbTestInstaller>();
    // The engine calls above do not fill the table that RemoteDataTypes searches. Without this
    // step the resource lines naming FilterData and AbTestData would be skipped as unknown.
    RegisterRemoteDataClasses();
}

}  // namespace QuenloSDK::Module::RemoteConfig
