#pragma once
// Contracts of remote configuration: value reads, status, the provider (a remote service) and its
// real-time update listener, the defaults source, remote data instances and the analytics reporter.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/type.h"
#include "publisher-sdk/remote-config/remote_config_values.h"

namespace QuenloSDK::Module::RemoteConfig {

class IValuesGetter {
    ENGINE_INTERFACE(IValuesGetter, "QuenloSDK.Module.RemoteConfig.IValuesGetter",
                     "QuenloSDK.Module.RemoteConfig")

public:
    virtual ~IValuesGetter() = default;
    virtual bool GetBool(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual std::int32_t GetInt(const std::string& key) = 0;
    virtual std::int64_t GetLong(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key) = 0;
    virtual double GetDouble(const std::string& key) = 0;
    virtual std::vector<std::uint8_t> GetBytes(const std::string& key) = 0;
    // The member's number; empty when the text names none (a provider may throw instead).
    virtual std::optional<std::int64_t> GetEnum(const std::string& key, const ::Engine::Type* enumType) = 0;
    // The member's number, 0 when the text names none.
    virtual std::int64_t GetEnumOrDefault(const std::string& key, const ::Engine::Type* enumType) = 0;
    template <class E>
    E GetEnum(const std::string& key) {
        return static_cast<E>(GetEnumOrDefault(key, ::Engine::TypeOf<E>()));
    }
};

class IValuesCollector {
    ENGINE_INTERFACE(IValuesCollector, "QuenloSDK.Module.RemoteConfig.IValuesCollector",
                     "QuenloSDK.Module.RemoteConfig")

public:
    virtual ~IValuesCollector() = default;
    virtual KeyValues GetAllKeyValues() = 0;
};

class IRemoteConfigStatus {
    ENGINE_INTERFACE(IRemoteConfigStatus, "QuenloSDK.Module.RemoteConfig.IRemoteConfigStatus",
                     "QuenloSDK.Module.RemoteConfig")

public:
    virtual ~IRemoteConfigStatus() = default;
    virtual ::Engine::EventSink<RemoteConfigStatus>& StatusChanged() = 0;
    virtual RemoteConfigStatus Status() const = 0;
};

// Reports of remote configuration to analytics (implemented by the analytics module).
class IRemoteConfigAnalyticsService {
    ENGINE_INTERFACE(IRemoteConfigAnalyticsService,
                     "QuenloSDK.Module.RemoteConfig.IRemoteConfigAnalyticsService",
                     "QuenloSDK.Module.RemoteConfig")

public:
    using Values = std::map<std::string, std::string>;
    virtual ~IRemoteConfigAnalyticsService() = default;
    virtual void SendRemotesRequested(const std::string& serviceName) = 0;
    virtual void SendRemotesResponse(const std::string& serviceName, const Values& values) = 0;
    virtual void SendRemotesUpdate(const std::string& serviceName, const Values& values) = 0;
    virtual void SendRemotesResponseError(const std::string& serviceName, const std::string& error) = 0;
};

class IRemoteConfigDefaults {
    ENGINE_INTERFACE(IRemoteConfigDefaults, "QuenloSDK.Module.RemoteConfig.IRemoteConfigDefaults",
                     "QuenloSDK.Module.RemoteConfig")

public:
    virtual ~IRemoteConfigDefaults() = default;
    virtual KeyValues GetDefaults() = 0;
};

// A typed object filled from remote configuration.
class IValuesGetter;
class IRemoteConfigData {
    ENGINE_INTERFACE(IRemoteConfigData, "QuenloSDK.Module.RemoteConfig.IRemoteConfigData",
                     "QuenloSDK.Module.RemoteConfig")

public:
    virtual ~IRemoteConfigData() = default;
    virtual void UpdateNotify() = 0;
    // Whether it keeps the values of the first provider status of the run.
    virtual bool IsPermanent() const { return true; }
    // Reads every field's key through the given getter (the facade's live filling).
    virtual void ApplyValues(IValuesGetter&) {}
};

}  // namespace QuenloSDK::Module::RemoteConfig

namespace QuenloSDK::Module::RemoteConfig::Abstraction {

class IFetchable {
    ENGINE_INTERFACE(IFetchable, "QuenloSDK.Module.RemoteConfig.Abstraction.IFetchable",
                     "QuenloSDK.Module.RemoteConfig")

public:
    virtual ~IFetchable() = default;
    virtual ::Engine::EventSink<>& Fetched() = 0;
    virtual ::Engine::EventSink<>& ValuesUpdated() = 0;
    virtual ::Engine::EventSink<RemoteConfigError>& FetchError() = 0;
    virtual void Fetch() = 0;
    virtual void CancelFetch() = 0;
};

class IRemoteConfigService : public IValuesGetter,
                             public IValuesCollector,
                             public IFetchable,
                             public IRemoteConfigStatus {
    ENGINE_INTERFACE(IRemoteConfigService, "QuenloSDK.Module.RemoteConfig.Abstraction.IRemoteConfigService",
                     "QuenloSDK.Module.RemoteConfig", IValuesGetter, IValuesCollector, IFetchable,
                     IRemoteConfigStatus)

public:
    using IValuesGetter::GetEnum;
    // The short key under which analytics report this provider.
    virtual std::string ServiceName() const = 0;
    // The prefix of its log messages.
    virtual std::string RemoteConfigLabel() const = 0;
    virtual void Initialize(const KeyValues& defaults) = 0;
    virtual void Dispose() = 0;
};

class IRemoteConfigUpdateListener {
    ENGINE_INTERFACE(IRemoteConfigUpdateListener,
                     "QuenloSDK.Module.RemoteConfig.Abstraction.IRemoteConfigUpdateListener",
                     "QuenloSDK.Module.RemoteConfig")

public:
    virtual ~IRemoteConfigUpdateListener() = default;
    virtual ::Engine::EventSink<>& Updated() = 0;
    virtual void StartTracking() = 0;
    virtual void StopTracking() = 0;
};

}  // namespace QuenloSDK::Module::RemoteConfig::Abstraction
