/*
 * Simulates a cloud configuration server inside the process. A fetch copies values from the server
 * source into _fetched and an activation moves them on into _active, so reads do not show fetched
 * values until an activation has run. Both operations hand their work to one completion helper,
 * which runs it at once, queues it or posts it to the main thread. The fetch time in _info drives
 * the freshness test and is saved with the active values, so a store loaded before the first fetch
 * can spare that fetch a server read.
 */
#include "publisher-sdk/remote-config/local_cloud_remote_config.h"

#include <chrono>

#include "engine/core/debug.h"
#include "engine/core/main_thread_queue.h"
#include "engine/storage/file_system.h"
#include "publisher-sdk/core/json_utility.h"

namespace QuenloSDK::Module::Cloud::RemoteConfig {

// An empty clock is replaced by system time in whole seconds since the epoch, so the rest of the
// class can call _clock without a test.
LocalCloudRemoteConfig::LocalCloudRemoteConfig(Clock clock) : _clock(std::move(clock)) {
    if (!_clock)
        _clock = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
}

// Passing nullopt removes the in-memory source, and the file, if one is set, is used again. A map
// that is present but empty still counts as a server: the fetch succeeds with no values.
void LocalCloudRemoteConfig::SetServerValues(std::optional<ServerValues> values) {
    _server = std::move(values);
}
void LocalCloudRemoteConfig::SetServerFile(std::string path) {
    _serverFile = std::move(path);
}

std::optional<LocalCloudRemoteConfig::ServerValues> LocalCloudRemoteConfig::ReadValuesFile(
    const std::string& path) {
    std::string text;
    try {
        // Regular files only (a FIFO would block the start-up), and no larger than the bound.
        text = ::Engine::FileSystem::ReadAllText(path, MaxFileBytes);
    } catch (const ::Engine::Exception&) {
        return std::nullopt;
    }
    auto json = ::QuenloSDK::Module::Core::JsonUtility::Deserialize(text);
    // object is null both when parsing gives nothing and when the root is not an object, so one
    // test covers both.
    const auto* object = json ? json->AsObject() : nullptr;
    if (!object) return std::nullopt;
    ServerValues values;
    // Values are texts: anything else makes the whole file untrusted.
    for (const auto& [key, value] : *object) {
        if (!value.Is<std::string>()) return std::nullopt;
        values.Set(key, value.As<std::string>());
    }
    return values;
}

// Values set in memory win over the file. The file is read again at each call, so an edited file
// shows up at the next fetch that needs the server.
std::optional<LocalCloudRemoteConfig::ServerValues> LocalCloudRemoteConfig::ReadServer() const {
    if (_server) return _server;
    if (!_serverFile.empty()) return ReadValuesFile(_serverFile);
    return std::nullopt;
}

// Fetch and Activate put their state changes inside the callback, so holding it back delays the
// work itself and not just the notice. Deferral wins when both flags are set.
void LocalCloudRemoteConfig::Complete(std::function<void(const TaskResult&)> callback, TaskResult result) {
    if (!callback) return;
    if (_defer)
        _pending.push_back(
            [callback = std::move(callback), result = std::move(result)] { callback(result); });
    else if (_post)
        ::Engine::MainThread::Post(
            [callback = std::move(callback), result = std::move(result)] { callback(result); });
    else
        callback(result);
}

void LocalCloudRemoteConfig::CompletePending() {
    // The queue is moved out first because a running completion may queue another one. That new
    // entry waits for the next call: a fetch whose callback activates needs two calls while
    // deferral is on.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& run : pending) run();
}

void LocalCloudRemoteConfig::SetDefaults(const ServerValues& defaults) {
    _defaults = defaults;
}

void LocalCloudRemoteConfig::Fetch(std::int64_t cacheExpirationSeconds,
                                   std::function<void(const TaskResult&)> onCompleted) {
    // The server answers when the completion runs.
    Complete(
        [this, cacheExpirationSeconds, onCompleted = std::move(onCompleted)](const TaskResult& result) {
            const std::int64_t now = _clock();
            // A fetch time of 0 means nothing was fetched yet. The comparison is strict: with a
            // fetch at 1000 and an expiration of 100, time 1099 is fresh and time 1100 reads the
            // server.
            const bool fresh = _info.FetchTime != 0 && now - _info.FetchTime < cacheExpirationSeconds;
            if (fresh) {
                // Stored values are young enough: no server call.
                _info.LastFetchStatus = LastFetchStatus::Success;
            } else if (auto server = ReadServer()) {
                _fetched = std::move(server);
                _info.FetchTime = now;
                _info.LastFetchStatus = LastFetchStatus::Success;
            } else {
                // A failure keeps the fetched values, the active values and the fetch time. It is
                // told through _info alone, since onCompleted gets the same default result in each
                // branch.
                _info.LastFetchStatus = LastFetchStatus::Failure;
                _info.LastFetchFailureReason = FetchFailureReason::Error;
            }
            if (onCompleted) onCompleted(result);
        },
        {});
}

void LocalCloudRemoteConfig::Activate(std::function<void(const TaskResult&)> onCompleted) {
    Complete(
        [this, onCompleted = std::move(onCompleted)](const TaskResult& result) {
            // With nothing fetched, as after a fresh fetch, the active values stay and the store
            // is still written.
            if (_fetched) {
                _active = std::move(*_fetched);
                // Moving the map out leaves the optional engaged, so without the reset the next
                // activation would install a moved-from map.
                _fetched.reset();
            }
            SaveStore();
            if (onCompleted) onCompleted(result);
        },
        {});
}

// The new values are only marked as fetched; a listener has to activate them before reads change.
// An error code, or a server that cannot be read, still raises the event but leaves the stored
// state alone.
void LocalCloudRemoteConfig::PushUpdate(const std::vector<std::string>& keys, int errorCode) {
    if (errorCode == 0)
        if (auto server = ReadServer()) {
            _fetched = std::move(server);
            _info.FetchTime = _clock();
        }
    _configUpdated.Raise(errorCode, keys);
}

CloudConfigValue LocalCloudRemoteConfig::GetValue(const std::string& key) const {
    if (const auto* v = _active.Find(key)) return {*v, ValueSource::Remote};
    if (const auto* v = _defaults.Find(key)) return {*v, ValueSource::Default};
    return {};
}

// Defaults come first, then the active keys they lack, so no key is listed twice. Defaults a, b
// with active b, c give a, b, c.
std::vector<std::string> LocalCloudRemoteConfig::Keys() const {
    std::vector<std::string> keys = _defaults.Keys();
    for (const auto& [key, value] : _active)
        if (!_defaults.ContainsKey(key)) keys.push_back(key);
    return keys;
}

ICloudRemoteConfig::Values LocalCloudRemoteConfig::AllValues() const {
    Values all;
    for (const auto& key : Keys()) all.Set(key, GetValue(key));
    return all;
}

}  // namespace QuenloSDK::Module::Cloud::RemoteConfig

