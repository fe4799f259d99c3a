/*
 * Drives remote data classes through SDK start-ups on a local backend, where a resource lists the
 * classes, defaults fill them and provider statuses refill them. One fixture covers binding,
 * refills, field errors, validation of the defaults and A-B test collection. The other covers the
 * backend's stored values: late completions, an offline relaunch and damaged files. The tests move
 * frames, pending completions and the clock by hand, so the order of those calls decides which
 * state is observed.
 */
#include "publisher-sdk/remote-config/remote_data.h"

#include "engine/core/frame_loop.h"
#include "engine/core/main_thread_queue.h"
#include "engine/storage/data_directory.h"
#include "publisher-sdk/remote-config/cloud_ab_test_installer.h"
#include "publisher-sdk/remote-config/cloud_remote_config_configurator.h"
#include "publisher-sdk/remote-config/remote_config_defaults.h"
#include "publisher-sdk/remote-config/remote_config_module_initializer.h"
#include "publisher-sdk/remote-config/remote_config_test_fixture.h"
#include "publisher-sdk/remote-config/remote_data_classes.h"

namespace QuenloSDK::Module::RemoteConfig::Testing {

// A class that keeps the values of the first provider status.
class PermanentData final : public AbstractRemoteData<PermanentData> {
    ENGINE_RECORD_POLY(PermanentData, void, "QuenloSDK.Module.RemoteConfig.Testing.PermanentData",
                       "QuenloSDK.Module.RemoteConfig")
    std::int32_t Speed = 1;
    std::string Name = "none";
    // Starts at 3 rather than 0, so a test can tell an untouched field from one that was reset by
    // unparsable text.
    RemoteConfigStatus Mode = RemoteConfigStatus::Cached;
    PermanentData& GetInstance() override { return *this; }
    // Speed and Mode override their keys while Name falls back to its field name, so both ways of
    // choosing a key are covered.
    std::vector<RemoteField> Fields() override {
        return {MakeRemoteField("Speed", Speed, "speed"), MakeRemoteField("Name", Name),
                MakeRemoteField("Mode", Mode, "mode")};
    }
};
void PermanentData::Describe(::Engine::TypeBuilder<PermanentData>& t) {
    t.Implements<IRemoteConfigData>();
}

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class RemoteDataTest : public RemoteConfigTest {
protected:
    // The class list mixes a CRLF ending, an unknown name and a blank line. Tests that find
    // exactly three bound classes therefore also check that the parser skips the rest.
    void SetUp() override {
        RemoteConfigTest::SetUp();
        ::Engine::RegisterTypesOf<PermanentData>();
        // Engine registration alone is not enough: Install looks the listed name up in this
        // separate table.
        RemoteDataTypes::Register<PermanentData>();
        ::Engine::DataDirectory::Set(_data.path());
        ::Engine::Testing::WriteFile(_content / "resources/RemoteDataTypes.txt",
                                     "QuenloSDK.Module.RemoteConfig.Data.FilterData\r\nNo.Such.Type\n\n"
                                     "QuenloSDK.Module.RemoteConfig.Testing.PermanentData\n"
                                     "QuenloSDK.Module.RemoteConfig.Data.AbTestData\n");
        // Two keys have defaults. The speed value 3 differs from the field's initial 1, so a test
        // can see that the default was applied.
        WriteResource("RemoteConfigDefaults",
                      R"({"$type": "QuenloSDK.Module.RemoteConfig.RemoteConfigDefaults",
            "_pairs": [{"Key": "speed", "Value": "3"}, {"Key": "AMEventsFilter", "Value": "{}"}]})");
    }
    // The directory is set through a static call, so this test's folder would otherwise stay
    // configured for the next test.
    void TearDown() override { ::Engine::DataDirectory::Set(""); }

    void Serve(std::initializer_list<std::pair<std::string, std::string>> pairs) {
        Cloud::LocalCloudRemoteConfig::ServerValues v;
        for (const auto& [k, s] : pairs) v.Set(k, s);
        _backend->SetServerValues(v);
    }
    // The provider and module are configured before Initialize. A failed assertion in here leaves
    // this helper but not the calling test, as usual with ASSERT macros.
    void Start() {
        Cloud::CloudRemoteConfigConfigurator::Configure(_backend);
        RemoteConfigConfiguration::Configure();
        Quenlo::Initialize();
        // At most 50 steps of 0.02 seconds, one second of engine time, so a start-up that never
        // completes fails the assertion below instead of hanging.
        for (int i = 0; i < 50 && !Quenlo::IsInitialized(); ++i) ::Engine::Step(0.02);
        ASSERT_TRUE(Quenlo::IsInitialized());
    }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return Quenlo::ServiceLocator()->Resolve<T>();
    }
    ::Engine::Testing::TempDir _data;
};

