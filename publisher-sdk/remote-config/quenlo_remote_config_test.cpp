/*
 * Tests the facade with a local cloud backend, comparing an ordered journal of events and the
 * captured log messages. A typical test binds the provider, sets what the server holds, builds a
 * facade from defaults and initializes it. With deferral off, the fetch and the activation finish
 * inside the call that starts them; with it on, each CompletePending call runs one step, so the
 * states in between can be checked. Tests move _now forward to make stored values older.
 */
#include "publisher-sdk/remote-config/quenlo_remote_config.h"

#include "publisher-sdk/remote-config/remote_config_test_fixture.h"

namespace QuenloSDK::Module::RemoteConfig::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Values = ::Engine::OrderedMap<std::string, std::string>;

Values ServerValues(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    Values v;
    for (const auto& [k, s] : pairs) v.Set(k, s);
    return v;
}

// Remote data that counts its refreshes.
class CountingData : public IRemoteConfigData {
public:
    void UpdateNotify() override { ++updates; }
    int updates = 0;
};
// Keeps the inherited IsPermanent answer, which the facade takes as permanent.
class PermanentData final : public CountingData {
    ENGINE_RECORD_POLY(PermanentData, void, "Tests.RemoteConfig.PermanentData", "Tests")
};
class LiveData final : public CountingData {
    ENGINE_RECORD_POLY(LiveData, void, "Tests.RemoteConfig.LiveData", "Tests")
    bool IsPermanent() const override { return false; }
};
// Declares the interface under which the facade looks for remote data; the test binds the object
// by its own class.
void PermanentData::Describe(::Engine::TypeBuilder<PermanentData>& t) {
    t.Implements<IRemoteConfigData>();
}
void LiveData::Describe(::Engine::TypeBuilder<LiveData>& t) {
    t.Implements<IRemoteConfigData>();
}

TEST_F(RemoteConfigTest, PermanentRemoteDataFollowsOnlyTheFirstStatus) {
    BindCloud();
    auto permanent = std::make_shared<PermanentData>();
    auto live = std::make_shared<LiveData>();
    Quenlo::ServiceLocator()->Bind<PermanentData>()->FromInstance(permanent);
    Quenlo::ServiceLocator()->Bind<LiveData>()->FromInstance(live);
    // An empty map still counts as a server, so the fetch succeeds. Passing nothing would make it
    // fail.
    _backend->SetServerValues(Values{});
    auto facade = MakeFacade({});
    facade->Initialize();  // registration, then the first status
    // One update comes from registration with the defaults and one from the first provider status.
    EXPECT_EQ(permanent->updates, 2);
    EXPECT_EQ(live->updates, 2);
    // Makes the stored values older than the expiration, so the next fetch reads the server again.
    _now += 1000;
    facade->CheckForUpdates();
    // Later updates go through the list without permanent data, so this count stays at 2 while the
    // live one reaches 3.
    EXPECT_EQ(permanent->updates, 2);
    EXPECT_EQ(live->updates, 3);
}

TEST_F(RemoteConfigTest, BeforeTheFirstStatusReadsAnswerFromTheDefaults) {
    BindCloud();
    _backend->SetServerValues(ServerValues({{"speed", "9"}}));
    // Holding the completions stops the facade between its two stages: Initialize has finished,
    // but no provider status has arrived.
    _backend->SetDeferCompletions(true);
    auto facade = MakeFacade({{"speed", "3"}, {"ratio", "1,5"}});
    EXPECT_EQ(facade->Status(), RemoteConfigStatus::NotInitialized);
    facade->Initialize();
    EXPECT_TRUE(facade->IsServiceInitialized());
    EXPECT_FALSE(facade->IsFullyInitialized());
    EXPECT_EQ(facade->Status(), RemoteConfigStatus::Defaults);
    EXPECT_EQ(facade->GetInt("speed"), 3);
    // A comma is accepted as the decimal separator.
    EXPECT_FLOAT_EQ(facade->GetFloat("ratio"), 1.5f);
    EXPECT_DOUBLE_EQ(facade->GetDouble("ratio"), 1.5);
    // The text is no bool and reads as false. The key is in the cache, so no warning is logged, as
    // the next check confirms.
    EXPECT_FALSE(facade->GetBool("ratio"));
    EXPECT_THAT(Messages(::Engine::LogType::Warning), IsEmpty());

    // A key missing from the cache goes to the provider, which does not know it either.
    EXPECT_FALSE(facade->GetBool("missing"));
    // The facade warns first, then the provider it turned to. The empty second format argument
    // leaves two spaces after the key.
    EXPECT_THAT(
        Messages(::Engine::LogType::Warning),
        ElementsAre("Quenlo:W: missing  was not in bool type using direct from service",
                    "Quenlo:W: [RemoteConfig] [Cloud]  Has no data for missing, return type default value"));
    // No fully initialized entry yet, since that event waits for a status.
    EXPECT_THAT(Journal(), ElementsAre("requested FBS", "service initialized"));
}