namespace QuenloSDK::Module::Cloud::RemoteConfig {

using ::QuenloSDK::Module::Core::JsonUtility;
using ::QuenloSDK::Module::Core::JsonValue;

// The path is kept before anything is read, so a store that fails to load is still written at the
// next activation. An empty path turns the store off.
void LocalCloudRemoteConfig::SetStorePath(std::string path) {
    _storePath = std::move(path);
    if (_storePath.empty() || !::Engine::FileSystem::FileExists(_storePath)) return;
    std::string text;
    try {
        text = ::Engine::FileSystem::ReadAllText(_storePath, MaxFileBytes);
    } catch (const std::exception& e) {
        ::Engine::Debug::LogWarning(std::string("Remote config store unreadable: ") + e.what());
        return;
    }
    auto json = JsonUtility::Deserialize(text);
    const auto* object = json ? json->AsObject() : nullptr;
    const JsonValue* time = object ? object->Find("FetchTime") : nullptr;
    const JsonValue* values = object ? object->Find("Values") : nullptr;
    const auto* valueObject = values ? values->AsObject() : nullptr;
    if (!time || !time->Is<std::string>() || !valueObject) return;
    std::int64_t fetchTime = 0;
    try {
        // stoll throws when the text has no leading number or does not fit, and the store is then
        // ignored.
        fetchTime = std::stoll(time->As<std::string>());
    } catch (const std::exception&) {
        return;
    }
    ServerValues active;
    for (const auto& [key, value] : *valueObject) {
        if (!value.Is<std::string>()) return;  // a damaged store is ignored as a whole
        active.Set(key, value.As<std::string>());
    }
    // Both members are assigned after the last check, so a rejected store leaves the current
    // values and time untouched.
    _active = std::move(active);
    _info.FetchTime = fetchTime;
}

// A failed write is logged and not thrown, so the activation that called this still completes.
void LocalCloudRemoteConfig::SaveStore() const {
    if (_storePath.empty()) return;
    auto values = std::make_shared<JsonValue::Object>();
    for (const auto& [key, value] : _active) values->Set(key, JsonValue{value});
    auto root = std::make_shared<JsonValue::Object>();
    // The time is written as text because SetStorePath accepts only a string here.
    root->Set("FetchTime", JsonValue{std::to_string(_info.FetchTime)});
    root->Set("Values", JsonValue{values});
    try {
        ::Engine::FileSystem::WriteAllTextAtomic(_storePath, JsonUtility::Serialize(JsonValue{root}));
    } catch (const std::exception& e) {
        ::Engine::Debug::LogWarning(std::string("Remote config store not written: ") + e.what());
    }
}

}  // namespace QuenloSDK::Module::Cloud::RemoteConfig