TEST_F(RemoteDataTest, ListedClassesAreBoundAndFilledFromDefaultsThenFromTheProvider) {
    // With completions held back, start-up finishes while the served values are still pending,
    // which makes the default filling observable.
    _backend->SetDeferCompletions(true);
    Serve({{"speed", "7"},
           {"Name", "rope"},
           {"mode", "Remotes"},
           {"VessikEventsFilter", "{\"BlockedEvents\":[]}"}});
    Start();
    auto filter = Resolve<FilterData>();
    auto permanent = Resolve<PermanentData>();
    ASSERT_TRUE(filter && permanent && Resolve<AbTestData>());
    EXPECT_EQ(Quenlo::ServiceLocator()->ResolveMany<IRemoteConfigData>().size(), 3u);
    // Before the first status: the override key's default; keys neither default nor fetched take
    // what the provider answers for them.
    EXPECT_EQ(filter->TelemetryAnalyticsFilter, "{}");
    EXPECT_EQ(filter->CloudAnalyticsFilter, "");
    // The default "3" has replaced the initial 1, and the served 7 has not arrived yet.
    EXPECT_EQ(permanent->Speed, 3);
    // The provider refuses an enumeration it does not know: logged, the field keeps its value.
    EXPECT_EQ(permanent->Mode, RemoteConfigStatus::Cached);

    int updates = 0;
    // Adding Speed instead of 1 checks two things at once: a total of 7 means that Updated was
    // raised once and that the field already held 7 when the handler ran.
    permanent->Updated().Add([&](PermanentData& d) { updates += d.Speed; });
    // Two rounds are needed because activation is requested by the answer to the fetch: the first
    // completes the fetch, the second the activation.
    _backend->CompletePending();
    _backend->CompletePending();
    EXPECT_EQ(Resolve<IRemoteConfig>()->Status(), RemoteConfigStatus::Remotes);
    EXPECT_EQ(permanent->Speed, 7);
    EXPECT_EQ(permanent->Name, "rope");
    EXPECT_EQ(permanent->Mode, RemoteConfigStatus::Remotes);
    EXPECT_EQ(filter->VessikAnalyticsFilter, "{\"BlockedEvents\":[]}");
    EXPECT_EQ(updates, 7);

    // A live change: the non-permanent class follows, the permanent one keeps the first values.
    Serve({{"speed", "9"}, {"VessikEventsFilter", "{\"BlockedEvents\":[\"x\"]}"}});
    int filterUpdates = 0;
    filter->Updated().Add([&](FilterData&) { ++filterUpdates; });
    _backend->PushUpdate({"speed", "VessikEventsFilter"});
    _backend->CompletePending();
    EXPECT_EQ(filter->VessikAnalyticsFilter, "{\"BlockedEvents\":[\"x\"]}");
    EXPECT_EQ(permanent->Speed, 7);
    // The server now offers 9, yet the sum is still 7: a permanent class is not notified either.
    EXPECT_EQ(updates, 7);
    // A lower bound, which leaves open how many statuses a single live change raises.
    EXPECT_GE(filterUpdates, 1);
}

TEST_F(RemoteDataTest, UnparsableEnumStoresTheFirstMemberAndFieldErrorsAreLoggedPerField) {
    KeyValueMap defaults;
    defaults.Set("mode", ConfigValue("NoSuchStatus"));
    defaults.Set("speed", ConfigValue("12"));
    PermanentData data;
    data.FillFromDefaults(defaults);
    // The text names no member, so GetEnum gives an empty optional and value_or(0) stores 0, which
    // is NotInitialized. The initial Cached is not kept, unlike a field whose key is missing.
    EXPECT_EQ(data.Mode, RemoteConfigStatus::NotInitialized);
    EXPECT_EQ(data.Speed, 12);
    EXPECT_EQ(data.Name, "none");  // no default: left alone

    // A getter that throws for one key: the other fields are still written.
    class Throwing final : public IValuesGetter {
    public:
        bool GetBool(const std::string&) override { return false; }
        std::string GetString(const std::string&) override { return "n"; }
        std::int32_t GetInt(const std::string&) override { return 5; }
        std::int64_t GetLong(const std::string&) override { return 0; }
        float GetFloat(const std::string&) override { return 0; }
        double GetDouble(const std::string&) override { return 0; }
        std::vector<std::uint8_t> GetBytes(const std::string&) override { return {}; }
        std::optional<std::int64_t> GetEnum(const std::string& key, const ::Engine::Type*) override {
            // Derives from std::exception, which is what ApplyValues catches. The key becomes part
            // of e.what() and so supplies "bad mode" at the end of the logged line.
            throw std::invalid_argument("bad " + key);
        }
        std::int64_t GetEnumOrDefault(const std::string&, const ::Engine::Type*) override { return 0; }
    } throwing;
    data.ApplyValues(throwing);
    EXPECT_EQ(data.Speed, 5);
    EXPECT_EQ(data.Name, "n");
    // The match is exact, including the two blanks after "update" from the format string in
    // ApplyValues. One failing field gives one line.
    EXPECT_THAT(
        Messages(::Engine::LogType::Error),
        ElementsAre("Quenlo:E: Error during QuenloSDK.Module.RemoteConfig.Testing.PermanentData update  on "
                    "field Mode: bad mode"));
}