TEST_F(RemoteConfigTest, ASuccessfulFetchReplacesTheCacheThenReportsTheResponse) {
    BindCloud();
    _backend->SetServerValues(ServerValues({{"speed", "9"}, {"mode", "Cached"}}));
    auto facade = MakeFacade({{"speed", "3"}});
    facade->Initialize();
    // The whole exchange runs inside Initialize, so the service initialized entry comes last. The
    // response follows the status because the cache is refilled first.
    EXPECT_THAT(Journal(), ElementsAre("requested FBS", "fully initialized", "status Remotes",
                                       "response FBS mode=Cached speed=9", "service initialized"));
    EXPECT_TRUE(facade->IsFullyInitialized());
    EXPECT_EQ(facade->Status(), RemoteConfigStatus::Remotes);
    EXPECT_EQ(facade->GetInt("speed"), 9);
    // The text "Cached" is matched to the enum value of that name.
    EXPECT_EQ(facade->GetEnum<RemoteConfigStatus>("mode"), RemoteConfigStatus::Cached);
    EXPECT_EQ(facade->GetValue<RemoteConfigStatus>("mode"), RemoteConfigStatus::Cached);
    // The provider's map replaces the one with the defaults: speed is overwritten and mode is
    // added.
    EXPECT_EQ(facade->GetAllKeyValues()->Count(), 2);

    int runs = 0;
    facade->InvokeOnFullyInitialized([&] { ++runs; });
    EXPECT_EQ(runs, 1);  // already initialised: at once
}

TEST_F(RemoteConfigTest, AnOfflineFirstLaunchStaysOnDefaultsAndReportsTheError) {
    BindCloud();
    // No server values are set, so the backend fails the fetch.
    auto facade = MakeFacade({{"speed", "3"}});
    // Starts at a value the test does not expect, so an action that never ran would be noticed.
    RemoteConfigStatus seen = RemoteConfigStatus::Remotes;
    facade->InvokeOnFullyInitialized([&](RemoteConfigStatus s) { seen = s; });
    facade->Initialize();
    // A failed fetch still produces a provider status, so waiting actions are released with
    // Defaults.
    EXPECT_EQ(seen, RemoteConfigStatus::Defaults);
    EXPECT_EQ(facade->Status(), RemoteConfigStatus::Defaults);
    EXPECT_EQ(facade->GetInt("speed"), 3);  // the provider's map holds the defaults
    EXPECT_THAT(Journal(),
                ElementsAre("requested FBS", "fully initialized", "status Defaults",
                            "error FetchFailed: [RemoteConfig] [Cloud]  Fetch failed with reason: Error",
                            "response error FBS: [RemoteConfig] [Cloud]  Fetch failed with reason: Error",
                            "service initialized"));
}

TEST_F(RemoteConfigTest, StoredValuesWithinTheExpirationAreCached) {
    BindCloud();
    _backend->SetServerValues(ServerValues({{"speed", "9"}}));
    // The facade is a temporary and is gone after this statement, while the backend keeps the
    // activated values and their fetch time.
    MakeFacade({})->Initialize();
    // Next launch: the server changed, but stored values are younger than the expiration.
    _now += 100;
    _backend->SetServerValues(ServerValues({{"speed", "12"}}));
    // A new provider on the same backend plays the part of a new launch, because it starts without
    // any status of its own.
    Quenlo::ServiceLocator()->UnBind<Abstraction::IRemoteConfigService>();
    Quenlo::ServiceLocator()->Bind<Abstraction::IRemoteConfigService>()->FromInstance(
        std::make_shared<Cloud::CloudRemoteConfigService>(_backend));
    auto relaunched = MakeFacade({});
    relaunched->Initialize();
    // At an age of 100 seconds the fetch counts as fresh, so the 12 on the server is not read and
    // the stored 9 is served.
    EXPECT_EQ(relaunched->Status(), RemoteConfigStatus::Cached);
    EXPECT_EQ(relaunched->GetInt("speed"), 9);
}

