#pragma once
// ServiceLocator: the container behind Quenlo::ServiceLocator(). Bindings keep their binding order;
// installers are kept per run-time type and installed once each, Instant ones when added, the rest in
// ProcessInstallers by ascending priority (insertion order among equals).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "publisher-sdk/core/ilogger.h"
#include "publisher-sdk/core/iservice_locator.h"

namespace QuenloSDK::Module::Core::DependencyInjection::Implementation {

class ServiceLocator final : public IServiceLocator, private IBindListener {
    ENGINE_RECORD_POLY(ServiceLocator, void,
                       "QuenloSDK.Module.Core.DependencyInjection.Implementation.ServiceLocator",
                       "QuenloSDK.Module.Core")

    // Messages go to logger; without one, to a logger at level Info.
    explicit ServiceLocator(std::shared_ptr<::QuenloSDK::Module::Core::ILogger> logger = nullptr);
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;
    ~ServiceLocator() override;

    void SetLogger(std::shared_ptr<::QuenloSDK::Module::Core::ILogger> logger);

    void AddInstaller(std::shared_ptr<IServiceInstaller> installer) override;
    // Installs every installer not yet installed; installers added meanwhile wait for the next pass.
    // An installer that throws is logged and counts as installed.
    void ProcessInstallers();
    // Removes every binding.
    void Dispose();

    // Whether an installer of that run-time type is held, and whether it is installed.
    bool HasInstaller(const ::Engine::Type* type) const;
    bool IsInstallerInstalled(const ::Engine::Type* type) const;

private:
    struct InstallerInfo {
        std::shared_ptr<IServiceInstaller> Installer;
        bool IsInstalled = false;
        InstallerPriority Priority = InstallerPriority::Default;
    };

    IBindListener* Listener() override { return this; }
    bool StoreBinding(const ::Engine::Type* type, std::shared_ptr<IBindInfo> info) override;
    std::shared_ptr<IBindInfo> FindBinding(const ::Engine::Type* type) const override;
    bool UnBindType(const ::Engine::Type* type) override;
    std::vector<std::shared_ptr<IBindInfo>> Bindings() const override;
    bool RemoveInstallerType(const ::Engine::Type* type) override;
    void SubscribeUntyped(const ::Engine::Type* type, std::function<void(IBindInfo&)> callback) override;
    void OnStrategyDefined(const ::Engine::Type* boundType, IBindInfo& info) override;

    void Install(const std::shared_ptr<InstallerInfo>& info);
    const ::QuenloSDK::Module::Core::ILogger& Log() const;

    std::vector<std::pair<const ::Engine::Type*, std::shared_ptr<IBindInfo>>> _dependencies;
    std::vector<std::pair<const ::Engine::Type*, std::shared_ptr<InstallerInfo>>> _serviceInstallers;
    std::vector<std::pair<const ::Engine::Type*, std::function<void(IBindInfo&)>>> _bindSubscribers;
    std::shared_ptr<::QuenloSDK::Module::Core::ILogger> _logger;
};

}  // namespace QuenloSDK::Module::Core::DependencyInjection::Implementation
