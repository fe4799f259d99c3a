/*
 * Declares the facade through which callers read configuration, with the state its calls share.
 * Two flags mark its progress: one is set at the end of Initialize, the other at the first
 * provider status, which may come before that, after it or not at all. Status and the full value
 * map are read from the cache and not from the provider, so a lock holds both still while provider
 * events continue.
 */
#pragma once
// QuenloRemoteConfig: the SDK's one remote configuration. Its cache starts from the designer defaults
// and is replaced by the provider's values at each provider status; reads answer from the cache and
// fall back to the provider for keys the cache lacks. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "publisher-sdk/core/ilogger.h"
#include "publisher-sdk/core/iservice_locator.h"
#include "publisher-sdk/remote-config/iremote_config.h"

namespace QuenloSDK::Module::RemoteConfig {

namespace Abstraction {
// A forward declaration is enough, because this header only names the type inside a shared_ptr.
class IRemoteConfigService;
}

class QuenloRemoteConfig final : public IRemoteConfig {
    ENGINE_RECORD_POLY(QuenloRemoteConfig, void, "QuenloSDK.Module.RemoteConfig.QuenloRemoteConfig",
                       "QuenloSDK.Module.RemoteConfig")

    using Locator = ::QuenloSDK::Module::Core::DependencyInjection::IServiceLocator;
    using Logger = ::QuenloSDK::Module::Core::ILogger;

    // A key-value log message is cut before it grows past this many characters.
    static constexpr std::size_t MaxLogMessageLength = 990;

    // The SDK root's locator and logger; the defaults bound in that locator (else the defaults asset).
    QuenloRemoteConfig();
    // The locator is held weakly, so the caller has to keep it alive until Initialize has resolved
    // its services. Null defaults are allowed and mean an empty start.
    QuenloRemoteConfig(std::shared_ptr<Locator> serviceLocator, std::shared_ptr<Logger> logger,
                       std::shared_ptr<IRemoteConfigDefaults> defaults);
    ~QuenloRemoteConfig() override;

    ::Engine::EventSink<>& ServiceInitialized() override { return _serviceInitialized; }
    ::Engine::EventSink<>& FullyInitialized() override { return _fullyInitialized; }
    ::Engine::EventSink<RemoteConfigError>& Error() override { return _error; }
    ::Engine::EventSink<RemoteConfigStatus>& StatusChanged() override { return _statusChanged; }
    bool IsServiceInitialized() const override { return _isServiceInitialized; }
    bool IsFullyInitialized() const override { return _isFullyInitialized; }
    // Hands out the live cache and not a copy, so a caller can also see and change its lock.
    RemotesCache& Cache() override { return _cache; }
    RemoteConfigStatus Status() const override { return _cache.Status(); }
    KeyValues GetAllKeyValues() override { return _cache.KeyValues(); }

    void Initialize() override;
    // Does nothing when no provider is bound. Like the two methods below, it returns this object
    // so that calls can be chained.
    IRemoteConfig& StopFetch() override;
    IRemoteConfig& LockStatus() override;
    IRemoteConfig& UpdateCache() override;
    void CheckForUpdates() override;
    void LogAllKeyValues() override;
    void InvokeOnFullyInitialized(std::function<void(RemoteConfigStatus)> action) override;
    void InvokeOnFullyInitialized(std::function<void()> action) override;
    void InvokeOnServiceInitialized(std::function<void()> action) override;
    std::string ProviderLabel() const override;

    bool GetBool(const std::string& key) override;
    std::string GetString(const std::string& key) override;
    std::int32_t GetInt(const std::string& key) override;
    std::int64_t GetLong(const std::string& key) override;
    float GetFloat(const std::string& key) override;
    double GetDouble(const std::string& key) override;
    std::vector<std::uint8_t> GetBytes(const std::string& key) override;
    std::optional<std::int64_t> GetEnum(const std::string& key, const ::Engine::Type* enumType) override;
    std::int64_t GetEnumOrDefault(const std::string& key, const ::Engine::Type* enumType) override;
    using IValuesGetter::GetEnum;

private:
    void StartService(const KeyValues& defaults);
    void RegisterRemoteData();
    void RemoteServiceFetch();
    void OnStatusChanged(RemoteConfigStatus status);
    void OnFetched();
    void OnValuesUpdated();
    void OnFetchError(const RemoteConfigError& error);
    // Call only while a provider is set.
    IRemoteConfigAnalyticsService::Values ProviderValues();
    const ConfigValue* Cached(const std::string& key) const;
    void Unsubscribe();

    // The full list serves the first cache update; the list below leaves out permanent data and
    // serves the later ones. Both share ownership of the objects.
    std::vector<std::shared_ptr<IRemoteConfigData>> _remoteDataTypes;
    std::vector<std::shared_ptr<IRemoteConfigData>> _updatableRemoteDataTypes;
    // Weak: the container holds this facade.
    std::weak_ptr<Locator> _serviceLocator;
    std::shared_ptr<Logger> _logger;
    std::shared_ptr<IRemoteConfigDefaults> _defaults;
    // Null before Initialize, and afterwards too when no provider is bound, so public methods test
    // it.
    std::shared_ptr<Abstraction::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<IRemoteConfigAnalyticsService> _analytics;
    // Cleared by the first UpdateCache, after which permanent data is left alone.
    bool _isFirstUpdate = true;
    ::Engine::Event<RemoteConfigError> _error;
    ::Engine::Event<RemoteConfigStatus> _statusChanged;
    ::Engine::Event<> _serviceInitialized;
    ::Engine::Event<> _fullyInitialized;
    bool _isServiceInitialized = false;
    bool _isFullyInitialized = false;
    RemotesCache _cache;
    // One entry for each provider subscribed to; running it takes all four handlers off that
    // provider.
    std::vector<std::function<void()>> _providerUnsubscribers;
};

}  // namespace QuenloSDK::Module::RemoteConfig
