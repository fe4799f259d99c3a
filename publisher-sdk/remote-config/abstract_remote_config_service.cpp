/*
 * Carries the part of a remote provider that does not depend on the backend: status changes,
 * result events and the link to the real-time update listener. Initialize attaches to the
 * listener, a completed fetch starts its tracking, and Dispose detaches and stops it. Fetch
 * results and pushed updates both pass through SetStatus before their own event is raised, so
 * status handlers run first.
 */
#include "publisher-sdk/remote-config/abstract_remote_config_service.h"

#include "engine/core/text/format.h"
#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::RemoteConfig::Abstraction {

using ::QuenloSDK::Module::Core::Quenlo;

void AbstractRemoteConfigService::Describe(::Engine::TypeBuilder<AbstractRemoteConfigService>& t) {
    t.Implements<IRemoteConfigService>();
}

AbstractRemoteConfigService::AbstractRemoteConfigService()
    : AbstractRemoteConfigService(Quenlo::ServiceLocator(), Quenlo::Logger()) {}

// A null logger is replaced by the SDK root's one, since SetStatus uses _logger without a check.
AbstractRemoteConfigService::AbstractRemoteConfigService(std::shared_ptr<Locator> serviceLocator,
                                                         std::shared_ptr<Logger> logger)
    : _serviceLocator(std::move(serviceLocator)), _logger(logger ? std::move(logger) : Quenlo::Logger()) {}

AbstractRemoteConfigService::~AbstractRemoteConfigService() {
    // The handler holds a raw this, so it must be removed before the object goes away. Unlike
    // Dispose, this does not stop tracking.
    if (_remoteConfigListener) _remoteConfigListener->Updated().Remove(_listenerToken);
}

void AbstractRemoteConfigService::Initialize(const KeyValues&) {
    auto locator = _serviceLocator.lock();
    // A held listener means the handler is already attached, so a repeated Initialize does not add
    // another.
    if (_remoteConfigListener || !locator) return;
    _remoteConfigListener = locator->Resolve<IRemoteConfigUpdateListener>();
    if (_remoteConfigListener)
        _listenerToken = _remoteConfigListener->Updated().Add([this] { OnRemotesUpdated(); });
}

void AbstractRemoteConfigService::Dispose() {
    if (!_remoteConfigListener) return;
    _remoteConfigListener->Updated().Remove(_listenerToken);
    _remoteConfigListener->StopTracking();
    // Clearing the pointer makes a second Dispose harmless, keeps the destructor from removing the
    // token again and lets Initialize attach anew.
    _remoteConfigListener = nullptr;
}

void AbstractRemoteConfigService::SetStatus(RemoteConfigStatus status) {
    _logger->LogInfo(::Engine::Format("{0} new remote service status: {1}, old: {2}", RemoteConfigLabel(),
                                      ::Engine::Enum::ToString(status),
                                      ::Engine::Enum::ToString(_remotesStatus)));
    // Stored before the event, so a handler that reads Status() sees the new value.
    _remotesStatus = status;
    _statusChanged.Raise(status);
}

void AbstractRemoteConfigService::OnRemotesUpdated() {
    // Updates pushed before the provider has reported its first status are ignored.
    if (_remotesStatus == RemoteConfigStatus::NotInitialized) return;
    UpdateValues();
    SetStatus(RemoteConfigStatus::Remotes);
    _valuesUpdated.Raise();
    std::string text = RemoteConfigLabel() + "Remote updated values: ";
    if (auto values = GetAllKeyValues())
        for (const auto& [key, value] : *values) text += "\n" + key + ": " + value.StringValue();
    _logger->LogInfo(text);
}

void AbstractRemoteConfigService::NotifyFetchCompleted() {
    if (_remoteConfigListener) _remoteConfigListener->StartTracking();
    // Keys come before the status, because StatusChanged handlers may read values at once and need
    // the new key set.
    CacheKeys();
    SetStatus(GetActualStatus());
    _fetched.Raise();
}

void AbstractRemoteConfigService::NotifyFetchFailed(ErrorType errorType, const std::string& error) {
    // A failed fetch also refreshes keys and status, so values from an earlier fetch can still be
    // used. Tracking is not started on this path.
    CacheKeys();
    SetStatus(GetActualStatus());
    _fetchError.Raise(RemoteConfigError{errorType, error});
}

}  // namespace QuenloSDK::Module::RemoteConfig::Abstraction
