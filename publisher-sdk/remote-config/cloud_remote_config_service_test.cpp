/*
 * Runs the cloud provider on a local backend: a test puts values on the server side, initializes
 * and fetches through _service, then compares typed reads, the status and the journal of raised
 * events. The age of stored values is simulated by advancing _now instead of waiting. Assertions
 * follow Fetch directly, so they count on the backend completing within the call. The last two
 * tests call ReadValuesFile on files they write themselves and do not go through the provider.
 */
#include "publisher-sdk/remote-config/cloud_remote_config_service.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "publisher-sdk/remote-config/remote_config_test_fixture.h"

namespace QuenloSDK::Module::RemoteConfig::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CloudProviderTest : public RemoteConfigTest {
protected:
    // Subscribes before a test initializes the service, so events are journalled from the first
    // Initialize on. The three handlers write to one list, which lets a test check the order
    // between different events.
    void SetUp() override {
        RemoteConfigTest::SetUp();
        BindCloud();
        _service->StatusChanged().Add(
            [](RemoteConfigStatus s) { Journal().push_back("status " + ::Engine::Enum::ToString(s)); });
        _service->Fetched().Add([] { Journal().push_back("fetched"); });
        _service->FetchError().Add([](const RemoteConfigError& e) { Journal().push_back("error " + e.Log); });
    }
    // Only prepares the server side; a test still has to call Fetch to bring the values to the
    // provider.
    void Serve(std::initializer_list<std::pair<std::string, std::string>> pairs) {
        Cloud::LocalCloudRemoteConfig::ServerValues v;
        for (const auto& [k, s] : pairs) v.Set(k, s);
        _backend->SetServerValues(v);
    }
};

TEST_F(CloudProviderTest, StatusFollowsTheAgeOfTheStoredValues) {
    _service->Initialize(nullptr);
    Serve({{"k", "v"}});
    _service->Fetch();
    EXPECT_EQ(_service->Status(), RemoteConfigStatus::Remotes);
    // Older than the threshold: the same values are now cached ones.
    _now += Cloud::CloudRemoteConfigService::RemotesFetchThresholdSeconds + 1;
    // The threshold is 3 seconds and the values are now 4 seconds old. Asking for the actual
    // status is enough to turn Remotes into Cached, without another fetch.
    EXPECT_EQ(_service->GetActualStatus(), RemoteConfigStatus::Cached);
    _now += Cloud::CloudRemoteConfigService::RemotesFetchThresholdSeconds;
    // No value set at all, as opposed to an empty one, makes the next fetch fail.
    _backend->SetServerValues(std::nullopt);
    _now += 1000;  // expired, and the server is gone: the kept values stay
    _service->Fetch();
    EXPECT_EQ(_service->Status(), RemoteConfigStatus::Cached);
    EXPECT_EQ(_service->GetString("k"), "v");
    // The status changes before Fetched is raised. The failed fetch adds an error but no second
    // fetched entry, and Cached is reported once although it is read twice. The double space in
    // the error text is expected, because the label already ends in a space.
    EXPECT_THAT(Journal(), ElementsAre("status Remotes", "fetched", "status Cached",
                                       "error [RemoteConfig] [Cloud]  Fetch failed with reason: Error"));
}

TEST_F(CloudProviderTest, TypedReadsOfKnownAndUnknownKeys) {
    Serve({{"big", "4294967297"}, {"pi", "3.25"}, {"on", "true"}, {"mode", "Cached"}, {"text", "hi"}});
    _service->Initialize(std::make_shared<KeyValueMap>());
    _service->Fetch();
    // 4294967297 is 2^32 + 1, so 1 remains. ConfigValue::IntValue differs: it turns an
    // out-of-range number into 0.
    EXPECT_EQ(_service->GetInt("big"), 1);  // low 32 bits
    EXPECT_EQ(_service->GetLong("big"), 4294967297LL);
    EXPECT_FLOAT_EQ(_service->GetFloat("pi"), 3.25f);
    EXPECT_TRUE(_service->GetBool("on"));
    // The provider returns the characters of the text, while ConfigValue::BytesValue decodes
    // Base64 and would reject this two-character text.
    EXPECT_THAT(_service->GetBytes("text"), ElementsAre('h', 'i'));
    EXPECT_EQ(_service->GetEnum<RemoteConfigStatus>("mode"), RemoteConfigStatus::Cached);
    // A known key with an unsuitable text throws but logs no warning, as the next check confirms.
    EXPECT_THROW(_service->GetEnum("text", ::Engine::TypeOf<RemoteConfigStatus>()), std::invalid_argument);
    EXPECT_THAT(Messages(::Engine::LogType::Warning), IsEmpty());

    // Unknown keys: the type's default and one warning per read.
    EXPECT_EQ(_service->GetInt("nope"), 0);
    EXPECT_EQ(_service->GetFloat("nope"), 0.0f);
    EXPECT_EQ(_service->GetString("nope"), "");
    // The templated read falls back to a member, while the read by type below throws for the same
    // key. Both log a warning, which with the three reads above makes five.
    EXPECT_EQ(_service->GetEnum<RemoteConfigStatus>("nope"), RemoteConfigStatus::NotInitialized);
    EXPECT_THROW(_service->GetEnum("nope", ::Engine::TypeOf<RemoteConfigStatus>()), std::invalid_argument);
    EXPECT_EQ(Messages(::Engine::LogType::Warning).size(), 5u);
}

