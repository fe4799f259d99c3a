/*
 * Runs the fetch and activate cycle against a cloud backend and serves typed values from it. Fetch
 * starts a numbered request, OnFetchCompleted sorts its outcome, and ActivateFetch makes fetched
 * data current; the result is then reported through the base class. Pushed updates enter at
 * UpdateValues and share the activation step. The getters first check _remoteKeys, which
 * Initialize fills from the defaults and CacheKeys later replaces with the backend's keys. Backend
 * callbacks hold a weak _alive marker, so one that arrives after the service is gone does nothing.
 */
#include "publisher-sdk/remote-config/cloud_remote_config_service.h"

#include <ctime>
#include <stdexcept>

#include "engine/core/text/format.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/remote-config/cloud_remote_config_settings.h"

namespace QuenloSDK::Module::Cloud::RemoteConfig {

using ::QuenloSDK::Module::RemoteConfig::ConfigValue;
using ::QuenloSDK::Module::RemoteConfig::ErrorType;
using ::QuenloSDK::Module::RemoteConfig::KeyValueMap;

void CloudRemoteConfigService::Describe(::Engine::TypeBuilder<CloudRemoteConfigService>&) {}

namespace {
// Used for log texts only. The output is 19 characters for a four-digit year, which fits the
// buffer with its terminator.
std::string LocalTime(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &tm);
    return buffer;
}
}  // namespace

CloudRemoteConfigService::CloudRemoteConfigService(std::shared_ptr<ICloudRemoteConfig> cloud)
    : _cloudRemoteConfig(std::move(cloud)) {}

CloudRemoteConfigService::CloudRemoteConfigService(std::shared_ptr<Locator> serviceLocator,
                                                   std::shared_ptr<Logger> logger,
                                                   std::shared_ptr<ICloudRemoteConfig> cloud)
    : Base(std::move(serviceLocator), std::move(logger)), _cloudRemoteConfig(std::move(cloud)) {}

// Gives 0 when there is no settings instance, and looks for one before asking for it.
std::int64_t CloudRemoteConfigService::Expiration() const {
    if (!CloudRemoteConfigSettings::DoesInstanceExist()) return 0;
    auto settings = CloudRemoteConfigSettings::Instance();
    return settings ? settings->ExpirationTimeInSeconds() : 0;
}

void CloudRemoteConfigService::Initialize(const KeyValues& defaults) {
    Base::Initialize(defaults);
    ::Engine::OrderedMap<std::string, std::string> texts;
    if (defaults)
        for (const auto& [key, value] : *defaults) {
            // Default keys count as known from the start, so the getters can return default values
            // before any fetch.
            _remoteKeys.insert(key);
            texts.Set(key, value.StringValue());
        }
    // Called even when defaults is null, then with an empty map.
    _cloudRemoteConfig->SetDefaults(texts);
}

void CloudRemoteConfigService::Fetch() {
    _isFetchCancelled = false;
    // The number tells requests apart. If request 1 is running and Fetch is called again,
    // _runningFetch becomes 2; the completion of 1 no longer matches and is dropped, and only that
    // of 2 is reported.
    const std::uint64_t id = ++_fetchCounter;
    // Set before the backend is called, since a completion that runs inside that call must already
    // find its own number.
    _runningFetch = id;
    std::weak_ptr<bool> alive = _alive;
    try {
        _cloudRemoteConfig->Fetch(Expiration(), [this, alive, id](const TaskResult& task) {
            if (alive.lock()) OnFetchCompleted(id, task);
        });
    } catch (const std::exception& e) {
        // Marks the request as finished, so a completion that still arrives, or a later
        // CancelFetch, does not report it a second time.
        _runningFetch = 0;
        NotifyFetchFailed(ErrorType::FetchFailed,
                          ::Engine::Format("Fetch was not completed, error occured {0};", e.what()));
    }
}