TEST_F(RemoteConfigTest, ALockedCacheKeepsDefaultsUntilCheckForUpdates) {
    BindCloud();
    _backend->SetServerValues(ServerValues({{"speed", "9"}}));
    _backend->SetDeferCompletions(true);
    auto facade = MakeFacade({{"speed", "3"}});
    facade->Initialize();
    // Locked after the defaults were cached and before the provider answers, so the answer cannot
    // replace them.
    facade->LockStatus();
    RemoteConfigStatus seen = RemoteConfigStatus::Remotes;
    facade->InvokeOnFullyInitialized([&](RemoteConfigStatus s) { seen = s; });
    // Two calls are needed, because the activation is queued only while the fetch completion runs.
    _backend->CompletePending();  // fetch
    _backend->CompletePending();  // activation
    // The action gets the status of the cache, which the lock has kept at Defaults.
    EXPECT_EQ(seen, RemoteConfigStatus::Defaults);
    EXPECT_EQ(facade->Status(), RemoteConfigStatus::Defaults);
    EXPECT_EQ(facade->GetInt("speed"), 3);
    EXPECT_THAT(Journal(), Contains("status Remotes"));  // the provider's status, not the cache's
    // The first provider status completes the initialization even though the locked cache took
    // nothing from it.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "fully initialized"), 1);

    _backend->SetDeferCompletions(false);
    _now += 1000;  // past the expiration: a real server call
    facade->CheckForUpdates();
    EXPECT_FALSE(facade->Cache().IsLocked());
    EXPECT_EQ(facade->Status(), RemoteConfigStatus::Remotes);
    EXPECT_EQ(facade->GetInt("speed"), 9);
    // The second status must not raise the event again, so the count stays at 1.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "fully initialized"), 1);
}

TEST_F(RemoteConfigTest, StopFetchReportsTheCancellationOnceAndDropsTheLateCompletion) {
    BindCloud();
    _backend->SetServerValues(ServerValues({{"speed", "9"}}));
    _backend->SetDeferCompletions(true);
    auto facade = MakeFacade({{"speed", "3"}});
    facade->Initialize();
    // Drops the start-up entries, so the comparison below covers the cancellation alone.
    Journal().clear();
    facade->StopFetch();
    // The held completion does run here, but it must add no second status or response to the
    // journal.
    _backend->CompletePending();
    EXPECT_THAT(Journal(), ElementsAre("fully initialized", "status Defaults",
                                       "error Cancelled: Fetch was manually cancelled;",
                                       "response error FBS: Fetch was manually cancelled;"));
    // The server's 9 must not reach the facade after the cancellation.
    EXPECT_EQ(facade->GetInt("speed"), 3);
    EXPECT_THAT(Messages(::Engine::LogType::Log),
                Contains("Quenlo:I: [RemoteConfig] actual status on cancel Defaults"));
}

TEST_F(RemoteConfigTest, RealTimeUpdatesCountOnlyAfterTheFirstFetch) {
    BindCloud();
    _backend->SetServerValues(ServerValues({{"speed", "9"}}));
    _backend->SetDeferCompletions(true);
    auto facade = MakeFacade({});
    facade->Initialize();
    // A push raises its event directly and is not held by the deferral. The listener still has to
    // ignore it at this point.
    _backend->PushUpdate({"speed"});  // not tracking yet, and the provider has no status
    EXPECT_EQ(_service->Status(), RemoteConfigStatus::NotInitialized);
    // The first call runs the fetch and the second the activation, after which the listener is
    // tracking.
    _backend->CompletePending();
    _backend->CompletePending();
    ASSERT_TRUE(_listener->IsTracking());
    // Deferral is switched off so that the activation started by the push completes inside it.
    _backend->SetDeferCompletions(false);
    _backend->SetServerValues(ServerValues({{"speed", "11"}}));
    Journal().clear();
    _now += 60;
    _backend->PushUpdate({"speed"});
    // The new value arrives through the push alone, with no call to CheckForUpdates.
    EXPECT_EQ(facade->GetInt("speed"), 11);
    EXPECT_EQ(facade->Status(), RemoteConfigStatus::Remotes);
    // The activation completes inside the update: its status and response come first.
    EXPECT_THAT(Journal(), ElementsAre("status Remotes", "response FBS speed=11", "status Remotes",
                                       "update FBS speed=11"));
}

