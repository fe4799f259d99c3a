#pragma once
// CloudRemoteConfigService: the remote provider over a cloud remote-configuration backend. It hands
// the backend the defaults, fetches and activates, decides which status the stored values justify,
// and answers typed reads for the keys it knows.
#include <memory>
#include <set>
#include <string>

#include "publisher-sdk/remote-config/abstract_remote_config_service.h"
#include "publisher-sdk/remote-config/icloud_remote_config.h"

namespace QuenloSDK::Module::Cloud::RemoteConfig {

class CloudRemoteConfigService final
    : public ::QuenloSDK::Module::RemoteConfig::Abstraction::AbstractRemoteConfigService {
    ENGINE_RECORD_POLY(CloudRemoteConfigService,
                       ::QuenloSDK::Module::RemoteConfig::Abstraction::AbstractRemoteConfigService,
                       "QuenloSDK.Module.Cloud.RemoteConfig.CloudRemoteConfigService",
                       "QuenloSDK.Module.Cloud.RemoteConfig")

    using Base = ::QuenloSDK::Module::RemoteConfig::Abstraction::AbstractRemoteConfigService;
    using KeyValues = ::QuenloSDK::Module::RemoteConfig::KeyValues;
    using RemoteConfigStatus = ::QuenloSDK::Module::RemoteConfig::RemoteConfigStatus;

    static constexpr std::int64_t RemotesFetchThresholdSeconds = 3;

    // The SDK root's locator and logger.
    explicit CloudRemoteConfigService(std::shared_ptr<ICloudRemoteConfig> cloud);
    CloudRemoteConfigService(std::shared_ptr<Locator> serviceLocator, std::shared_ptr<Logger> logger,
                             std::shared_ptr<ICloudRemoteConfig> cloud);

    std::string ServiceName() const override { return "FBS"; }
    std::string RemoteConfigLabel() const override { return "[RemoteConfig] [Cloud] "; }
    void Initialize(const KeyValues& defaults) override;
    void Fetch() override;
    void CancelFetch() override;
    KeyValues GetAllKeyValues() override;
    CloudConfigInfo Info() const { return _cloudRemoteConfig->Info(); }

    bool GetBool(const std::string& key) override;
    std::string GetString(const std::string& key) override;
    std::int32_t GetInt(const std::string& key) override;
    std::int64_t GetLong(const std::string& key) override;
    float GetFloat(const std::string& key) override;
    double GetDouble(const std::string& key) override;
    std::vector<std::uint8_t> GetBytes(const std::string& key) override;
    // Throws std::invalid_argument when the text names no member (also for an unknown key).
    std::optional<std::int64_t> GetEnum(const std::string& key, const ::Engine::Type* enumType) override;
    std::int64_t GetEnumOrDefault(const std::string& key, const ::Engine::Type* enumType) override;
    using IValuesGetter::GetEnum;

    bool IsKeyExists(const std::string& key) const;
    RemoteConfigStatus GetActualStatus() override;

protected:
    void CacheKeys() override;
    void UpdateValues() override;

private:
    void OnFetchCompleted(std::uint64_t fetchId, const TaskResult& task);
    void ActivateFetch();
    std::int64_t Expiration() const;

    std::shared_ptr<ICloudRemoteConfig> _cloudRemoteConfig;
    std::set<std::string> _remoteKeys;
    bool _isFetchCancelled = false;
    // The running fetch (0: none); a cancelled or superseded fetch's completion is dropped.
    std::uint64_t _runningFetch = 0;
    std::uint64_t _fetchCounter = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace QuenloSDK::Module::Cloud::RemoteConfig