TEST_F(CloudProviderTest, DefaultKeysAreKnownBeforeAnyFetch) {
    auto defaults = std::make_shared<KeyValueMap>();
    defaults->Set("speed", ConfigValue("4"));
    _service->Initialize(defaults);
    // Nothing was served or fetched, so the value can only come from the defaults.
    EXPECT_EQ(_service->GetInt("speed"), 4);
    EXPECT_EQ(_service->GetAllKeyValues()->At("speed").StringValue(), "4");
}

TEST_F(CloudProviderTest, RuntimeUpdatesAreIgnoredWhenTheSettingIsOff) {
    WriteResource("CloudRemoteConfigSettings",
                  R"({"$type": "QuenloSDK.Module.Cloud.RemoteConfig.CloudRemoteConfigSettings",
                          "_isRuntimeUpdateSupported": false})");
    _service->Initialize(nullptr);
    Serve({{"k", "1"}});
    _service->Fetch();
    EXPECT_FALSE(_listener->IsTracking());
    // The fetch above has journalled its own events; clearing them leaves only what the pushed
    // update causes.
    Journal().clear();
    _backend->PushUpdate({"k"});
    EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(CloudProviderTest, TheLocalServerFileMustHoldOnlyTexts) {
    struct Case {
        const char* text;
        bool trusted;
    } cases[] = {
        {R"({"a": "1", "b": "x"})", true}, {R"({"a": 1})", false}, {R"(["a"])", false}, {"{", false}};
    for (const auto& c : cases) {
        const auto path = _content / "server.json";
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before it is read.
        std::ofstream(path) << c.text;
        EXPECT_EQ(Cloud::LocalCloudRemoteConfig::ReadValuesFile(path).has_value(), c.trusted) << c.text;
    }
    EXPECT_FALSE(Cloud::LocalCloudRemoteConfig::ReadValuesFile(_content / "absent.json").has_value());
}

TEST_F(CloudProviderTest, TheLocalServerFileIsReadOnlyWhenRegularAndWithinItsBound) {
    // Opening a FIFO for reading normally blocks until a writer appears, and there is none here,
    // so a reader that simply opened the path would stall the test.
    const auto fifo = _content / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(Cloud::LocalCloudRemoteConfig::ReadValuesFile(fifo).has_value()) << "and no hang";
    const auto big = _content / "big.json";
    std::ofstream(big) << R"({"a": "1"})";
    // Extends the file to one byte past the bound; truncate fills the gap with zero bytes, so no
    // large buffer has to be written.
    ASSERT_EQ(::truncate(big.c_str(), static_cast<off_t>(Cloud::LocalCloudRemoteConfig::MaxFileBytes) + 1),
              0);
    EXPECT_FALSE(Cloud::LocalCloudRemoteConfig::ReadValuesFile(big).has_value());
    // Written by a common editor: byte-order mark and CR LF line ends.
    const auto edited = _content / "edited.json";
    std::ofstream(edited, std::ios::binary) << "\xEF\xBB\xBF{\r\n  \"a\": \"1\",\r\n  \"b\": \"x\"\r\n}\r\n";
    auto values = Cloud::LocalCloudRemoteConfig::ReadValuesFile(edited);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->At("b"), "x");
}

}  // namespace
}  // namespace QuenloSDK::Module::RemoteConfig::Testing