void CloudRemoteConfigService::OnFetchCompleted(std::uint64_t fetchId, const TaskResult& task) {
    if (fetchId != _runningFetch) return;  // cancelled (already reported) or superseded
    // Cleared before any event is raised, so a handler may call Fetch or CancelFetch without
    // disturbing this result.
    _runningFetch = 0;
    const CloudConfigInfo info = _cloudRemoteConfig->Info();
    const std::string reason = ::Engine::Enum::ToString(info.LastFetchFailureReason);
    if (_isFetchCancelled) {
        NotifyFetchFailed(ErrorType::Cancelled, "Fetch was manually cancelled");
        return;
    }
    // The task's own failure is checked first; the status in info matters only once the task has
    // completed without an exception.
    if (!task.IsCompleted || !task.Exception.empty()) {
        NotifyFetchFailed(ErrorType::FetchFailed,
                          ::Engine::Format("Fetch was not completed, last failure reason: {0}", reason));
        return;
    }
    switch (info.LastFetchStatus) {
        case LastFetchStatus::Pending:
            NotifyFetchFailed(ErrorType::FetchPending,
                              ::Engine::Format("{0} Fetch still in pending, last failure reason: {1}",
                                               RemoteConfigLabel(), reason));
            break;
        case LastFetchStatus::Success:
            GetLogger()->LogInfo(RemoteConfigLabel() + "Fetch is completed");
            // Nothing is reported as fetched yet. The values become current only on activation,
            // whose callback raises the final result.
            ActivateFetch();
            break;
        case LastFetchStatus::Failure:
            NotifyFetchFailed(ErrorType::FetchFailed, ::Engine::Format("{0} Fetch failed with reason: {1}",
                                                                       RemoteConfigLabel(), reason));
            break;
        default:
            NotifyFetchFailed(
                ErrorType::FetchFailed,
                ::Engine::Format("{0} Fetch failed with unknown status, last failure reason: {1}",
                                 RemoteConfigLabel(), reason));
    }
}

// Serves both a successful fetch and a pushed update, so either one ends in NotifyFetchCompleted
// or in an ActivationFailed error.
void CloudRemoteConfigService::ActivateFetch() {
    std::weak_ptr<bool> alive = _alive;
    try {
        _cloudRemoteConfig->Activate([this, alive](const TaskResult& task) {
            if (!alive.lock()) return;
            if (!task.IsCompleted || !task.Exception.empty()) {
                NotifyFetchFailed(
                    ErrorType::ActivationFailed,
                    ::Engine::Format("{0} activation failed: {1} {2}", RemoteConfigLabel(),
                                     task.IsCompleted ? "Faulted" : "Canceled", task.Exception));
                return;
            }
            // The expiry in the log is the fetch time plus the configured seconds: 1000 and 3600
            // give 4600, shown as local time.
            const std::int64_t fetchTime = _cloudRemoteConfig->Info().FetchTime;
            GetLogger()->LogInfo(
                RemoteConfigLabel() +
                ::Engine::Format("Remote data loaded and ready for use. Last fetch time {0}. ",
                                 LocalTime(fetchTime)) +
                ::Engine::Format("Will expire at {0}", LocalTime(fetchTime + Expiration())));
            NotifyFetchCompleted();
        });
    } catch (const std::exception& e) {
        NotifyFetchFailed(ErrorType::ActivationFailed,
                          ::Engine::Format("{0} activation failed: {1}", RemoteConfigLabel(), e.what()));
    }
}

// Derives the status from the age and result of the last fetch. With Now 5000 and FetchTime 4990
// the age is 10 seconds: a successful fetch gives Remotes if the threshold is at least 10. The
// same age with a failed fetch gives Cached, and so does a success older than the threshold.
// FetchTime 0 stands for no fetch so far and gives Defaults, unless the first test has already
// matched.
CloudRemoteConfigService::RemoteConfigStatus CloudRemoteConfigService::GetActualStatus() {
    const CloudConfigInfo info = _cloudRemoteConfig->Info();
    const std::int64_t seconds = _cloudRemoteConfig->Now() - info.FetchTime;
    GetLogger()->LogInfo(::Engine::Format(
        "{0} Last fetch status {1} {2} {3}, time since last fetch {4}, has keys ? {5}", RemoteConfigLabel(),
        ::Engine::Enum::ToString(info.LastFetchStatus), LocalTime(info.FetchTime),
        ::Engine::Enum::ToString(info.LastFetchFailureReason), seconds, !_cloudRemoteConfig->Keys().empty()));
    if (seconds <= RemotesFetchThresholdSeconds && info.LastFetchStatus == LastFetchStatus::Success)
        return RemoteConfigStatus::Remotes;
    if (info.FetchTime == 0) return RemoteConfigStatus::Defaults;
    return RemoteConfigStatus::Cached;
}

