/*
 * Joins typed reads, status and value collection into one interface and adds start-up, fetch
 * control and cache access. Implementations supply the virtual members, while GetValue is written
 * here and picks the matching getter at compile time from its type argument.
 */
#pragma once
// IRemoteConfig: the SDK's remote configuration as callers see it.
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "publisher-sdk/remote-config/remote_config_interfaces.h"
#include "publisher-sdk/remote-config/remotes_cache.h"

namespace QuenloSDK::Module::RemoteConfig {

class IRemoteConfig : public IValuesGetter, public IRemoteConfigStatus, public IValuesCollector {
    ENGINE_INTERFACE(IRemoteConfig, "QuenloSDK.Module.RemoteConfig.IRemoteConfig",
                     "QuenloSDK.Module.RemoteConfig", IValuesGetter, IRemoteConfigStatus, IValuesCollector)

public:
    using IValuesGetter::GetEnum;

    virtual ::Engine::EventSink<>& ServiceInitialized() = 0;
    virtual ::Engine::EventSink<>& FullyInitialized() = 0;
    virtual ::Engine::EventSink<RemoteConfigError>& Error() = 0;
    virtual bool IsServiceInitialized() const = 0;
    virtual bool IsFullyInitialized() const = 0;
    virtual RemotesCache& Cache() = 0;
    virtual void Initialize() = 0;
    // Returning the interface lets this call and the next two be chained.
    virtual IRemoteConfig& StopFetch() = 0;
    virtual IRemoteConfig& LockStatus() = 0;
    virtual IRemoteConfig& UpdateCache() = 0;
    virtual void CheckForUpdates() = 0;
    virtual void LogAllKeyValues() = 0;
    // A lambda without parameters selects the second overload and one taking a status selects this
    // one; a lambda callable both ways would be ambiguous.
    virtual void InvokeOnFullyInitialized(std::function<void(RemoteConfigStatus)> action) = 0;
    virtual void InvokeOnFullyInitialized(std::function<void()> action) = 0;
    virtual void InvokeOnServiceInitialized(std::function<void()> action) = 0;
    // The provider's label ("" without a provider).
    virtual std::string ProviderLabel() const = 0;

    // The value read by the getter of T's kind. An enumeration text that names no member, or a T of
    // no supported kind, throws InvalidCast.
    template <class T>
    T GetValue(const std::string& key) {
        // The branches compare exact types, so an unsupported type such as std::uint32_t still
        // compiles and throws only when called. Where std::int64_t is long, long long is
        // unsupported too.
        if constexpr (std::is_enum_v<T>) {
            // Without a value, control falls through to the throw at the end, so a bad enumeration
            // text is never turned into a default here.
            if (auto v = GetEnum(key, ::Engine::TypeOf<T>())) return static_cast<T>(*v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return GetString(key);
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
            return GetInt(key);
        } else if constexpr (std::is_same_v<T, bool>) {
            return GetBool(key);
        } else if constexpr (std::is_same_v<T, float>) {
            return GetFloat(key);
        } else if constexpr (std::is_same_v<T, double>) {
            return GetDouble(key);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return GetLong(key);
        } else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
            return GetBytes(key);
        }
        throw InvalidCast(ProviderLabel() + " Couldn't find Value for type " + TypeName<T>() + " with key " +
                          key + ". Please use supported types listed in QuenloSdk documentation.");
    }

    class InvalidCast : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

private:
    template <class T>
    static std::string TypeName() {
        // The compile-time test keeps TypeOf from being instantiated for a type that has none, so
        // the error message can be built for such types as well.
        if constexpr (::Engine::HasTypeOf<T>)
            return ::Engine::TypeOf<T>()->Name();
        else
            return "Unknown";
    }
};

}  // namespace QuenloSDK::Module::RemoteConfig