TEST_F(RemoteConfigTest, GetValueChoosesTheGetterByTypeAndRefusesTheRest) {
    BindCloud();
    auto facade =
        MakeFacade({{"empty", ""}, {"mode", "Nothing"}, {"n", "5"}, {"big", "5000000000"}, {"on", "True"}});
    // The backend has no server values, so the reads below are answered from the defaults.
    facade->Initialize();
    // A key with an empty text is present, so it gives the empty text and is not treated as
    // missing.
    EXPECT_EQ(facade->GetValue<std::string>("empty"), "");
    EXPECT_EQ(facade->GetValue<std::int32_t>("n"), 5);
    // 5000000000 is above the 32-bit limit of 2147483647, so this read depends on the 64-bit
    // getter being chosen.
    EXPECT_EQ(facade->GetValue<std::int64_t>("big"), 5000000000LL);
    EXPECT_TRUE(facade->GetValue<bool>("on"));
    EXPECT_DOUBLE_EQ(facade->GetValue<double>("n"), 5.0);
    // GetEnum answers NotInitialized for a text that names no enum value, while GetValue throws
    // below for the same key.
    EXPECT_EQ(facade->GetEnum<RemoteConfigStatus>("mode"), RemoteConfigStatus::NotInitialized);
    try {
        facade->GetValue<RemoteConfigStatus>("mode");
        ADD_FAILURE() << "no throw";
    } catch (const IRemoteConfig::InvalidCast& e) {
        EXPECT_STREQ(e.what(),
                     "[RemoteConfig] [Cloud]  Couldn't find Value for type RemoteConfigStatus with key mode. "
                     "Please use supported types listed in QuenloSdk documentation.");
    }
    // The refusal depends on the type and not on the text: "5" was read as a number above, but
    // char has no getter.
    EXPECT_THROW(facade->GetValue<char>("n"), IRemoteConfig::InvalidCast);
}

TEST_F(RemoteConfigTest, TheKeyValueLogIsCutBeforeNineHundredNinetyOneCharacters) {
    BindCloud();
    // A value of 1000 characters passes the limit of 990 by itself, so it forces a new part
    // whatever the length of the header.
    auto facade = MakeFacade({{"a", "1"}, {"long", std::string(1000, 'x')}});
    facade->Initialize();
    ::Engine::Debug::ClearCaptured();
    facade->LogAllKeyValues();
    const std::string header = "[RemoteConfig] [Cloud]  Current values for Defaults status:";
    // The line break added before the length test is what leaves an empty line ahead of the dots.
    // The long value then follows whole in part 2.
    EXPECT_THAT(Messages(::Engine::LogType::Log),
                ElementsAre("Quenlo:I: " + header + "\na: 1\n\n...",
                            "Quenlo:I: ... " + header + " part 2\nlong: " + std::string(1000, 'x')));

    ::Engine::Debug::ClearCaptured();
    // Above the Info level the method returns before it builds any text.
    Quenlo::Logger()->SetLogLevel(::QuenloSDK::Module::Core::LogLevel::Warning);
    facade->LogAllKeyValues();
    EXPECT_THAT(Messages(::Engine::LogType::Log), IsEmpty());
}

TEST_F(RemoteConfigTest, WithoutAProviderTheDefaultsStillServe) {
    // BindCloud is not called, so the locator has no provider to give.
    auto facade = MakeFacade({{"speed", "3"}});
    facade->Initialize();
    // Initialize finishes without a provider, although no status will ever arrive from one.
    EXPECT_TRUE(facade->IsServiceInitialized());
    EXPECT_EQ(facade->Status(), RemoteConfigStatus::Defaults);
    EXPECT_EQ(facade->GetInt("speed"), 3);
    // The key is in neither the cache nor a provider, so the getter ends at its empty text.
    EXPECT_EQ(facade->GetString("other"), "");
    // This call and the next must pass over the null provider without using it.
    facade->CheckForUpdates();
    facade->StopFetch();
    EXPECT_THAT(Messages(::Engine::LogType::Error), Contains(HasSubstr("No RemoteConfig service is bound")));
}

}  // namespace
}  // namespace QuenloSDK::Module::RemoteConfig::Testing
