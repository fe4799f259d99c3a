#pragma once
// The cloud remote-configuration backend as the cloud provider sees it. Completions are reported
// through callbacks on the main thread (a backend may call them at once).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/enum_type.h"
#include "engine/core/text/ordered_map.h"

namespace QuenloSDK::Module::Cloud::RemoteConfig {

enum class LastFetchStatus : std::int32_t { Success = 0, Failure = 1, Pending = 2 };
ENGINE_ENUM(LastFetchStatus, "QuenloSDK.Module.Cloud.RemoteConfig.LastFetchStatus",
            "QuenloSDK.Module.Cloud.RemoteConfig", Success, Failure, Pending)

enum class FetchFailureReason : std::int32_t { Invalid = 0, Throttled = 1, Error = 2 };
ENGINE_ENUM(FetchFailureReason, "QuenloSDK.Module.Cloud.RemoteConfig.FetchFailureReason",
            "QuenloSDK.Module.Cloud.RemoteConfig", Invalid, Throttled, Error)

enum class ValueSource : std::int32_t { Static = 0, Remote = 1, Default = 2 };

struct CloudConfigValue {
    std::string StringValue;
    ValueSource Source = ValueSource::Static;
};

struct CloudConfigInfo {
    // Seconds since the Unix epoch; 0 until the first successful fetch of the installation.
    std::int64_t FetchTime = 0;
    ::QuenloSDK::Module::Cloud::RemoteConfig::LastFetchStatus LastFetchStatus = LastFetchStatus::Success;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
};

// How an asynchronous step ended: completed, or faulted with a reason.
struct TaskResult {
    bool IsCompleted = true;
    std::string Exception;
};

class ICloudRemoteConfig {
public:
    using Values = ::Engine::OrderedMap<std::string, CloudConfigValue>;
    virtual ~ICloudRemoteConfig() = default;
    virtual void SetDefaults(const ::Engine::OrderedMap<std::string, std::string>& defaults) = 0;
    virtual void Fetch(std::int64_t cacheExpirationSeconds,
                       std::function<void(const TaskResult&)> onCompleted) = 0;
    virtual void Activate(std::function<void(const TaskResult&)> onCompleted) = 0;
    virtual CloudConfigValue GetValue(const std::string& key) const = 0;
    virtual CloudConfigInfo Info() const = 0;
    virtual std::vector<std::string> Keys() const = 0;
    virtual Values AllValues() const = 0;
    // Seconds since the Unix epoch.
    virtual std::int64_t Now() const = 0;
    // A real-time update: an error code (0: none) and the updated keys.
    virtual ::Engine::EventSink<int, std::vector<std::string>>& ConfigUpdated() = 0;
};

}  // namespace QuenloSDK::Module::Cloud::RemoteConfig
