/*
 * Wires the cloud remote config into the SDK's container if the settings choose it. One backend,
 * given or created locally, is shared by the update listener, the provider and the A-B test
 * installer, so all three work on the same keys and values. The start-up hook runs Configure
 * without a backend and therefore gets the local one.
 */
#include "publisher-sdk/remote-config/cloud_remote_config_configurator.h"

#include "engine/core/run_on_load.h"
#include "engine/storage/data_directory.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/remote-config/cloud_ab_test_installer.h"
#include "publisher-sdk/remote-config/cloud_remote_config_service.h"
#include "publisher-sdk/remote-config/cloud_remote_config_settings.h"
#include "publisher-sdk/remote-config/cloud_remote_config_update_listener.h"
#include "publisher-sdk/remote-config/local_cloud_remote_config.h"
#include "publisher-sdk/remote-config/remote_config_settings.h"

namespace QuenloSDK::Module::Cloud::RemoteConfig {

namespace Abstraction = ::QuenloSDK::Module::RemoteConfig::Abstraction;
using ::QuenloSDK::Module::Core::Quenlo;
using ::QuenloSDK::Module::RemoteConfig::RemoteConfigServiceType;
using ::QuenloSDK::Module::RemoteConfig::RemoteConfigSettings;

void CloudRemoteConfigConfigurator::Configure(std::shared_ptr<ICloudRemoteConfig> backend) {
    auto settings = RemoteConfigSettings::Instance();
    // Without settings, or with another provider preferred, nothing is bound, and a backend passed
    // in is dropped.
    if (!settings || settings->PreferredRemoteConfigService() != RemoteConfigServiceType::Cloud) return;
    if (!backend) {
        auto local = std::make_shared<LocalCloudRemoteConfig>();
        // An empty path leaves the local backend without a server file.
        if (auto cloud = CloudRemoteConfigSettings::Instance(); cloud && !cloud->LocalValuesPath().empty())
            local->SetServerFile(cloud->LocalValuesPath());
        // Like the outside backend: completions on a later frame, values kept for the installation.
        local->SetPostCompletions(true);
        // A missing data folder must not stop the configuration: the backend is still bound, only
        // without a store path.
        try {
            local->SetStorePath(::Engine::DataDirectory::Get() + "/" + LocalCloudRemoteConfig::StoreFileName);
        } catch (const std::exception& e) {
            Quenlo::Logger()->LogWarning(
                std::string("[RemoteConfig] [Cloud] No data folder, values are not kept: ") + e.what());
        }
        backend = local;
    }
    auto locator = Quenlo::ServiceLocator();
    // A shared slot for the listener. The lambda and any copies of it point to the same slot, so
    // the listener is created on the first resolve and later resolves return that same object.
    // Capturing the inner pointer directly would not work, as a non-mutable lambda can't assign to
    // its captures.
    auto listener = std::make_shared<std::shared_ptr<CloudRemoteConfigUpdateListener>>();
    locator->Bind<Abstraction::IRemoteConfigUpdateListener>()->FromMethod(
        [listener, backend]() -> std::shared_ptr<Abstraction::IRemoteConfigUpdateListener> {
            if (!*listener) *listener = std::make_shared<CloudRemoteConfigUpdateListener>(backend);
            return *listener;
        });
    // The provider is built right away but asks for the listener only in Initialize, through the
    // binding above.
    locator->Bind<Abstraction::IRemoteConfigService>()->FromInstance(
        std::make_shared<CloudRemoteConfigService>(backend));
    locator->AddInstaller(std::make_shared<CloudAbTestInstaller>(backend));
}

void CloudRemoteConfigConfigurator::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, RunOnLoadName,
                                  [] { CloudRemoteConfigConfigurator::Configure(); });
}

}  // namespace QuenloSDK::Module::Cloud::RemoteConfig
