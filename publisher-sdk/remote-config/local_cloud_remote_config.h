#pragma once
// LocalCloudRemoteConfig: a cloud remote-configuration backend without a network. The "server" is a
// JSON file of string values ({"key": "text", ...}) read at each fetch, or values set by the caller;
// a missing or malformed source fails the fetch. Activated values and their fetch time are kept in an
// installation store (a file of the data folder) when one is set, so a later run serves them while
// younger than the cache expiration. Completions run at once, or deferred (then CompletePending), or
// posted to the main thread (they run at the next frame begin).
#include <optional>

#include "publisher-sdk/remote-config/icloud_remote_config.h"

namespace QuenloSDK::Module::Cloud::RemoteConfig {

class LocalCloudRemoteConfig final : public ICloudRemoteConfig {
public:
    using Clock = std::function<std::int64_t()>;
    using ServerValues = ::Engine::OrderedMap<std::string, std::string>;

    // No server: every fetch fails until values or a file are given. The clock defaults to the system's.
    explicit LocalCloudRemoteConfig(Clock clock = nullptr);

    void SetServerValues(std::optional<ServerValues> values);
    void SetServerFile(std::string path);
    static constexpr std::size_t MaxFileBytes = 16u << 20;
    // Reads a values file; empty when it is missing, not a regular file, larger than MaxFileBytes,
    // or not an object of strings.
    static std::optional<ServerValues> ReadValuesFile(const std::string& path);
    void SetDeferCompletions(bool defer) { _defer = defer; }
    void SetPostCompletions(bool post) { _post = post; }
    // Loads the installation store (a missing or unreadable file is a fresh installation) and keeps
    // writing it after each activation.
    void SetStorePath(std::string path);
    static constexpr const char* StoreFileName = "remote_config_store.json";
    // Runs the completions held while deferred, in order.
    void CompletePending();
    // Raises a real-time update after taking the server's values as fetched.
    void PushUpdate(const std::vector<std::string>& keys, int errorCode = 0);

    void SetDefaults(const ServerValues& defaults) override;
    void Fetch(std::int64_t cacheExpirationSeconds,
               std::function<void(const TaskResult&)> onCompleted) override;
    void Activate(std::function<void(const TaskResult&)> onCompleted) override;
    CloudConfigValue GetValue(const std::string& key) const override;
    CloudConfigInfo Info() const override { return _info; }
    std::vector<std::string> Keys() const override;
    Values AllValues() const override;
    std::int64_t Now() const override { return _clock(); }
    ::Engine::EventSink<int, std::vector<std::string>>& ConfigUpdated() override { return _configUpdated; }

private:
    void Complete(std::function<void(const TaskResult&)> callback, TaskResult result);
    std::optional<ServerValues> ReadServer() const;
    void SaveStore() const;

    Clock _clock;
    std::optional<ServerValues> _server;
    std::string _serverFile;
    ServerValues _defaults;
    std::optional<ServerValues> _fetched;  // fetched, not yet active
    ServerValues _active;
    CloudConfigInfo _info;
    bool _defer = false;
    bool _post = false;
    std::string _storePath;
    std::vector<std::function<void()>> _pending;
    ::Engine::Event<int, std::vector<std::string>> _configUpdated;
};

}  // namespace QuenloSDK::Module::Cloud::RemoteConfig
