/*
 * Sets up a fresh content directory, captured log and journal for each test, so that tests can
 * compare exact sequences of events. Analytics calls and facade events go into the same journal,
 * which shows their order relative to each other. BindCloud and MakeFacade are separate steps
 * after SetUp: a test can build the facade by hand, or leave both out and let the real module do
 * the binding.
 */
#pragma once
// Fixture of the remote configuration tests: the SDK root's container with a cloud provider over a
// local backend on a settable clock, recording analytics, and a journal of the facade's events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_database.h"
#include "engine/core/debug.h"
#include "engine/core/text/format.h"
#include "engine/storage/test_temp_dir.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/sdk_core_types.h"
#include "publisher-sdk/remote-config/cloud_remote_config_service.h"
#include "publisher-sdk/remote-config/cloud_remote_config_update_listener.h"
#include "publisher-sdk/remote-config/local_cloud_remote_config.h"
#include "publisher-sdk/remote-config/quenlo_remote_config.h"
#include "publisher-sdk/remote-config/remote_config_types.h"

namespace QuenloSDK::Module::RemoteConfig::Testing {

namespace Cloud = ::QuenloSDK::Module::Cloud::RemoteConfig;
using ::QuenloSDK::Module::Core::Quenlo;

// One list for the whole test program, since an inline function shares its static between source
// files. It outlives each fixture, which is why SetUp clears it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class RecordingAnalytics final : public IRemoteConfigAnalyticsService {
public:
    void SendRemotesRequested(const std::string& name) override { Journal().push_back("requested " + name); }
    void SendRemotesResponse(const std::string& name, const Values& values) override {
        Journal().push_back("response " + name + Join(values));
    }
    void SendRemotesUpdate(const std::string& name, const Values& values) override {
        Journal().push_back("update " + name + Join(values));
    }
    void SendRemotesResponseError(const std::string& name, const std::string& error) override {
        Journal().push_back("response error " + name + ": " + error);
    }

private:
    // Puts a space before each pair, in key order: b=2 and a=1 give " a=1 b=2". An empty map adds
    // nothing, so the entry is then just the event and the service name.
    static std::string Join(const Values& values) {
        std::string s;
        for (const auto& [k, v] : values) s += " " + k + "=" + v;
        return s;
    }
};

// Supplies defaults from a list in memory, so facade tests need no RemoteConfigDefaults asset.
// Each call builds a new map, so a caller that changes one does not affect the next.
class FixedDefaults final : public IRemoteConfigDefaults {
public:
    explicit FixedDefaults(std::vector<std::pair<std::string, std::string>> pairs)
        : _pairs(std::move(pairs)) {}
    KeyValues GetDefaults() override {
        auto map = std::make_shared<KeyValueMap>();
        for (const auto& [k, v] : _pairs) map->Set(k, ConfigValue(v));
        return map;
    }

private:
    std::vector<std::pair<std::string, std::string>> _pairs;
};

class RemoteConfigTest : public ::testing::Test {
protected:
    static constexpr std::int64_t Start = 1'700'000'000;

    void SetUp() override {
        ::QuenloSDK::Module::Core::RegisterTypes();
        // Types are registered before any resource is written or loaded, because the assets name
        // their class by "$type".
        RegisterTypes();
        ::Engine::AssetDatabase::SetContentRoot(_content.path());
        ::Engine::Debug::ClearCaptured();
        Journal().clear();
        WriteResource("QuenloSDKSettings", R"({"$type": "QuenloSDK.Module.Core.Settings",
                          "_loggingSettings": {"_releaseBuildLogLevel": "Info"}})");
        // The expiration of 600 counts against the clock in _now: values fetched at Start are due
        // to expire around 1,700,000,600.
        WriteResource("CloudRemoteConfigSettings",
                      R"({"$type": "QuenloSDK.Module.Cloud.RemoteConfig.CloudRemoteConfigSettings",
                          "_expirationTimeInSeconds": 600, "_isRuntimeUpdateSupported": true})");
        // The clock reads _now at each call, so a test moves time by assigning that member. The
        // lambda holds a plain pointer to the fixture, so the backend must not be asked for the
        // time after the test ends.
        _backend = std::make_shared<Cloud::LocalCloudRemoteConfig>([this] { return _now; });
    }

    // The name RemoteConfigSettings becomes resources/RemoteConfigSettings.asset.json under the
    // content root. Writing the same name again replaces the earlier text, which lets a test
    // override what SetUp wrote.
    void WriteResource(const std::string& name, const std::string& json) {
        ::Engine::Testing::WriteFile(_content / ("resources/" + name + ".asset.json"), json);
    }

    // Binds provider, listener and analytics in the SDK root's container.
    void BindCloud() {
        auto locator = Quenlo::ServiceLocator();
        // Listener and service share the one _backend, so a change made there by a test can reach
        // both. The fixture keeps its own references to them for direct access.
        _listener = std::make_shared<Cloud::CloudRemoteConfigUpdateListener>(_backend);
        locator->Bind<Abstraction::IRemoteConfigUpdateListener>()->FromInstance(_listener);
        _service = std::make_shared<Cloud::CloudRemoteConfigService>(_backend);
        locator->Bind<Abstraction::IRemoteConfigService>()->FromInstance(_service);
        locator->Bind<IRemoteConfigAnalyticsService>()->FromInstance(std::make_shared<RecordingAnalytics>());
    }

    // The handlers are attached before the facade is returned, and Initialize is left to the
    // caller, so events raised during the start are journaled too. The facade is not bound in the
    // container; resolving IRemoteConfig there does not give this object.
    std::shared_ptr<QuenloRemoteConfig> MakeFacade(
        std::vector<std::pair<std::string, std::string>> defaults) {
        auto facade = std::make_shared<QuenloRemoteConfig>(
            Quenlo::ServiceLocator(), Quenlo::Logger(), std::make_shared<FixedDefaults>(std::move(defaults)));
        facade->FullyInitialized().Add([] { Journal().push_back("fully initialized"); });
        facade->ServiceInitialized().Add([] { Journal().push_back("service initialized"); });
        facade->StatusChanged().Add(
            [](RemoteConfigStatus s) { Journal().push_back("status " + ::Engine::Enum::ToString(s)); });
        // An error is written as its type name and its log text, in the form "error Type: text".
        facade->Error().Add([](const RemoteConfigError& e) {
            Journal().push_back("error " + ::Engine::Enum::ToString(e.ErrorType) + ": " + e.Log);
        });
        return facade;
    }

    // Covers what was logged since SetUp cleared the capture, limited to one log type.
    static std::vector<std::string> Messages(::Engine::LogType type) {
        return ::Engine::Debug::CapturedMessages(type);
    }

    ::Engine::Testing::TempDir _content;
    std::int64_t _now = Start;
    std::shared_ptr<Cloud::LocalCloudRemoteConfig> _backend;
    std::shared_ptr<Cloud::CloudRemoteConfigUpdateListener> _listener;
    std::shared_ptr<Cloud::CloudRemoteConfigService> _service;
};

}  // namespace QuenloSDK::Module::RemoteConfig::Testing
