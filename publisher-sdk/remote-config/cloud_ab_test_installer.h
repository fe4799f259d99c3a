#pragma once
// A-B test installers: after every provider status other than NotInitialized they collect the active
// tests into AbTestData. The cloud one reads pairs of keys "AbTestName<id>" (the test) and
// "AbTestGroup<id>" (the user's group); a test counts when both keys of an id exist and are not empty.
#include <memory>

#include "publisher-sdk/core/abstract_service_installer.h"
#include "publisher-sdk/remote-config/icloud_remote_config.h"
#include "publisher-sdk/remote-config/iremote_config.h"

namespace QuenloSDK::Module::RemoteConfig {

class AbTestInstallerBase : public ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller {
    ENGINE_RECORD_POLY(AbTestInstallerBase,
                       ::QuenloSDK::Module::Core::DependencyInjection::AbstractServiceInstaller,
                       "QuenloSDK.Module.RemoteConfig.AbTest.AbTestInstallerBase",
                       "QuenloSDK.Module.RemoteConfig")

    ::QuenloSDK::Module::Core::DependencyInjection::InstallerPriority Priority() const override {
        return ::QuenloSDK::Module::Core::DependencyInjection::InstallerPriority::Default;
    }
    ~AbTestInstallerBase() override;

protected:
    void Install() override;
    virtual void UpdateABTestData() = 0;

    std::shared_ptr<IRemoteConfig> RemoteConfig;

private:
    ::Engine::EventToken _statusToken = 0;
};

}  // namespace QuenloSDK::Module::RemoteConfig

namespace QuenloSDK::Module::Cloud::RemoteConfig {

class CloudAbTestInstaller final : public ::QuenloSDK::Module::RemoteConfig::AbTestInstallerBase {
    ENGINE_RECORD_POLY(CloudAbTestInstaller, ::QuenloSDK::Module::RemoteConfig::AbTestInstallerBase,
                       "QuenloSDK.Module.Cloud.RemoteConfig.CloudAbTestInstaller",
                       "QuenloSDK.Module.Cloud.RemoteConfig")

    static constexpr const char* NamePrefix = "AbTestName";
    static constexpr const char* GroupPrefix = "AbTestGroup";
    static constexpr const char* Label = "[RemoteConfig] [Cloud] ";

    CloudAbTestInstaller() = default;
    explicit CloudAbTestInstaller(std::shared_ptr<ICloudRemoteConfig> backend)
        : _backend(std::move(backend)) {}

protected:
    void UpdateABTestData() override;

private:
    std::shared_ptr<ICloudRemoteConfig> _backend;
};

}  // namespace QuenloSDK::Module::Cloud::RemoteConfig