TEST_F(RemoteDataTest, ValidateAddsTheMissingFieldKeysAndRefusesToSave) {
    auto asset = RemoteConfigDefaults::Instance();
    // SetUp already wrote a speed pair, so this one is a duplicate. Validate reports it but leaves
    // both in the list.
    asset->Pairs().push_back({"speed", "again"});
    asset->Validate();
    std::vector<std::string> keys;
    for (const auto& p : asset->Pairs()) keys.push_back(p.Key);
    // The three existing pairs keep their places. Missing keys follow in the order of the class
    // list and of each class's fields: AMEventsFilter is already there, FilterData adds three,
    // PermanentData adds Name and mode, and AbTestData has no fields to add.
    EXPECT_THAT(keys, ElementsAre("speed", "AMEventsFilter", "speed", "AFEventsFilter", "FBSEventsFilter",
                                  "VessikEventsFilter", "Name", "mode"));
    EXPECT_EQ(asset->Pairs()[3].Value, FilterData::DefaultValue);
    // Index 7 is the added mode key. Its value is the text of the field's initial value, Cached,
    // written as the member name rather than as 3.
    EXPECT_EQ(asset->Pairs()[7].Value, "Cached");
    EXPECT_THAT(Messages(::Engine::LogType::Error),
                ElementsAre("Quenlo:E: There are keys duplicate in default remotes!",
                            "Quenlo:E: Saving assets at build runtime is not allowed."));
}

TEST_F(RemoteDataTest, AbTestsAreCollectedFromCompletePairsAfterEachStatus) {
    // Id 1 has both halves and counts. Id 2 has no group key and is dropped without a warning,
    // while ids 3 and 4 have one half present but empty, and each is dropped with a warning.
    Serve({{"AbTestName1", "Onboarding"},
           {"AbTestGroup1", "B"},
           {"AbTestName2", "Lonely"},
           {"AbTestName3", "Shop"},
           {"AbTestGroup3", ""},
           {"AbTestGroup4", "A"},
           {"AbTestName4", ""}});
    Start();
    ::Engine::Step(0.02);
    ::Engine::Step(0.02);
    auto data = Resolve<AbTestData>();
    ASSERT_TRUE(data);
    ASSERT_EQ(data->ActiveABTestsCount(), 1);
    EXPECT_EQ(data->ABTests()[0].Name, "Onboarding");
    EXPECT_EQ(data->ABTests()[0].Group, "B");
    // Other warnings may be logged during start-up, so the list is narrowed to those about tests
    // before the exact comparison.
    std::vector<std::string> warnings;
    for (const auto& w : Messages(::Engine::LogType::Warning))
        if (w.find("Test ") != std::string::npos) warnings.push_back(w);
    EXPECT_THAT(warnings,
                ElementsAre("Quenlo:W: [RemoteConfig] [Cloud] Test group for id 3 is null or empty",
                            "Quenlo:W: [RemoteConfig] [Cloud] Test name for id 4 is null or empty"));
}

TEST_F(RemoteDataTest, FirstStatusOfflineClearsTheTests) {
    Start();
    ::Engine::Step(0.02);
    ::Engine::Step(0.02);
    auto data = Resolve<AbTestData>();
    ASSERT_TRUE(data);
    // Nothing was served before Start, so the status is Defaults. The data object is still bound;
    // it is its list that is empty.
    EXPECT_EQ(Resolve<IRemoteConfig>()->Status(), RemoteConfigStatus::Defaults);
    EXPECT_FALSE(data->ActiveABTestsExist());
}

