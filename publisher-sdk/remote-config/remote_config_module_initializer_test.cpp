/*
 * Runs the whole module through the SDK root, from its configuration hook to values read from the
 * facade. Each test writes its resources and configures the provider first, then calls
 * Quenlo::Initialize and steps the engine until the root reports it is ready. The cases cover a
 * server that stays silent during the start, a preferred provider that differs from the configured
 * one, and repeated default keys.
 */
#include "publisher-sdk/remote-config/remote_config_module_initializer.h"

#include "engine/core/frame_loop.h"
#include "engine/storage/data_directory.h"
#include "publisher-sdk/core/sdk_test_modules.h"
#include "publisher-sdk/remote-config/cloud_remote_config_configurator.h"
#include "publisher-sdk/remote-config/remote_config_defaults.h"
#include "publisher-sdk/remote-config/remote_config_test_fixture.h"

namespace QuenloSDK::Module::RemoteConfig::Testing {
namespace {

using ::QuenloSDK::Module::Core::ModuleType;
using ::testing::ElementsAre;

class RemoteConfigModuleTest : public RemoteConfigTest {
protected:
    void SetUp() override {
        // The base step comes first because it sets the content root and creates the _backend that
        // the tests use.
        RemoteConfigTest::SetUp();
        ::Engine::DataDirectory::Set(_data.path());
        WriteResource("RemoteConfigDefaults",
                      R"({"$type": "QuenloSDK.Module.RemoteConfig.RemoteConfigDefaults",
            "_pairs": [{"Key": "speed", "Value": "3"}, {"Key": "name", "Value": "rope"}]})");
    }
    // The data directory is a static setting that outlives the fixture, so it is reset before
    // _data goes away.
    void TearDown() override { ::Engine::DataDirectory::Set(""); }
    // Steps at most 50 times by 0.02, one second of engine time, so a start that hangs fails
    // instead of looping forever. The assertion ends only this helper, and the calling test goes
    // on after a failure.
    static void StepUntilInitialized() {
        for (int i = 0; i < 50 && !Quenlo::IsInitialized(); ++i) ::Engine::Step(0.02);
        ASSERT_TRUE(Quenlo::IsInitialized());
    }
    ::Engine::Testing::TempDir _data;
};

TEST_F(RemoteConfigModuleTest, TheModuleStartsTheFacadeInModuleOrderWithoutWaitingForTheFetch) {
    _backend->SetServerValues(Cloud::LocalCloudRemoteConfig::ServerValues{});
    _backend->SetDeferCompletions(true);  // the server never answers during the start
    auto locator = Quenlo::ServiceLocator();
    // Advertising is added before analytics, and remote configuration last, yet the expected order
    // is Analytics, RemoteConfig, Advertising. The test therefore shows that the start order does
    // not come from the order of adding.
    locator->AddInstaller(std::make_shared<Core::Testing::AdvertisingModule>(1));
    locator->AddInstaller(std::make_shared<Core::Testing::AnalyticsModule>(1));
    Cloud::CloudRemoteConfigConfigurator::Configure(_backend);
    RemoteConfigConfiguration::Configure();
    std::vector<std::string> modules;
    Quenlo::ModuleInitialized().Add([&](ModuleType t) { modules.push_back(::Engine::Enum::ToString(t)); });
    Quenlo::Initialize();
    StepUntilInitialized();
    EXPECT_THAT(modules, ElementsAre("Analytics", "RemoteConfig", "Advertising"));

    auto remote = locator->Resolve<IRemoteConfig>();
    ASSERT_TRUE(remote);
    EXPECT_EQ(locator->Resolve<IRemoteConfig>(), remote);  // one facade
    EXPECT_TRUE(remote->IsServiceInitialized());
    EXPECT_FALSE(remote->IsFullyInitialized());
    // With completions still held back, reads are served from the pairs written in SetUp, so speed
    // is 3 although the server has sent nothing.
    EXPECT_EQ(remote->Status(), RemoteConfigStatus::Defaults);
    EXPECT_EQ(remote->GetInt("speed"), 3);
    EXPECT_EQ(remote->GetString("name"), "rope");

    // Full initialization is expected only after both calls have released the held completions.
    _backend->CompletePending();
    _backend->CompletePending();
    EXPECT_TRUE(remote->IsFullyInitialized());
    EXPECT_EQ(remote->Status(), RemoteConfigStatus::Remotes);
}

TEST_F(RemoteConfigModuleTest, WithAnotherPreferredProviderNothingIsBoundAndDefaultsServe) {
    // The configurator is still called below, but the setting names PlayStats, so no
    // IRemoteConfigService ends up in the container.
    WriteResource("RemoteConfigSettings", R"({"$type": "QuenloSDK.Module.RemoteConfig.RemoteConfigSettings",
                                              "_preferredRemoteConfigService": "PlayStats"})");
    Cloud::CloudRemoteConfigConfigurator::Configure(_backend);
    RemoteConfigConfiguration::Configure();
    Quenlo::Initialize();
    StepUntilInitialized();
    EXPECT_FALSE(Quenlo::ServiceLocator()->Resolve<Abstraction::IRemoteConfigService>());
    auto remote = Quenlo::ServiceLocator()->Resolve<IRemoteConfig>();
    ASSERT_TRUE(remote);
    EXPECT_EQ(remote->Status(), RemoteConfigStatus::Defaults);
    EXPECT_EQ(remote->GetInt("speed"), 3);
}

TEST_F(RemoteConfigModuleTest, RepeatedDefaultKeysKeepTheFirstAndAreReported) {
    // Replaces the pairs written by SetUp, and has to come before the first Instance call in this
    // test. Of the three pairs two keys remain: a keeps 1, the 2 is dropped with an error, and b
    // stays although its value is empty.
    WriteResource("RemoteConfigDefaults", R"({"$type": "QuenloSDK.Module.RemoteConfig.RemoteConfigDefaults",
        "_pairs": [{"Key": "a", "Value": "1"}, {"Key": "a", "Value": "2"}, {"Key": "b", "Value": ""}]})");
    auto defaults = RemoteConfigDefaults::Instance()->GetDefaults();
    EXPECT_EQ(defaults->Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(defaults->At("a").StringValue(), "1");
    EXPECT_THAT(Messages(::Engine::LogType::Error),
                ElementsAre("Quenlo:E: There are keys duplicate in default remotes! Key: a"));
}

}  // namespace
}  // namespace QuenloSDK::Module::RemoteConfig::Testing