void CloudRemoteConfigService::CacheKeys() {
    auto keys = _cloudRemoteConfig->Keys();
    // An empty list keeps the known keys, so defaults stay readable. Any other list replaces the
    // whole set, and a key absent from it is then treated as missing.
    if (!keys.empty()) _remoteKeys = std::set<std::string>(keys.begin(), keys.end());
}

void CloudRemoteConfigService::UpdateValues() {
    Base::UpdateValues();
    // The pushed values still have to be activated, so an update also leads to the fetch events
    // once activation finishes.
    ActivateFetch();
}

// Reports the cancellation at once and does not stop the backend's work. Zeroing _runningFetch
// makes OnFetchCompleted drop the late completion, so the caller gets one report. With no request
// running, only the actual status is logged.
void CloudRemoteConfigService::CancelFetch() {
    _isFetchCancelled = true;
    if (_runningFetch != 0) {
        _runningFetch = 0;
        NotifyFetchFailed(ErrorType::Cancelled, "Fetch was manually cancelled;");
    }
    const auto status = GetActualStatus();
    GetLogger()->LogInfo(
        ::Engine::Format("[RemoteConfig] actual status on cancel {0}", ::Engine::Enum::ToString(status)));
}

CloudRemoteConfigService::KeyValues CloudRemoteConfigService::GetAllKeyValues() {
    // A new map on each call, so changes a caller makes to it do not reach the backend.
    auto map = std::make_shared<KeyValueMap>();
    for (const auto& [key, value] : _cloudRemoteConfig->AllValues())
        map->Set(key, ConfigValue(value.StringValue));
    return map;
}

// The gate for all typed getters: an unknown key logs a warning and the backend is not asked, so
// the getter falls back to false, zero or empty.
bool CloudRemoteConfigService::IsKeyExists(const std::string& key) const {
    if (_remoteKeys.contains(key)) return true;
    GetLogger()->LogWarning(RemoteConfigLabel() + " Has no data for " + key + ", return type default value");
    return false;
}

bool CloudRemoteConfigService::GetBool(const std::string& key) {
    return IsKeyExists(key) && ConfigValue(_cloudRemoteConfig->GetValue(key).StringValue).BoolValue();
}

double CloudRemoteConfigService::GetDouble(const std::string& key) {
    return IsKeyExists(key) ? ConfigValue(_cloudRemoteConfig->GetValue(key).StringValue).DoubleValue() : 0.0;
}

float CloudRemoteConfigService::GetFloat(const std::string& key) {
    // Narrows the double, so digits beyond float precision are lost.
    return static_cast<float>(GetDouble(key));
}

std::int64_t CloudRemoteConfigService::GetLong(const std::string& key) {
    return IsKeyExists(key) ? ConfigValue(_cloudRemoteConfig->GetValue(key).StringValue).LongValue() : 0;
}

std::int32_t CloudRemoteConfigService::GetInt(const std::string& key) {
    // Keeps the low 32 bits instead of clamping: 4294967301 comes back as 5. The unsigned steps
    // make the cut explicit.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(GetLong(key))));
}

std::string CloudRemoteConfigService::GetString(const std::string& key) {
    return IsKeyExists(key) ? _cloudRemoteConfig->GetValue(key).StringValue : std::string();
}

std::vector<std::uint8_t> CloudRemoteConfigService::GetBytes(const std::string& key) {
    if (!IsKeyExists(key)) return {};
    const std::string text = _cloudRemoteConfig->GetValue(key).StringValue;
    // The bytes are those of the stored text, with no decoding: "AB" gives 65 and 66.
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Throws if the text matches no value of the enum, so a returned optional always holds a value.
// Callers that can't handle the exception should use GetEnumOrDefault.
std::optional<std::int64_t> CloudRemoteConfigService::GetEnum(const std::string& key,
                                                              const ::Engine::Type* enumType) {
    const std::string text = GetString(key);
    if (auto v = ConfigValue(text).GetEnum(enumType)) return v;
    throw std::invalid_argument("Requested value '" + text + "' was not found.");
}

std::int64_t CloudRemoteConfigService::GetEnumOrDefault(const std::string& key,
                                                        const ::Engine::Type* enumType) {
    // Text that can't be matched gives 0, whether or not the enum has a member with that value.
    return ConfigValue(GetString(key)).GetEnum(enumType).value_or(0);
}

}  // namespace QuenloSDK::Module::Cloud::RemoteConfig