// The configured local backend keeps activated values in the data folder and answers on a later frame.
class InstallationStoreTest : public RemoteConfigTest {
protected:
    void SetUp() override {
        RemoteConfigTest::SetUp();
        ::Engine::DataDirectory::Set(_data.path());
        ::Engine::Testing::WriteFile(_content / "server.json", R"({"speed": "7"})");
        // The path of server.json is spliced into the settings text, and 600 seconds is the
        // expiration that the relaunch test steps across.
        WriteResource("CloudRemoteConfigSettings",
                      R"({"$type": "QuenloSDK.Module.Cloud.RemoteConfig.CloudRemoteConfigSettings",
            "_expirationTimeInSeconds": 600, "_localValuesPath": ")" +
                          (_content / "server.json") + R"("})");
    }
    void TearDown() override { ::Engine::DataDirectory::Set(""); }
    ::Engine::Testing::TempDir _data;
};

TEST_F(InstallationStoreTest, CompletionsArriveOnALaterFrame) {
    Cloud::CloudRemoteConfigConfigurator::Configure();
    auto service = Quenlo::ServiceLocator()->Resolve<Abstraction::IRemoteConfigService>();
    ASSERT_TRUE(service);
    std::vector<RemoteConfigStatus> statuses;
    // Subscribed before Initialize so that a status raised by any later call is recorded.
    service->StatusChanged().Add([&](RemoteConfigStatus s) { statuses.push_back(s); });
    service->Initialize(EmptyKeyValues());
    service->Fetch();
    EXPECT_THAT(statuses, IsEmpty());
    ::Engine::MainThread::RunPending();  // the fetch answers, the activation is posted
    EXPECT_THAT(statuses, IsEmpty());
    ::Engine::MainThread::RunPending();
    // The exact list also shows that neither Initialize nor the fetch answer raised a status of
    // its own; the single one comes with the activation.
    EXPECT_THAT(statuses, ElementsAre(RemoteConfigStatus::Remotes));
    EXPECT_EQ(service->GetInt("speed"), 7);
}

TEST_F(InstallationStoreTest, AnOfflineRelaunchWithinTheExpirationServesTheStoredValues) {
    const std::string store = _data / Cloud::LocalCloudRemoteConfig::StoreFileName;
    {
        // The block plays the first run. This backend is destroyed at its end, so later values
        // have to come from the store file.
        Cloud::LocalCloudRemoteConfig first([this] { return _now; });
        first.SetStorePath(store);
        first.SetServerFile(_content / "server.json");
        // GetValue sees "7" on the next line, so on this directly built backend the completion and
        // the activation inside it have run by the time Fetch returns.
        first.Fetch(600, [&](const Cloud::TaskResult&) { first.Activate(nullptr); });
        EXPECT_EQ(first.GetValue("speed").StringValue, "7");
    }
    // Next run: a fresh backend over the same folder, the server gone, 100 seconds later.
    _now += 100;
    _backend->SetStorePath(store);
    BindCloud();
    auto facade = MakeFacade({{"speed", "1"}});
    facade->Initialize();
    // 100 seconds lie within the expiration of 600, so the stored 7 wins over the default 1 and is
    // reported as Cached.
    EXPECT_EQ(facade->Status(), RemoteConfigStatus::Cached);
    EXPECT_EQ(facade->GetInt("speed"), 7);

    // Past the expiration, still offline: the kept values stay, as cached ones, with the failure.
    _now += 1000;
    // The stored fetch is now 100 + 1000 = 1100 seconds old, past the 600, so the check has to
    // fetch again, and with no server that fails.
    facade->CheckForUpdates();
    EXPECT_EQ(facade->Status(), RemoteConfigStatus::Cached);
    EXPECT_EQ(facade->GetInt("speed"), 7);
    EXPECT_THAT(Journal().back(), HasSubstr("Fetch failed with reason: Error"));
}

TEST_F(InstallationStoreTest, ADamagedStoreIsAFreshInstallation) {
    const std::string store = _data / Cloud::LocalCloudRemoteConfig::StoreFileName;
    // Three kinds of damage: text that is not JSON, members of the wrong type, and a document
    // without a fetch time.
    for (const std::string text :
         {"not json", R"({"FetchTime": "12", "Values": {"a": 3}})", R"({"Values": {}})"}) {
        ::Engine::Testing::WriteFile(store, text);
        Cloud::LocalCloudRemoteConfig backend([this] { return _now; });
        backend.SetStorePath(store);
        // A fetch time of 0 together with no keys is the state of a backend that has never
        // fetched. The streamed text tells which input failed.
        EXPECT_EQ(backend.Info().FetchTime, 0) << text;
        EXPECT_TRUE(backend.Keys().empty()) << text;
    }
}

}  // namespace
}  // namespace QuenloSDK::Module::RemoteConfig::Testing
