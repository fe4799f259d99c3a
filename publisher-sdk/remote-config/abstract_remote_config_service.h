#pragma once
// Base of remote providers: owns the provider's status, its events and the real-time update listener.
// A concrete provider fetches, activates and reads values, then reports through NotifyFetchCompleted or
// NotifyFetchFailed.
#include <memory>
#include <string>

#include "publisher-sdk/core/ilogger.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/remote-config/remote_config_interfaces.h"

namespace QuenloSDK::Module::RemoteConfig::Abstraction {

class AbstractRemoteConfigService : public IRemoteConfigService {
    ENGINE_RECORD_POLY(AbstractRemoteConfigService, void,
                       "QuenloSDK.Module.RemoteConfig.Abstraction.AbstractRemoteConfigService",
                       "QuenloSDK.Module.RemoteConfig")

    using Locator = ::QuenloSDK::Module::Core::DependencyInjection::IServiceLocator;
    using Logger = ::QuenloSDK::Module::Core::ILogger;

    // Locator and logger of the SDK root.
    AbstractRemoteConfigService();
    AbstractRemoteConfigService(std::shared_ptr<Locator> serviceLocator, std::shared_ptr<Logger> logger);
    ~AbstractRemoteConfigService() override;

    RemoteConfigStatus Status() const override { return _remotesStatus; }
    ::Engine::EventSink<RemoteConfigStatus>& StatusChanged() override { return _statusChanged; }
    ::Engine::EventSink<>& Fetched() override { return _fetched; }
    ::Engine::EventSink<>& ValuesUpdated() override { return _valuesUpdated; }
    ::Engine::EventSink<RemoteConfigError>& FetchError() override { return _fetchError; }

    std::string RemoteConfigLabel() const override { return "[RemoteConfig] "; }
    // Subscribes to the update listener; the defaults are for the subclass.
    void Initialize(const KeyValues& defaults) override;
    void Dispose() override;

protected:
    // Logs, stores, then raises StatusChanged (also when unchanged).
    void SetStatus(RemoteConfigStatus status);
    void NotifyFetchCompleted();
    void NotifyFetchFailed(ErrorType errorType, const std::string& error);

    virtual RemoteConfigStatus GetActualStatus() = 0;
    virtual void CacheKeys() = 0;
    virtual void UpdateValues() {}

    std::shared_ptr<Locator> ServiceLocator() const { return _serviceLocator.lock(); }
    const std::shared_ptr<Logger>& GetLogger() const { return _logger; }

private:
    void OnRemotesUpdated();

    RemoteConfigStatus _remotesStatus = RemoteConfigStatus::NotInitialized;
    std::shared_ptr<IRemoteConfigUpdateListener> _remoteConfigListener;
    ::Engine::EventToken _listenerToken{};
    // Weak: the container holds this provider.
    std::weak_ptr<Locator> _serviceLocator;
    std::shared_ptr<Logger> _logger;
    ::Engine::Event<RemoteConfigStatus> _statusChanged;
    ::Engine::Event<> _fetched;
    ::Engine::Event<> _valuesUpdated;
    ::Engine::Event<RemoteConfigError> _fetchError;
};

}  // namespace QuenloSDK::Module::RemoteConfig::Abstraction
